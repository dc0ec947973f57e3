/*
 * Reads PNG files into tightly packed 8-bit RGBA pixels and writes such pixels back as PNG. The
 * public read and write own the file and the buffers, while decode and encode make the libpng
 * calls. A libpng error jumps back to the setjmp in whichever of those two is running, which frees
 * the libpng structs and returns false. Writing builds the whole file in memory before anything
 * reaches the disk.
 */
#include "engine/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "engine/AtomicFile.h"

namespace engine {
namespace png {

namespace {

// Larger pictures than this are refused rather than decoded into a huge buffer.
constexpr png_uint_32 kMaxSide = 8192;

// libpng requires that an error handler never returns. The message is dropped, so callers learn
// only that the call failed.
void onError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void onWarning(png_structp, png_const_charp) {}

// The libpng calls live in functions whose own locals are plain values set before setjmp;
// every buffer they fill belongs to the caller, so a longjmp skips no destructor.
bool decode(FILE* file, png_uint_32* width, png_uint_32* height, std::vector<uint8_t>* rgba,
            std::vector<png_bytep>* rows) {
  // Checked before any libpng struct exists, so a short file or another format leaves nothing to
  // free.
  uint8_t signature[8];
  if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0)
    return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Errors from any libpng call below land here, including the png_error raised for a bad row
  // layout.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  // The signature has already been taken from the file; without this libpng would look for it
  // again and fail.
  png_set_sig_bytes(png, sizeof signature);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  *width = png_get_image_width(png, info);
  *height = png_get_image_height(png, info);
  if (*width == 0 || *height == 0 || *width > kMaxSide || *height > kMaxSide) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }

  // Everything to 8-bit RGBA: palette and gray expanded, 16 bits cut, alpha added.
  int color = png_get_color_type(png, info);
  int bits = png_get_bit_depth(png, info);
  // A tRNS chunk carries transparency outside the color type. It becomes the alpha channel, so
  // opaque alpha is added further down only when the picture has neither.
  bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (color == PNG_COLOR_TYPE_GRAY && bits < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (transparency) png_set_tRNS_to_alpha(png);
  if (bits == 16) png_set_strip_16(png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(color & PNG_COLOR_MASK_ALPHA) && !transparency) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the conversions to info, so that the row size checked next is that of the converted
  // rows.
  png_read_update_info(png, info);
  // The row pointers are spaced four bytes per pixel, so a picture 100 wide must give rows of
  // exactly 400 bytes or reading would run past them.
  if (png_get_rowbytes(png, info) != size_t(*width) * 4) png_error(png, "unexpected row layout");

  // At the largest size, 8192 by 8192, this comes to 268435456 bytes.
  rgba->assign(size_t(*width) * *height * 4, 0);
  rows->resize(*height);
  // The rows point into this one block, so rgba must not be resized until the reading is done.
  for (png_uint_32 y = 0; y < *height; ++y) (*rows)[y] = rgba->data() + size_t(y) * *width * 4;
  png_read_image(png, rows->data());
  // Through to the end chunk: a file cut after its last row is refused as well.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// The I/O pointer is the output string that encode passes to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// There is nothing to flush in a string, but with a null here libpng would use its default flush,
// which takes the I/O pointer for a FILE.
void noFlush(png_structp) {}

// On failure out may hold part of a file, so the caller must discard it.
bool encode(int width, int height, png_bytep* rows, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, appendBytes, noFlush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// The outputs are assigned only after a complete decode; on failure they keep their former values.
bool read(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgba) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_uint_32 w = 0, h = 0;
  std::vector<uint8_t> pixels;
  std::vector<png_bytep> rows;
  bool ok = decode(file, &w, &h, &pixels, &rows);
  std::fclose(file);
  if (!ok) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  *rgba = std::move(pixels);
  return true;
}

bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
           std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (width <= 0 || height <= 0) return fail("the picture is empty");
  if (png_uint_32(width) > kMaxSide || png_uint_32(height) > kMaxSide)
    return fail("the picture is too large");
  // The row pointers trust this size: a 3 by 2 picture needs exactly 24 bytes.
  if (rgba.size() != size_t(width) * height * 4) return fail("the pixels do not fill the picture");
  std::vector<png_bytep> rows(height);
  // libpng takes rows that are not const, though writing only reads them.
  for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(rgba.data() + size_t(y) * width * 4);
  std::string bytes;
  if (!encode(width, height, rows.data(), &bytes)) return fail("the picture could not be encoded");
  // Reached only with a complete encoding, so a failed one leaves the file at path untouched.
  return writeFileAtomically(path, bytes, why);
}

}  // namespace png
}  // namespace engine
