/*
 * Converts between text and numbers for the user's fields. StrToFloat and StrToInt parse trimmed
 * text and throw ConversionError with a message that names the field when one is given.
 * FormatFloat, FloatToStr and FloatToStrFixed turn a double into text using the shared
 * DecimalSeparator. Each formatter first rounds to a fixed number of significant digits with
 * snprintf's %e. It then works on the decimal digit string, rounding half away from zero at the
 * place asked for. Non-finite values print as NAN, INF or -INF.
 */
#include "text/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "text/errors.h"

namespace korvante {

// Used by every formatter below; parsing ignores it and takes either separator.
char DecimalSeparator = ',';

namespace {

// Only spaces and tabs are trimmed; all-blank text becomes empty and later fails for having no
// digits.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Prefixes the field name and a colon when a field is given; for whole-number parsing the message
// gets the extra word for an integer.
[[noreturn]] void ThrowNotNumber(const std::string& text, const std::string& field, bool whole) {
  std::string msg = field.empty() ? std::string() : field + ": ";
  msg += "\u201E" + text + "\u201D nie jest liczb\u0105";
  if (whole) msg += " ca\u0142kowit\u0105";
  throw ConversionError(msg);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of |value| rounded to `significant` digits; value = 0.D x 10^(exp10 + 1).
struct Digits {
  std::string d;
  int exp10 = 0;
};

// Example: 123.456 with 4 digits prints as 1.235e+02, giving d "1235" and exp10 2. The sign is
// dropped by fabs, and the digits are picked out so the decimal point printed by snprintf does not
// matter.
Digits SignificantDigits(double value, int significant) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
  Digits r;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) r.d += *p;
  r.exp10 = std::atoi(p + 1);
  return r;
}

// Adds one at the last place of a decimal digit string.
void Increment(std::string& n) {
  for (auto i = n.size(); i-- > 0;) {
    if (n[i] != '9') {
      ++n[i];
      return;
    }
    n[i] = '0';
  }
  n.insert(n.begin(), '1');
}

// |value| rounded half away from zero to `decimals` places, after a first rounding
// to `significant` digits; whole digits without leading zeros.
struct FixedDigits {
  bool negative = false;
  std::string whole;
  std::string fraction;  // exactly `decimals` digits
};

FixedDigits ToFixed(double value, int decimals, int significant) {
  const Digits sd = SignificantDigits(value, significant);
  const int count = static_cast<int>(sd.d.size());
  const int keep = sd.exp10 + decimals + 1;  // digits at or above the last kept place
  std::string n;
  if (value == 0 || keep < 0) {
    n = "0";
  } else if (keep == 0) {
    n = sd.d[0] >= '5' ? "1" : "0";
  } else if (keep < count) {
    n = sd.d.substr(0, keep);
    if (sd.d[keep] >= '5') Increment(n);
  } else {
    n = sd.d + std::string(keep - count, '0');
  }
  // Pads so at least one whole digit stands before the fraction: "1" with 2 decimals becomes
  // "001".
  if (static_cast<int>(n.size()) <= decimals) n.insert(0, decimals + 1 - n.size(), '0');
  FixedDigits r;
  r.fraction = n.substr(n.size() - decimals);
  r.whole = n.substr(0, n.size() - decimals);
  const auto nz = r.whole.find_first_not_of('0');
  r.whole = nz == std::string::npos ? std::string() : r.whole.substr(nz);
  r.negative = value < 0 && n.find_first_not_of('0') != std::string::npos;
  return r;
}

bool NotFinite(double value, std::string& out) {
  if (std::isnan(value)) {
    out = "NAN";
  } else if (std::isinf(value)) {
    out = value < 0 ? "-INF" : "INF";
  } else {
    return false;
  }
  return true;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

}  // namespace

// Accepts an optional sign, then digits, an optional comma or point with more digits, and an
// optional exponent with digits. At least one mantissa digit is needed, so "-" or "," alone fails.
// "2,5" becomes "2.5". A value outside the double range, such as 1e999, makes from_chars report an
// error and is refused too.
double StrToFloat(const std::string& text, const std::string& field) {
  const std::string t = Trimmed(text);
  std::string ascii;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ascii += t[i++];
  int mantissaDigits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i, ++mantissaDigits) ascii += t[i];
  // Either separator is taken, whatever the locale: a point typed under Polish settings is no error.
  if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
    ascii += '.';
    for (++i; i < t.size() && IsDigit(t[i]); ++i, ++mantissaDigits) ascii += t[i];
  }
  if (mantissaDigits == 0) ThrowNotNumber(text, field, false);
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ascii += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ascii += t[i++];
    int expDigits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i, ++expDigits) ascii += t[i];
    if (expDigits == 0) ThrowNotNumber(text, field, false);
  }
  if (i != t.size()) ThrowNotNumber(text, field, false);
  // from_chars takes no '+' and ignores the locale.
  const char* begin = ascii.data() + (ascii[0] == '+' ? 1 : 0);
  double value = 0;
  const auto res = std::from_chars(begin, ascii.data() + ascii.size(), value);
  if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) ThrowNotNumber(text, field, false);
  return value;
}

