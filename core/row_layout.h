#pragma once
// Bars in rows inside the stirrups: the one layout of tension, compression and given bars.
#include <cstdint>
#include <vector>

#include "core/section_state.h"

namespace korvante {

enum class BarSide { Tension, Compression };

struct RowLayoutResult {
  int32_t perRow = 0;  // bars of each full row; 0 when no row is full
  int32_t rows = 0;
  int32_t rest = 0;    // bars of the last, partly filled row
  float gap = 0;       // clear spacing within a row
  float centroid = 0;  // from the compression face
};

// A row of tension bars: the depth of its centre from the compression face and its bar count.
struct TensionRow {
  double depth = 0;
  int32_t bars = 0;
};

// The centre of the first row of tension bars of `s` from the compression face.
double FirstTensionRowDepth(const SectionResult& s);

// The rows of tension bars as LayOutRows placed them in `s` (perRow1, rows1, rest1, sMin1), the
// row nearest the tension face first.
std::vector<TensionRow> TensionRows(const SectionResult& s);

// Width inside the stirrups of `sec`, b - 2 cnom - 2 fiS.
double WidthInsideStirrups(const SectionResult& sec);

// Bars of diameter fi that fit side by side inside the stirrups of `sec` with clear spacing s (may be < 2);
// without `sec`, of the drawn section S.
int32_t BarsPerRow(const SectionResult& sec, float fi, float s);
int32_t BarsPerRow(float fi, float s);

// Throws LayoutError when `tensionRows` rows of tension bars and `compressionBars` compression bars,
// the larger minimum clear spacing between the two sides, do not fit one above the other in the
// height inside the stirrups of `sec`. A compression row too narrow for two bars counts as one row.
void CheckHeightForBars(const SectionResult& sec, int32_t tensionRows, int32_t compressionBars);

// n bars of diameter fi with clear spacing s, first row centres at y0 from the compression face;
// further rows go towards that face for tension bars and away from it for compression bars.
// Throws LayoutError when fewer than two bars fit in a row, the diameter is not positive,
// or the count is beyond any layout.
RowLayoutResult LayOutRows(const SectionResult& sec, BarSide side, int32_t n, float fi, float s, double y0);

}  // namespace korvante
