/*
 * Produces a text from outside that a message can show: at most 60 characters, every byte outside
 * a printable UTF-8 character written as \xNN, and the end cut off behind "…". PrintableAt
 * decides, byte position by byte position, whether a whole printable character starts there.
 * ShownText collects the pieces until it either runs out of input or has more than 60 characters,
 * then joins them, dropping the tail where needed.
 */
#include "text/shown_text.h"

#include <cstdio>
#include <vector>

namespace korvante {

namespace {

constexpr size_t kMaxChars = 60;

// The length of the printable UTF-8 character at raw[i], or 0 when the byte there starts none.
size_t PrintableAt(const std::string& raw, size_t i) {
  // Reads a byte as unsigned so that bytes from 0x80 up compare as the values in the tests below.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(raw[k]); };
  const unsigned char b = byte(i);
  // ASCII is printable from 0x20 up, except DEL.
  if (b < 0x80) return b >= 0x20 && b != 0x7F ? 1 : 0;
  // The lead byte fixes the length; 0xC0, 0xC1 and 0xF5 up never start a character, so they fall
  // to 0.
  size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > raw.size()) return 0;
  // The lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t c = b & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past 0x10FFFF; e.g. C3 A9 gives (0x03<<6)|0x29 =
  // 0xE9, which is at least 0x80, so 2.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = c >= least[n] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  // The C1 controls and the line and paragraph separators count as unprintable, so they are
  // escaped.
  const bool control = c <= 0x9F || c == 0x2028 || c == 0x2029;
  return valid && !control ? n : 0;
}

}  // namespace

std::string ShownText(const std::string& raw) {
  // The pieces shown, one character or one \xNN each, with the characters each takes.
  std::vector<std::pair<std::string, size_t>> pieces;
  size_t chars = 0;
  // Stops as soon as more than 60 characters are held, so a long text is read only as far as
  // needed.
  for (size_t i = 0; i < raw.size() && chars <= kMaxChars;) {
    if (const size_t n = PrintableAt(raw, i)) {
      pieces.emplace_back(raw.substr(i, n), 1);
      i += n;
    } else {
      char escaped[5];
      // Four characters plus the terminator fill the five bytes.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(raw[i]));
      pieces.emplace_back(escaped, 4);
      ++i;
    }
    chars += pieces.back().second;
  }
  std::string shown;
  // Everything fit, so nothing is cut; a text of exactly 60 characters is shown whole.
  if (chars <= kMaxChars) {
    for (const auto& [text, width] : pieces) shown += text;
    return shown;
  }
  size_t used = 0;
  for (const auto& [text, width] : pieces) {
    // Leaves one place for the ellipsis. With 70 ASCII letters, 61 pieces are held, 59 are kept
    // and "…" is added, which makes 60. The loop breaks rather than skipping ahead, so a 4-wide
    // escape that does not fit ends the text there.
    if (used + width > kMaxChars - 1) break;
    shown += text;
    used += width;
  }
  return shown + "\u2026";
}

}  // namespace korvante
