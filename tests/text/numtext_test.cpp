/*
 * Checks the conversions between numbers and text under the global DecimalSeparator setting.
 * StrToFloat and StrToInt read typed text and throw ConversionError with a Polish message.
 * FormatFloat, FloatToStr and FloatToStrFixed write numbers with the active separator.
 * Utf8ToCp1250 and Cp1250ToUtf8 convert between UTF-8 and the Windows-1250 code page.
 */
#include "text/numtext.h"

#include <gtest/gtest.h>

#include <cstring>

#include "text/errors.h"

namespace korvante {
namespace {

// DecimalSeparator is global state that some tests change (to '.' in two of them), so it is set to
// ',' before each test and put back after it, so no test's setting leaks into the next.
class NumTextTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalSeparator = ','; }
  void TearDown() override { DecimalSeparator = ','; }
};

TEST_F(NumTextTest, StrToFloatAcceptsNumbersWithTheSeparator) {
  struct Case { const char* text; double value; };
  // The accepted forms include a sign, surrounding spaces, an empty integer part (",5") or
  // fraction part ("5,"), and an exponent with either 'e' or 'E'.
  for (const Case& c : {Case{"20,0", 20.0}, Case{"6,28", 6.28}, Case{"-50", -50.0}, Case{"+2", 2.0},
                        Case{" 40 ", 40.0}, Case{",5", 0.5}, Case{"5,", 5.0}, Case{"1,5E3", 1500.0},
                        Case{"2e-1", 0.2}}) {
    EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
  }
}

TEST_F(NumTextTest, StrToFloatRejectsWhatIsNotANumber) {
  // Mixed separators, a bare sign or separator, an exponent without digits, hex, "NaN" and an
  // exponent past the double range all throw.
  for (const char* text : {"", " ", "4a0", "1,2,3", "1.2,3", "1,2.3", "-", ",", ".", "1e", "1e+", "0x10", "1e999", "NaN"}) {
    EXPECT_THROW(StrToFloat(text), ConversionError) << text;
  }
}

// A text typed with either separator is read the same under either setting.
TEST_F(NumTextTest, StrToFloatTakesEitherSeparator) {
  // Either setting reads both separators alike, and StrToInt refuses a decimal point under either.
  for (char separator : {',', '.'}) {
    DecimalSeparator = separator;
    for (const char* text : {"20.5", "20,5", "2,05e1", "2.05E1"}) EXPECT_DOUBLE_EQ(StrToFloat(text), 20.5) << text;
    EXPECT_THROW(StrToInt("20.0"), ConversionError);
  }
}

// The field name, when given, leads the message and is followed by a colon; the text itself always
// stands between the Polish quotes.
TEST_F(NumTextTest, ConversionMessageNamesTheFieldAndQuotesTheText) {
  try {
    StrToFloat("4a0", "Wysoko\u015B\u0107 [cm]");
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "Wysoko\u015B\u0107 [cm]: \u201E4a0\u201D nie jest liczb\u0105");
  }
  try {
    StrToInt("2,5");
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "\u201E2,5\u201D nie jest liczb\u0105 ca\u0142kowit\u0105");
  }
}

// The limits of a 32-bit int are accepted and one past them is refused; the minimum is written as
// -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST_F(NumTextTest, StrToIntTakesWhole32BitNumbersOnly) {
  EXPECT_EQ(StrToInt("2"), 2);
  EXPECT_EQ(StrToInt(" -15"), -15);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  for (const char* text : {"", "2,0", "2147483648", "99999999999999999999", "1 2", "+"}) {
    EXPECT_THROW(StrToInt(text), ConversionError) << text;
  }
}

// In these patterns '#' is a digit shown only when needed and '0' is always shown. So 0.0 under
// "###.##" gives an empty text, and 0.5 gives ",5" with no leading zero. The test expects 2.675 to
// show as "2,68", though the double nearest 2.675 lies just below it. -0.001 gives "0,00" without
// a sign.
TEST_F(NumTextTest, FormatFloatByPattern) {
  struct Case { const char* pattern; double value; const char* text; };
  const Case cases[] = {
      {"###.##", 123.45, "123,45"},
      {"###.##", 2.5, "2,5"},
      {"###.##", 0.0, ""},
      {"###.##", 20.5, "20,5"},
      {"###.##", 28.5, "28,5"},
      {"###.##", 0.5, ",5"},
      {"###.##", -2.5, "-2,5"},
      {"0.000", 0.53f, "0,530"},
      {"0.00", 0.125, "0,13"},
      {"0.00", 2.675, "2,68"},
      {"0.00", -0.001, "0,00"},
      {"##############0.00", 6.2831855f, "6,28"},
      {"##############0.00", 25.132742f, "25,13"},
      {"#####0.##", 50.0, "50"},
      {"#####0.##", 2.5, "2,5"},
      {"#######.", 140.0, "140"},
      {"#######.##", 140.0, "140"},
      {"######0", 29.6f, "30"},
      {"######0.0", 2.871f, "2,9"},
      {"########0", 32000.0, "32000"},
      {"######0.00", 1.33f, "1,33"},
      {"####0.##", 0.0, "0"},
      {"0", 99.5, "100"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

// Up to 15 significant digits are kept (1/3 gives fifteen threes). Very small and very large
// values switch to an exponent written as "E". The last case is a computed sum that must print
// like the literal 142.5.
TEST_F(NumTextTest, FloatToStrGivesTheShortestGeneralForm) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {142.5, "142,5"}, {50.0, "50"}, {300.0, "300"}, {0.0, "0"}, {-7.25, "-7,25"},
      {0.1, "0,1"}, {1.0 / 3.0, "0,333333333333333"}, {0.00001, "0,00001"},
      {1.5e-7, "1,5E-7"}, {1e20, "1E20"}, {123456789012345.0, "123456789012345"},
      {50 + (300 - 50) * 37 * 0.01, "142,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

// The digits after the separator are always written, even when all are zero, and the value is
// rounded to them.
TEST_F(NumTextTest, FloatToStrFixedAlwaysPrintsTheDecimals) {
  EXPECT_EQ(FloatToStrFixed(21.25, 3), "21,250");
  EXPECT_EQ(FloatToStrFixed(-14.25, 3), "-14,250");
  EXPECT_EQ(FloatToStrFixed(0.0004, 3), "0,000");
  EXPECT_EQ(FloatToStrFixed(7.0, 0), "7");
  DecimalSeparator = '.';
  EXPECT_EQ(FloatToStrFixed(0.0005, 3), "0.001");
}

// The Polish letters map both ways between the two encodings. A character outside the code page
// becomes '?'. Every byte from 1 to 255 must come back unchanged after a trip through UTF-8.
TEST_F(NumTextTest, Windows1250CarriesThePolishLetters) {
  const std::string polish = "\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B";
  const std::string bytes = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
  EXPECT_EQ(Utf8ToCp1250(polish), bytes);
  EXPECT_EQ(Cp1250ToUtf8(bytes), polish);
  EXPECT_EQ(Utf8ToCp1250("fi 20 \u03C6 \u20AC"), "fi 20 ? \x80");
  std::string all;
  for (int i = 1; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

}  // namespace
}  // namespace korvante
