/*
 * Places bars in rows inside the stirrups and derives what the checks and drawings read from that
 * placement. BarsPerRow gives a row's capacity from the inner width; LayOutRows fills rows with it
 * and finds the group's centroid, and TensionRows rebuilds the tension rows from the counts stored
 * in a SectionResult.
 */
#include "core/row_layout.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "core/section_state.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

namespace {

// More bars than this make no section; the bound keeps absurd inputs from running for minutes.
constexpr int32_t kMaxBars = 100000;

std::string BarsName(BarSide side) {
  return side == BarSide::Tension ? "pr\u0119ty rozci\u0105gane" : "pr\u0119ty \u015Bciskane";
}

std::string Cm(double v) { return FormatFloat("####0.##", v); }

// Any failure here throws before a row is filled, so LayOutRows always goes on with k >= 2.
void CheckLayoutPossible(BarSide side, int32_t n, float fi, float s, int32_t k, double width) {
  const std::string prefix = "Przekr\u00F3j za w\u0105ski: ";
  if (!(fi > 0))
    throw LayoutError("Nie mo\u017Cna rozmie\u015Bci\u0107 pr\u0119t\u00F3w: " + BarsName(side) +
                      " maj\u0105 \u015Brednic\u0119 " + Cm(fi * 10.0) + " mm");
  if (k <= 1)
    throw LayoutError(prefix + "w rz\u0119dzie nie mieszcz\u0105 si\u0119 dwa " + BarsName(side) + " fi " +
                      Cm(fi * 10.0) + " mm (szeroko\u015B\u0107 wewn\u0105trz strzemion " + Cm(width) +
                      " cm, potrzeba " + Cm(2.0 * fi + s) + " cm)");
  if (n > kMaxBars)
    throw LayoutError("Nie mo\u017Cna rozmie\u015Bci\u0107 pr\u0119t\u00F3w: " + BarsName(side) + " w liczbie " +
                      std::to_string(n) + " (najwy\u017Cej " + std::to_string(kMaxBars) + ")");
}

}  // namespace

double FirstTensionRowDepth(const SectionResult& s) { return double(s.h) - s.cnom - s.fiS - 0.5 * s.fi1; }

std::vector<TensionRow> TensionRows(const SectionResult& s) {
  const double pitch = double(s.sMin1) + s.fi1;
  // rows1 = 3, perRow1 = 4, rest1 = 2 gives rows of 4, 4 and 2 bars; with h = 50, cnom = 3, fiS =
  // 0.8, fi1 = 2 and sMin1 = 2.5 their centres lie at 45.2, 40.7 and 36.2.
  const int32_t full = s.rest1 > 0 ? s.rows1 - 1 : s.rows1;
  std::vector<TensionRow> rows;
  for (int32_t i = 0; i < s.rows1; ++i)
    rows.push_back({FirstTensionRowDepth(s) - pitch * i, i < full ? s.perRow1 : s.rest1});
  return rows;
}

double WidthInsideStirrups(const SectionResult& sec) { return sec.b - 2.0 * sec.cnom - 2.0 * sec.fiS; }

int32_t BarsPerRow(const SectionResult& sec, float fi, float s) {
  if (!(fi > 0)) return 0;
  // The first bar takes fi and each further one fi + s: a width of 22.4 with fi = 2, s = 2.5 holds
  // 4.53 spacings, so 4 whole ones and 5 bars.
  return TruncToInt(TruncToInt((WidthInsideStirrups(sec) - fi) / (double(fi) + s)) + 1.0);
}

int32_t BarsPerRow(float fi, float s) { return BarsPerRow(S, fi, s); }

void CheckHeightForBars(const SectionResult& sec, int32_t tensionRows, int32_t compressionBars) {
  // A row too narrow for two bars is LayOutRows' to report; here it counts as one row.
  const int32_t k2 = BarsPerRow(sec, sec.fi2, sec.sMin2);
  const double rows2 = k2 > 1 ? std::ceil(double(compressionBars) / k2) : 1;
  const double tension = (tensionRows - 1) * (double(sec.sMin1) + sec.fi1) + sec.fi1;
  const double compression = (rows2 - 1) * (double(sec.sMin2) + sec.fi2) + sec.fi2;
  // The needed height is both groups' outer-to-outer heights plus the larger minimum spacing
  // between them.
  const double needed = tension + std::max(sec.sMin1, sec.sMin2) + compression;
  const double height = double(sec.h) - 2.0 * (double(sec.cnom) + sec.fiS);
  if (!(needed <= height))
    throw LayoutError("Przekr\u00F3j za niski: pr\u0119ty rozci\u0105gane i \u015Bciskane nie mieszcz\u0105 si\u0119 "
                      "jedne nad drugimi (wysoko\u015B\u0107 wewn\u0105trz strzemion " + Cm(height) +
                      " cm, potrzeba " + Cm(needed) + " cm)");
}

RowLayoutResult LayOutRows(const SectionResult& sec, BarSide side, int32_t n, float fi, float s, double y0) {
  const double width = WidthInsideStirrups(sec);
  const int32_t k = BarsPerRow(sec, fi, s);
  CheckLayoutPossible(side, n, fi, s, k, width);

  RowLayoutResult r;
  int32_t full = 0;
  int32_t m = n;
  // n = 12, k = 5 gives rows = 3, perRow = 5, rest = 2; n = 3 gives one row with perRow 0 and rest
  // 3.
  while (k <= m) {
    ++full;
    m -= k;
    r.rows = full;
    r.perRow = k;
    r.rest = 0;
  }
  if (m > 0) {
    r.rows = full + 1;
    r.rest = m;
  }
  r.gap = r.perRow > 0 ? float((width - double(k) * fi) / (k - 1))
                       : float((width - double(r.rest) * fi) / (r.rest - 1));

  const double area = BarArea(fi);
  const double direction = side == BarSide::Tension ? -1.0 : 1.0;
  float sum = 0;
  float y = float(y0);
  m = n;
  int32_t i = 0;
  // y steps by s + fi after each full row, and the leftover bars take the step after the last full
  // row. The 12 bars above, at 45.2, 40.7 and 36.2, give 501.9 / 12 = 41.825.
  while (k <= m) {
    for (int32_t j = 0; j < k; ++j) sum = float(sum + area * y);
    ++i;
    y = float(y0 + direction * (double(s) + fi) * i);
    m -= k;
  }
  for (int32_t j = 0; j < m; ++j) sum = float(sum + area * y);
  r.centroid = float(sum / (area * n));
  return r;
}

}  // namespace korvante
