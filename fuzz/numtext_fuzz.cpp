// Text to number, number to text by pattern and the Windows-1250 door on arbitrary input.
// Input: byte 0 picks the separator, bytes 1-8 are a double, byte 9 a decimals count,
// the rest is a text that is read as a number and used as a pattern.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/fuzz_check.h"
#include "text/errors.h"
#include "text/numtext.h"

using namespace korvante;

namespace {

// Numbers whose 15 digits round past the largest double do not read back.
bool InReadableRange(double v) { return std::fabs(v) < 1e300; }

bool PurePattern(const std::string& p) {
  return p.find_first_not_of("0#.") == std::string::npos;
}

int PatternDecimals(const std::string& p) {
  const auto point = p.find('.');
  if (point == std::string::npos) return 0;
  int n = 0;
  for (size_t i = point + 1; i < p.size(); ++i) n += p[i] == '0' || p[i] == '#';
  return n;
}

// A written number reads back within the rounding of its decimals and of its significant digits.
void ExpectReadsBack(const std::string& written, double value, int decimals, double significant) {
  if (written.empty()) {
    FUZZ_CHECK(std::fabs(value) < 1);  // only zero (after rounding) prints as nothing
    return;
  }
  double back = 0;
  try {
    back = StrToFloat(written);
  } catch (const ConversionError&) {
    FUZZ_CHECK(!"a number the program wrote does not read back");
  }
  const double tolerance = (decimals < 300 ? 0.5 * std::pow(10.0, -decimals) : 0) * 1.000001 +
                           significant * std::fabs(value) + std::numeric_limits<double>::denorm_min();
  FUZZ_CHECK(std::fabs(back - value) <= tolerance);
}

void TextToNumber(const std::string& text) {
  double value = 0;
  bool isReal = false;
  try {
    value = StrToFloat(text, "pole");
    isReal = true;
    FUZZ_CHECK(std::isfinite(value));
  } catch (const ConversionError&) {
  }
  try {
    const int whole = StrToInt(text, "pole");
    FUZZ_CHECK(isReal && value == whole);
  } catch (const ConversionError&) {
  }
  if (isReal && InReadableRange(value))
    ExpectReadsBack(FloatToStr(value), value, 400, 1e-14);
}

void NumberToText(const std::string& pattern, double value, int decimals) {
  const std::string formatted = FormatFloat(pattern, value);
  const std::string general = FloatToStr(value);
  const std::string fixed = FloatToStrFixed(value, decimals);
  if (!InReadableRange(value)) return;
  if (PurePattern(pattern)) ExpectReadsBack(formatted, value, PatternDecimals(pattern), 1e-14);
  ExpectReadsBack(general, value, 400, 1e-14);
  ExpectReadsBack(fixed, value, decimals, 1e-11);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 10) return 0;
  DecimalSeparator = (data[0] & 1) ? ',' : '.';
  double value;
  std::memcpy(&value, data + 1, sizeof value);
  const int decimals = data[9] % 19;
  const std::string text(reinterpret_cast<const char*>(data + 10), size - 10);

  TextToNumber(text);
  NumberToText(text.substr(0, 64), value, decimals);

  const std::string utf8 = Cp1250ToUtf8(text);
  FUZZ_CHECK(Utf8ToCp1250(utf8) == text);
  Utf8ToCp1250(text);
  return 0;
}
