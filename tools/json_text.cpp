#include "tools/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace korvante {

namespace {

constexpr uint64_t kPow10[] = {1,           10,           100,           1000,           10000,
                               100000,      1000000,      10000000,      100000000,      1000000000,
                               10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimals that put nine digits before the point for the smallest value of each binade
// [2^(23-s), 2^(24-s)); the largest may need one fewer.
constexpr int kMaxShift = 40;
constexpr auto kBinadeDecimals = [] {
  struct Table {
    int k[kMaxShift + 1];
  } t{};
  for (int s = 1; s <= kMaxShift; ++s) {
    // floor(log10(2^(23-s))) without floating point: compare 2^(23-s) with powers of ten.
    int e = 23 - s, x = 0;
    if (e >= 0) {
      const uint64_t v = uint64_t(1) << e;
      while (x < 14 && kPow10[x + 1] <= v) ++x;
    } else {
      // 2^e < 10^x for x < 0 until 10^(-x) <= 2^(-e).
      const uint64_t inv = uint64_t(1) << -e;  // 1/v
      x = 0;
      while (kPow10[-x] < inv) --x;
    }
    t.k[s] = 8 - x;
  }
  return t;
}();

char* WriteDigits(char* p, uint64_t n, int width) {
  char* end = p + width;
  char* q = end;
  for (; width >= 2; width -= 2, n /= 100) {
    q -= 2;
    std::memcpy(q, kDigitPairs + 2 * (n % 100), 2);
  }
  if (width == 1) *--q = char('0' + n % 10);
  return end;
}

// "%.9g" of a normal float from 1e-4 below 2^24 in exact integer arithmetic; false leaves the
// rarer forms (exponent notation, subnormals, large values) to the library.
bool FastGeneral9(float v, char*& p) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const int biased = int(bits >> 23 & 0xFF);
  const int s = 150 - biased;  // |v| = m * 2^-s
  if (biased == 0 || s <= 0 || s > kMaxShift) return false;
  const uint64_t m = (bits & 0x7FFFFF) | 0x800000;

  using U128 = unsigned __int128;
  int k = kBinadeDecimals.k[s];
  U128 num = U128(m) * kPow10[k];
  if ((num >> s) >= kPow10[9]) num = U128(m) * kPow10[--k];
  if (k < 1 || k > 13) return false;

  uint64_t q = uint64_t(num >> s);
  const U128 rem = num - (U128(q) << s), half = U128(1) << (s - 1);
  if (rem > half || (rem == half && (q & 1))) ++q;  // to nearest, ties to even, as printf
  if (q == kPow10[9]) q = kPow10[8], --k;
  if (k > 12) return false;  // below 1e-4: exponent notation

  // Trailing zeros go, at most k of them (nine digits have at most eight).
  int n = 9;
  if (k >= 8 && q % 100000000 == 0) q /= 100000000, k -= 8, n -= 8;
  if (k >= 4 && q % 10000 == 0) q /= 10000, k -= 4, n -= 4;
  if (k >= 2 && q % 100 == 0) q /= 100, k -= 2, n -= 2;
  if (k >= 1 && q % 10 == 0) q /= 10, k -= 1, n -= 1;

  char digits[10];
  WriteDigits(digits, q, n);
  if (bits >> 31) *p++ = '-';
  if (k == 0) {
    std::memcpy(p, digits, n);
    p += n;
  } else if (n > k) {
    std::memcpy(p, digits, n - k);
    p += n - k;
    *p++ = '.';
    std::memcpy(p, digits + n - k, k);
    p += k;
  } else {
    *p++ = '0', *p++ = '.';
    std::memset(p, '0', k - n);
    std::memcpy(p + k - n, digits, n);
    p += k;
  }
  return true;
}

}  // namespace

char* WriteGeneral9(char* p, float v) {
  if (v == 0) {
    if (std::signbit(v)) *p++ = '-';
    *p++ = '0';
    return p;
  }
  if (FastGeneral9(v, p)) return p;
  return std::to_chars(p, p + kGeneral9Chars, double(v), std::chars_format::general, 9).ptr;
}

void AppendGeneral9(std::string& out, float v) {
  char buf[kGeneral9Chars];
  out.append(buf, WriteGeneral9(buf, v));
}

char* WriteGeneral9(char* p, double v) {
  return std::to_chars(p, p + kGeneral9Chars, v, std::chars_format::general, 9).ptr;
}

void AppendGeneral9(std::string& out, double v) {
  char buf[kGeneral9Chars];
  out.append(buf, WriteGeneral9(buf, v));
}

void AppendJsonString(std::string& out, const std::string& s) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
}

}  // namespace korvante
