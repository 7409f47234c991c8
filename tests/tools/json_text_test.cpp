/*
 * Tests two text writers for JSON output: AppendGeneral9, which must write a float as "%.9g"
 * would, and AppendJsonString, which writes a quoted string. Fixed cases pin ties, exponents and
 * extremes. A sweep over float bit patterns compares the writer with std::to_chars. A last case
 * checks that UTF-8 passes through while quotes, backslashes and control bytes are escaped.
 */
#include "tools/json_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace korvante {
namespace {

std::string General9(float v) {
  std::string out;
  AppendGeneral9(out, v);
  return out;
}

// The reference: to_chars, general format, precision 9, on the float widened to double; the
// widening is exact, so rounding starts from the float's own value, and ptr marks where the text
// ends.
std::string Printf9(float v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::general, 9).ptr);
}

TEST(JsonTextTest, NineSignificantDigitsAsPrintfWritesThem) {
  struct Case { float v; const char* text; };
  // Fixed form holds while the exponent stays between -4 and 8: 0.000100000005 (exponent -4) stays
  // fixed, 0.0001f is stored just below it (exponent -5) and 1e9f needs exponent 9, so both switch
  // to e-form.
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.2f, "0.200000003"},
      {26.5f, "26.5"},
      {15000.0f, "15000"},
      {-50.0f, "-50"},
      {0.666999996f, "0.666999996"},
      {1234567.125f, "1234567.12"},  // an exact tie goes to the even digit
      {1234567.375f, "1234567.38"},
      {16777216.0f, "16777216"},
      {123456792.0f, "123456792"},
      {1e9f, "1e+09"},
      {0.0001f, "9.99999975e-05"},
      {0.000100000005f, "0.000100000005"},
      {1e-5f, "9.99999975e-06"},
      {std::numeric_limits<float>::max(), "3.40282347e+38"},
      {std::numeric_limits<float>::denorm_min(), "1.40129846e-45"},
  };
  for (const Case& c : cases) EXPECT_EQ(General9(c.v), c.text) << c.text;
}

// Every 9973rd bit pattern of the finite floats, both signs, against the library's "%.9g".
TEST(JsonTextTest, AgreesWithTheLibraryAcrossTheFloats) {
  int mismatches = 0;
  // A 64-bit counter reaches 2^32 without wrapping; the step of 9973 gives about 430,000 patterns,
  // and those above 0x80000000 are the negatives.
  for (uint64_t bits = 0; bits < 0x100000000ull; bits += 9973) {
    const uint32_t b = uint32_t(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) continue;
    if (General9(v) != Printf9(v) && ++mismatches < 5) ADD_FAILURE() << std::hex << b << " " << General9(v);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(JsonTextTest, StringsKeepUtf8AndEscapeQuotesBackslashesAndControls) {
  std::string out;
  AppendJsonString(out, "Wysoko\u015B\u0107 \"a\\b\"\n\x01");
  EXPECT_EQ(out, "\"Wysoko\u015B\u0107 \\\"a\\\\b\\\"\\u000a\\u0001\"");
}

}  // namespace
}  // namespace korvante
