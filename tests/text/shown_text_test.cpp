#include "text/shown_text.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(ShownTextTest, PrintableUtf8StaysAndEveryOtherByteIsEscaped) {
  struct Case { std::string raw, shown; };
  const Case cases[] = {
      {"Moment_Msd", "Moment_Msd"},
      {"\u017Curaw \u03BE \U0001F600", "\u017Curaw \u03BE \U0001F600"},
      {std::string("a\0b\tc\x7F", 6), "a\\x00b\\x09c\\x7F"},
      {"\xC5", "\\xC5"},                   // a character cut short at the end
      {"\xC5x", "\\xC5x"},                 // a lead byte without its continuation
      {"\xC0\xAF", "\\xC0\\xAF"},          // an overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xC2\x85", "\\xC2\\x85"},          // a C1 control
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(ShownText(c.raw), c.shown) << c.shown;
}

std::string Escapes(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "\\xFF";
  return s;
}

TEST(ShownTextTest, AtMostSixtyCharactersWithAnEllipsisWhereCut) {
  struct Case { std::string raw, shown; };
  const Case cases[] = {
      {std::string(60, 'x'), std::string(60, 'x')},
      {std::string(61, 'x'), std::string(59, 'x') + "\u2026"},
      {std::string(15, '\xFF'), Escapes(15)},
      {std::string(16, '\xFF'), Escapes(14) + "\u2026"},
      {std::string(57, 'y') + "\x01", std::string(57, 'y') + "\u2026"},  // an escape is never split
  };
  for (const Case& c : cases) EXPECT_EQ(ShownText(c.raw), c.shown) << c.shown;
}

}  // namespace
}  // namespace korvante
