/*
 * Turns a motion text into engine actions with a small recursive parser. The text is split into
 * tokens, sequence() reads steps separated by semicolons, and step() builds one action, calling
 * sequence() again for a group in parentheses. An error sets a flag that is not cleared, and the
 * calls then unwind to a null result, so a text yields its whole motion or none of it.
 */
#include "devices/StepNotation.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace devices {

namespace {

// Middle and exit are always two seconds away.
constexpr float kDriveTime = 2.0f;

// Keeps a reference to the words, so it must not outlive them; stepsOnce uses it within a single
// expression.
class Parser {
 public:
  // A null text is read as an empty one, which fails because a sequence needs at least one step.
  Parser(const char* text, const StepWords& words) : words_(words) { split(text ? text : ""); }

  Action* parseAll() {
    Action* steps = sequence();
    // A token left over also fails the text, such as the last one in "wait 1 )", where sequence()
    // stops at the unmatched parenthesis.
    if (failed_ || at_ != tokens_.size()) return nullptr;
    return steps;
  }

 private:
  void split(const std::string& text) {
    std::string word;
    auto flush = [&] {
      if (!word.empty()) tokens_.push_back(word);
      word.clear();
    };
    for (char c : text) {
      // These characters are tokens even without spaces around them: "(wait 1)x2" gives "(",
      // "wait", "1", ")" and "x2".
      if (c == '(' || c == ')' || c == ';') {
        flush();
        tokens_.emplace_back(1, c);
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        flush();
      } else {
        word += c;
      }
    }
    flush();
  }

  bool atEnd() const { return at_ >= tokens_.size(); }
  const std::string& peek() const {
    // Past the end an empty string is returned, which equals no token since split() drops empty
    // words. Callers can compare without testing for the end.
    static const std::string none;
    return atEnd() ? none : tokens_[at_];
  }
  bool atStepEnd() const { return atEnd() || peek() == ";" || peek() == ")"; }

  Action* fail() {
    failed_ = true;
    return nullptr;
  }

  float number() {
    if (atStepEnd()) return fail(), 0.0f;
    const std::string& token = tokens_[at_++];
    char* end = nullptr;
    float value = std::strtof(token.c_str(), &end);
    // The whole token has to be a number, so "0.3s" fails. The value is still returned, and step()
    // discards the action built from it.
    if (end == token.c_str() || *end) fail();
    return value;
  }

  // "xK", where a step or a group may repeat; 1 when absent.
  unsigned times() {
    // Any other token is left unread for step() to reject. "x3" gives 3, while "x0" and "x2a" fail
    // the text.
    if (atStepEnd() || peek().size() < 2 || peek()[0] != 'x') return 1;
    const std::string& token = tokens_[at_++];
    char* end = nullptr;
    long value = std::strtol(token.c_str() + 1, &end, 10);
    if (*end || value < 1) return fail(), 1u;
    return static_cast<unsigned>(value);
  }

  Action* sequence() {
    std::vector<Action*> steps;
    for (;;) {
      Action* step = this->step();
      if (failed_) return nullptr;
      steps.push_back(step);
      if (peek() != ";") break;
      // After a semicolon another step must follow, so a text ending in one does not parse.
      ++at_;
    }
    return steps.size() == 1 ? steps.front() : Sequence::create(steps);
  }

  static Action* repeated(Action* pass, unsigned times) {
    return times == 1 ? pass : Repeat::create(pass, times);
  }
  static Action* there(ActionInterval* out, ActionInterval* back) { return Sequence::create(out, back); }

  Action* step() {
    if (atEnd()) return fail();
    std::string word = tokens_[at_++];
    Action* action = nullptr;
    if (word == "(") {
      Action* group = sequence();
      if (failed_ || peek() != ")") return fail();
      ++at_;
      action = repeated(group, times());
    } else if (word == "swing") {
      // Declarators are evaluated from left to right, which keeps the numbers in text order; as
      // arguments of one call their order would not be fixed. "swing 10 0.3 x2" turns by 10 and
      // back twice, 1.2 s in all.
      float angle = number(), t = number();
      action = repeated(there(RotateBy::create(t, angle), RotateBy::create(t, -angle)), times());
    } else if (word == "turn") {
      float angle = number(), t = number();
      action = RotateBy::create(t, angle);
    } else if (word == "squash") {
      float x = number(), y = number(), t = number();
      action = repeated(there(ScaleTo::create(t, x, y), ScaleTo::create(t, 1, 1)), times());
    } else if (word == "pulse") {
      float s = number(), t = number();
      action = repeated(there(ScaleTo::create(t, s), ScaleTo::create(t, 1)), times());
    } else if (word == "bob") {
      float up = number(), down = number(), t = number();
      action = repeated(there(MoveTo::create(t, {words_.ownX, up}), MoveTo::create(t, {words_.ownX, down})),
                        times());
    } else if (word == "scale") {
      float x = number(), y = number(), t = number();
      action = ScaleTo::create(t, x, y);
    } else if (word == "blink") {
      action =
          Sequence::create(Show::create(), DelayTime::create(0.6f), Hide::create(), DelayTime::create(2));
    } else if (word == "wait") {
      action = DelayTime::create(number());
    } else if (word == "show") {
      action = Show::create();
    } else if (word == "hide") {
      action = Hide::create();
    } else if (word == "mirror" || word == "unmirror") {
      // Sets the mirror to a given state instead of toggling it, so repeating the step changes
      // nothing.
      action = FlipX::create(word == "mirror");
    } else if (word == "say" || word == "stop") {
      const std::function<void()>& call = word == "say" ? words_.say : words_.stop;
      // A text that uses a callback the scene did not supply fails as a whole.
      if (!call) return fail();
      action = CallFunc::create(call);
    } else if (word == "frames") {
      float each = number();
      // Every token up to the end of the step is taken as a file name, even "x2". To repeat the
      // pictures, put the step in a group.
      std::vector<std::string> files;
      while (!atStepEnd()) files.push_back(tokens_[at_++]);
      if (files.empty()) return fail();
      action = Animate::create(files, each);
    } else if (word == "middle" || word == "exit") {
      action = MoveTo::create(kDriveTime, word == "middle" ? words_.middle : words_.exit);
    } else if (word == "start") {
      action = MoveTo::create(number(), words_.start);
    } else {
      return fail();
    }
    // Catches surplus words, such as the count in "turn 90 1 x2", since turn reads none.
    if (!atStepEnd()) return fail();
    return failed_ ? nullptr : action;
  }

  const StepWords& words_;
  std::vector<std::string> tokens_;
  size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

Action* stepsOnce(const char* text, const StepWords& words) { return Parser(text, words).parseAll(); }

Action* stepsForever(const char* text, const StepWords& words) {
  Action* pass = stepsOnce(text, words);
  // A pass that takes no time would never let the frame move on.
  if (!pass || pass->duration() == 0) return nullptr;
  return RepeatForever::create(pass);
}

void runSteps(Node* node, const char* text, const StepWords& words, bool forever) {
  if (!text) return;
  if (Action* steps = forever ? stepsForever(text, words) : stepsOnce(text, words)) node->runAction(steps);
}

}  // namespace devices
