#include "core/simplified_method.h"

#include "core/funkcje.h"
#include "core/input_capture.h"
#include "core/numeric.h"
#include "core/reinforcement_checks.h"
#include "core/require_numbers.h"
#include "core/row_layout.h"
#include "core/section_shape.h"
#include "core/zmienne.h"

namespace korvante {

namespace {

// Moment of the concrete block about the tension bars.
double ConcreteMoment() { return ShapeOf(S).BlockMoment(S.fcd, S.xeff, S.d); }

void SetLimitFromDepth() { S.xeff_lim = float(double(S.ksi_eff_lim) * S.d); }

// One bar more than the whole number of bar areas in `area`, at least two.
int32_t BarCount(const char* name, double area, float fi) {
  RequireNumbers({{name, area}});
  int32_t n = TruncToInt(TruncToInt(area / BarArea(fi)) + 1.0);
  return n < 2 ? 2 : n;
}

// Rows of one side into its fields; returns the centroid.
float StoreRows(const RowLayoutResult& r, int32_t& perRow, int32_t& rows, int32_t& rest, float& gap) {
  perRow = r.perRow;
  rows = r.rows;
  rest = r.rest;
  gap = r.gap;
  return r.centroid;
}

// The tension-bar layout of n1 bars; then d, a1 and Mc of the bars as laid out.
void LayOutTensionBars() {
  const RowLayoutResult r = LayOutRows(BarSide::Tension, S.n1, S.fi1, S.sMin1, FirstTensionRowDepth(S));
  S.d = StoreRows(r, S.perRow1, S.rows1, S.rest1, S.gap1);
  S.a1 = float(double(S.h) - S.d);
  S.Mc = float(ConcreteMoment());
}

void DesignAttempt() {
  ComputeXeff();
  if (S.SingleReinforced)
    SingleReinforcementAreas();
  else
    DoubleReinforcementAreas();
  MinimumSpacings();
  ArrangeTensionBars();
  ArrangeCompressionBars();
  ResistingMoments();
}

// The compression side has a tolerance of 1 kNcm.
bool FallsShort() { return S.MrdC + 1.0 < S.Msd || S.MrdY < S.Msd; }

float MinimumSpacing(float fi) {
  float s = fi;
  if (s < 2) s = 2;
  if (S.dg + 0.5 > s) s = float(S.dg + 0.5);
  return s;
}

}  // namespace

void ComputeXeff() {
  const TQuadraticRoots r = ShapeOf(S).BlockDepthsOfMoment(S.fcd, S.d, S.Msd);
  if (r.TwoRoots || r.OneRoot) {
    S.xeff = float(r.x1);
    S.SingleReinforced = true;
    if (S.xeff > S.xeff_lim) {
      S.xeff = S.xeff_lim;
      S.SingleReinforced = false;
    }
  } else {
    S.xeff = S.xeff_lim;
    S.SingleReinforced = false;
  }
}

void SingleReinforcementAreas() {
  S.Mc = float(ConcreteMoment());
  S.As1 = float(ShapeOf(S).BlockForce(S.fcd, S.xeff) / S.fyd);
  S.As2 = 0;
}

void DoubleReinforcementAreas() {
  S.Mc = float(ConcreteMoment());
  S.dM = float(double(S.Msd) - S.Mc);
  S.As2 = float(S.dM / ((double(S.d) - S.a2) * S.fyd));
  S.As1c = float(ShapeOf(S).BlockForce(S.fcd, S.xeff) / S.fyd);
  S.As1 = float(double(S.As1c) + S.As2);
}

void MinimumSpacings() {
  S.sMin1 = MinimumSpacing(S.fi1);
  S.sMin2 = MinimumSpacing(S.fi2);
}

void ArrangeTensionBars() {
  // Room for one row of each side first: without it the areas have no meaning (d - a2 <= 0).
  CheckHeightForBars(1, 2);
  // The bars cover the code's minimum as well; As1 stays the required area that the sheets print.
  const float asMin = MinimumTensionArea(S);
  S.n1 = BarCount("As1", S.As1 < asMin ? asMin : S.As1, S.fi1);
  // A slab's bars also keep the code's largest spacing across the width.
  const int32_t slabBars = SlabBarCount(S);
  if (S.n1 < slabBars) S.n1 = slabBars;
  LayOutTensionBars();
}

void ArrangeCompressionBars() {
  // Room for the two bars of the minimum first: without it As2 has no meaning (d - a2 <= 0).
  CheckHeightForBars(S.rows1, 2);
  S.n2 = BarCount("As2", S.As2, S.fi2);
  CheckHeightForBars(S.rows1, S.n2);
  const double y0 = double(S.cnom) + S.fiS + 0.5 * S.fi2;
  const RowLayoutResult r = LayOutRows(BarSide::Compression, S.n2, S.fi2, S.sMin2, y0);
  S.a2 = StoreRows(r, S.perRow2, S.rows2, S.rest2, S.gap2);
}

void ResistingMoments() {
  double mrdC = ConcreteMoment();
  if (!S.SingleReinforced) mrdC += BarArea(S.fi2) * S.n2 * S.fyd * (double(S.d) - S.a2);
  S.MrdC = float(mrdC);
  S.MrdY = float(BarArea(S.fi1) * S.n1 * S.fyd * (S.d - 0.5 * S.xeff));
}

void DesignReinforcement() {
  S.SimplifiedPass = true;
  ReadInputs();
  DesignAttempt();
  if (FallsShort()) {
    SetLimitFromDepth();
    DesignAttempt();
  }
  if (FallsShort()) {
    SetLimitFromDepth();
    ComputeXeff();
    if (S.SingleReinforced && S.MrdC < S.Msd)
      S.As2 = float(S.As2 + BarArea(S.fi2));
    else
      S.As1 = float(S.As1 + BarArea(S.fi1));
    MinimumSpacings();
    ArrangeTensionBars();
    ArrangeCompressionBars();
    ResistingMoments();
  }
  SetLimitFromDepth();
  ComputeXeff();
  if (!S.SingleReinforced) DoubleReinforcementAreas();
  // The force diagram shows the resisting moments of the last layout's d and xeff.
  ResistingMoments();
}

void ArrangeGivenTensionBars(int32_t count) {
  S.n1 = count < 2 ? 2 : count;
  LayOutTensionBars();
}

void CheckCapacity(int32_t count, float area) {
  S.SimplifiedPass = true;
  ReadInputs();
  S.As1 = area;
  S.xeff = float(ShapeOf(S).BlockDepthOfForce(double(S.fyd) * S.As1, S.fcd));
  if (S.xeff > S.xeff_lim) {
    S.xeff = S.xeff_lim;
    S.SingleReinforced = false;
  }
  MinimumSpacings();
  ArrangeGivenTensionBars(count);
  SetLimitFromDepth();
  if (S.xeff > S.xeff_lim) {
    S.xeff = S.xeff_lim;
    S.SingleReinforced = false;
  }
  S.Mc = float(ConcreteMoment());
  S.Msd = float(double(S.fyd) * S.As1 * (S.d - 0.5 * S.xeff));
  if (S.SingleReinforced) {
    S.As2 = 0;
  } else {
    S.dM = float(double(S.Msd) - S.Mc);
    S.As2 = float(S.dM / (double(S.fyd) * (double(S.d) - S.a2)));
  }
  ArrangeCompressionBars();
  ResistingMoments();
}

}  // namespace korvante
