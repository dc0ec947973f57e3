/*
 * Feeds property lists, as XML and in binary form, to readPropertyList and parsePropertyList and
 * checks which values come out and which lists are refused. One emitter is the source for both
 * forms: its text is used as it stands, and binaryEmitter turns it into the binary form through
 * libplist. Several of the damaged lists are cut or altered copies of these two, so they differ
 * from a readable list in one respect.
 */
#include <plist/plist.h>

#include <cstdlib>
#include <fstream>

#include "engine/PropertyList.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// Besides numbers, booleans and a string it holds a data value, a dictionary and an array, which
// must be left out of the result without making the read fail.
const char kEmitter[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>250</integer>
  <key>gravityy</key><integer>-40</integer>
  <key>duration</key><real>-1</real>
  <key>speed</key><real>120.5</real>
  <key>rotationIsDir</key><true/>
  <key>blendAdditive</key><false/>
  <key>textureFileName</key><string>star.png</string>
  <key>textureImageData</key><data>AAEC</data>
  <key>nested</key><dict><key>inner</key><real>1</real></dict>
  <key>list</key><array><real>1</real></array>
</dict>
</plist>
)";

// Integers, reals and booleans share one map, true as 1 and false as 0. "inner" is missing because
// nested dictionaries are not entered.
const std::map<std::string, double> kNumbers{{"maxParticles", 250}, {"gravityy", -40},
                                             {"duration", -1},      {"speed", 120.5},
                                             {"rotationIsDir", 1},  {"blendAdditive", 0}};
const std::map<std::string, std::string> kStrings{{"textureFileName", "star.png"}};

class PropertyListTest : public EngineTest {
 protected:
  std::string write(const std::string& file, const std::string& bytes) {
    addAsset(file, bytes);
    return assetDir + "/" + file;
  }
  // The same emitter, in the binary form a tool would save.
  std::string binaryEmitter() {
    plist_t root = nullptr;
    // The - 1 leaves the literal's closing NUL out of the XML.
    plist_from_xml(kEmitter, sizeof kEmitter - 1, &root);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    // Copied by length, since binary data may hold NUL bytes, and before the buffer is freed.
    std::string bytes(bin, length);
    plist_to_bin_free(bin);
    plist_free(root);
    return bytes;
  }
};

TEST_F(PropertyListTest, XmlAndBinaryListsFlattenTheirTopLevelValues) {
  const std::string binary = binaryEmitter();
  // Makes sure the second round really reads the binary form.
  ASSERT_EQ(binary.compare(0, 6, "bplist"), 0);
  for (const auto& [file, bytes] :
       {std::pair{"fire.plist", std::string(kEmitter)}, std::pair{"bin.plist", binary}}) {
    SCOPED_TRACE(file);
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> strings;
    ASSERT_TRUE(readPropertyList(write(file, bytes), &numbers, &strings));
    EXPECT_EQ(numbers, kNumbers);
    EXPECT_EQ(strings, kStrings);
  }
}

TEST_F(PropertyListTest, MissingMalformedAndNonDictionaryListsAreRefused) {
  const std::string xml = kEmitter;
  const std::string binary = binaryEmitter();
  const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
  struct Case {
    const char* name;
    std::string bytes;
  };
  // rfind picks the outer closing tag, not the nested dictionary's. A binary list ends in a
  // 32-byte trailer, so dropping 8 bytes is enough to spoil it. The last two are well formed, but
  // their root is not a dictionary.
  const std::vector<Case> cases{
      {"empty", ""},
      {"text", "fire, lots of it"},
      {"xml cut in half", xml.substr(0, xml.size() / 2)},
      {"xml without its closing tags", xml.substr(0, xml.rfind("</dict>"))},
      {"binary cut in half", binary.substr(0, binary.size() / 2)},
      {"binary without its trailer", binary.substr(0, binary.size() - 8)},
      {"binary magic only", "bplist00"},
      {"unbalanced tags", head + "<dict><key>a</key><real>1</dict></real></plist>"},
      {"an array", head + "<array><real>1</real></array></plist>"},
      {"a string", head + "<string>fire</string></plist>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Old entries in the maps must be gone even when the read fails.
    std::map<std::string, double> numbers{{"stale", 1}};
    std::map<std::string, std::string> strings{{"stale", "x"}};
    EXPECT_FALSE(readPropertyList(write("bad.plist", c.bytes), &numbers, &strings));
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(strings.empty());
  }
  std::map<std::string, double> numbers;
  EXPECT_FALSE(readPropertyList(assetDir + "/none.plist", &numbers, nullptr));
}

// The property-list library aborts the process when it hands out a key or a string holding a
// NUL byte; such lists must be refused before it gets that far.
TEST_F(PropertyListTest, AKeyOrStringHoldingANulByteIsRefusedWithoutAborting) {
  const std::string fixtures = PLAYROOM_FIXTURES;
  for (const char* file : {"particle-key-with-nul.plist", "particle-string-with-nul.plist"}) {
    SCOPED_TRACE(file);
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> strings;
    EXPECT_FALSE(readPropertyList(fixtures + "/" + file, &numbers, &strings));
  }
  const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
  const std::string binary = binaryEmitter();
  std::string binaryKey = binary, binaryString = binary;
  // Overwriting a byte keeps the length, so the list's stored sizes and offsets still hold and the
  // NUL is the only thing wrong: "speed" becomes "sp", NUL, "ed".
  binaryKey[binaryKey.find("speed") + 2] = '\0';
  binaryString[binaryString.find("star.png") + 4] = '\0';
  for (const auto& [name, bytes] : {
           // The s suffix keeps the text after the NUL; a plain literal would end there.
           std::pair{"xml key", head + "<key>a\0b</key><real>1</real></dict></plist>"s},
           std::pair{"xml string", head + "<key>a</key><string>x\0y</string></dict></plist>"s},
           std::pair{"binary key", binaryKey},
           std::pair{"binary string", binaryString},
       }) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(parsePropertyList(bytes, nullptr, nullptr));
  }
  // The check looks at text only: the same list without the NUL still reads.
  EXPECT_TRUE(parsePropertyList(binary, nullptr, nullptr));
}

}  // namespace