// The loop allows up to 2147483648 so that "-2147483648" parses. The positive "2147483648" passes
// the loop but fails the int maximum check below.
int StrToInt(const std::string& text, const std::string& field) {
  const std::string t = Trimmed(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) ThrowNotNumber(text, field, true);
  long long value = 0;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) ThrowNotNumber(text, field, true);
    value = value * 10 + (t[i] - '0');
    if (value > 2147483648LL) ThrowNotNumber(text, field, true);
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) ThrowNotNumber(text, field, true);
  return static_cast<int>(value);
}

// Integer placeholders count only from the first '0' on, and minDecimals is the position of the
// last '0' after the point. Example: "0.00" with 2.5 gives "2,50"; "#.##" with 0.5 gives ",5"
// because the whole part "0" is stripped and trailing zeros are cut.
std::string FormatFloat(const std::string& pattern, double value) {
  std::string special;
  if (NotFinite(value, special)) return special;
  const auto point = pattern.find('.');
  const std::string intPat = pattern.substr(0, point);
  const std::string fracPat = point == std::string::npos ? std::string() : pattern.substr(point + 1);
  int minWhole = 0;
  bool seenZero = false;
  for (char c : intPat) {
    seenZero = seenZero || c == '0';
    if (seenZero && IsPlaceholder(c)) ++minWhole;
  }
  int decimals = 0, minDecimals = 0;
  for (char c : fracPat) {
    if (!IsPlaceholder(c)) continue;
    ++decimals;
    if (c == '0') minDecimals = decimals;
  }
  FixedDigits f = ToFixed(value, decimals, 15);
  while (static_cast<int>(f.fraction.size()) > minDecimals && f.fraction.back() == '0') f.fraction.pop_back();
  if (static_cast<int>(f.whole.size()) < minWhole) f.whole.insert(0, minWhole - f.whole.size(), '0');
  std::string out = f.negative ? "-" : "";
  out += f.whole;
  if (!f.fraction.empty()) out += DecimalSeparator + f.fraction;
  return out;
}

// Uses 15 significant digits without trailing zeros, and exponent form only when the exponent is
// below -5 or at least 15. For example, 1.5e-7 gives "1,5E-7", 0.00012 gives "0,00012" and 1200
// gives "1200".
std::string FloatToStr(double value) {
  std::string special;
  if (NotFinite(value, special)) return special;
  if (value == 0) return "0";
  Digits sd = SignificantDigits(value, 15);
  while (sd.d.size() > 1 && sd.d.back() == '0') sd.d.pop_back();
  const int e = sd.exp10;
  const int count = static_cast<int>(sd.d.size());
  std::string out = value < 0 ? "-" : "";
  if (e < -5 || e >= 15) {
    out += sd.d[0];
    if (count > 1) out += DecimalSeparator + sd.d.substr(1);
    return out + "E" + std::to_string(e);
  }
  if (e < 0) return out + "0" + DecimalSeparator + std::string(-e - 1, '0') + sd.d;
  if (count <= e + 1) return out + sd.d + std::string(e + 1 - count, '0');
  return out + sd.d.substr(0, e + 1) + DecimalSeparator + sd.d.substr(e + 1);
}

// Example: 1234.5 with 2 decimals gives "1234,50", and -0.001 gives "0,00". 1e12 has exp10 12 and
// so goes to FloatToStr, giving "1000000000000".
std::string FloatToStrFixed(double value, int decimals) {
  // Fixed notation of 12 significant digits; a number with more whole digits takes the general form.
  constexpr int kPrecision = 12;
  std::string special;
  if (NotFinite(value, special)) return special;
  if (value != 0 && SignificantDigits(value, kPrecision).exp10 >= kPrecision) return FloatToStr(value);
  const FixedDigits f = ToFixed(value, decimals, kPrecision);
  std::string out = f.negative ? "-" : "";
  out += f.whole.empty() ? "0" : f.whole;
  if (decimals > 0) out += DecimalSeparator + f.fraction;
  return out;
}

}  // namespace korvante
