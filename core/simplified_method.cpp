#include "core/simplified_method.h"

#include "core/quadratic.h"
#include "core/numeric.h"
#include "core/reinforcement_checks.h"
#include "core/require_numbers.h"
#include "core/row_layout.h"
#include "core/section_inputs.h"
#include "core/section_shape.h"
#include "core/section_state.h"

namespace korvante {

namespace {

// Moment of the concrete block about the tension bars.
double ConcreteMoment(const SectionResult& s) { return ShapeOf(s).BlockMoment(s.fcd, s.xeff, s.d); }

void SetLimitFromDepth(SectionResult& s) { s.xeff_lim = float(double(s.ksi_eff_lim) * s.d); }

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
void LayOutTensionBars(SectionResult& s) {
  const RowLayoutResult r = LayOutRows(s, BarSide::Tension, s.n1, s.fi1, s.sMin1, FirstTensionRowDepth(s));
  s.d = StoreRows(r, s.perRow1, s.rows1, s.rest1, s.gap1);
  s.a1 = float(double(s.h) - s.d);
  s.Mc = float(ConcreteMoment(s));
}

void DesignAttempt(SectionResult& s, const DesignCode& code) {
  ComputeXeff(s);
  if (s.SingleReinforced)
    SingleReinforcementAreas(s);
  else
    DoubleReinforcementAreas(s);
  MinimumSpacings(s);
  ArrangeTensionBars(s, code);
  ArrangeCompressionBars(s);
  ResistingMoments(s);
}

// The compression side has a tolerance of 1 kNcm.
bool FallsShort(const SectionResult& s) { return s.MrdC + 1.0 < s.Msd || s.MrdY < s.Msd; }

}  // namespace

float MinimumSpacing(float dg, float fi) {
  float spacing = fi;
  if (spacing < 2) spacing = 2;
  if (dg + 0.5 > spacing) spacing = float(dg + 0.5);
  return spacing;
}

void ComputeXeff(SectionResult& s) {
  const TQuadraticRoots r = ShapeOf(s).BlockDepthsOfMoment(s.fcd, s.d, s.Msd);
  if (r.TwoRoots || r.OneRoot) {
    s.xeff = float(r.x1);
    s.SingleReinforced = true;
    if (s.xeff > s.xeff_lim) {
      s.xeff = s.xeff_lim;
      s.SingleReinforced = false;
    }
  } else {
    s.xeff = s.xeff_lim;
    s.SingleReinforced = false;
  }
}

void SingleReinforcementAreas(SectionResult& s) {
  s.Mc = float(ConcreteMoment(s));
  s.As1 = float(ShapeOf(s).BlockForce(s.fcd, s.xeff) / s.fyd);
  s.As2 = 0;
}

void DoubleReinforcementAreas(SectionResult& s) {
  s.Mc = float(ConcreteMoment(s));
  s.dM = float(double(s.Msd) - s.Mc);
  s.As2 = float(s.dM / ((double(s.d) - s.a2) * s.fyd));
  s.As1c = float(ShapeOf(s).BlockForce(s.fcd, s.xeff) / s.fyd);
  s.As1 = float(double(s.As1c) + s.As2);
}

void MinimumSpacings(SectionResult& s) {
  s.sMin1 = MinimumSpacing(s.dg, s.fi1);
  s.sMin2 = MinimumSpacing(s.dg, s.fi2);
}

void ArrangeTensionBars(SectionResult& s, const DesignCode& code) {
  // Room for one row of each side first: without it the areas have no meaning (d - a2 <= 0).
  CheckHeightForBars(s, 1, 2);
  // The bars cover the code's minimum as well; As1 stays the required area that the sheets print.
  const float asMin = MinimumTensionArea(s, code);
  s.n1 = BarCount("As1", s.As1 < asMin ? asMin : s.As1, s.fi1);
  // A slab's bars also keep the code's largest spacing across the width.
  const int32_t slabBars = SlabBarCount(s, code);
  if (s.n1 < slabBars) s.n1 = slabBars;
  LayOutTensionBars(s);
}

void ArrangeCompressionBars(SectionResult& s) {
  // Room for the two bars of the minimum first: without it As2 has no meaning (d - a2 <= 0).
  CheckHeightForBars(s, s.rows1, 2);
  s.n2 = BarCount("As2", s.As2, s.fi2);
  CheckHeightForBars(s, s.rows1, s.n2);
  const double y0 = double(s.cnom) + s.fiS + 0.5 * s.fi2;
  const RowLayoutResult r = LayOutRows(s, BarSide::Compression, s.n2, s.fi2, s.sMin2, y0);
  s.a2 = StoreRows(r, s.perRow2, s.rows2, s.rest2, s.gap2);
}

void ResistingMoments(SectionResult& s) {
  double mrdC = ConcreteMoment(s);
  if (!s.SingleReinforced) mrdC += BarArea(s.fi2) * s.n2 * s.fyd * (double(s.d) - s.a2);
  s.MrdC = float(mrdC);
  s.MrdY = float(BarArea(s.fi1) * s.n1 * s.fyd * ShapeOf(s).BlockLever(s.xeff, s.d));
}

SectionResult StartSection(const SectionInputs& in) {
  SectionResult s;
  s.SimplifiedPass = true;
  s.h = in.h, s.b = in.b, s.cnom = in.cnom, s.fiS = in.fiS, s.fi1 = in.fi1, s.fi2 = in.fi2;
  s.Msd = in.Msd;
  s.Hogging = in.hogging;
  s.Capacity = in.task == Task::Capacity;
  s.a1 = float(double(s.cnom) + s.fiS + 0.5 * s.fi1);
  s.a2 = float(double(s.cnom) + s.fiS + 0.5 * s.fi2);
  s.d = float(double(s.h) - s.a1);
  s.fcd = in.fcd, s.fyd = in.fyd, s.dg = in.dg;
  s.ksi_eff_lim = in.simplifiedKsiLimit;
  s.xeff_lim = float(double(s.d) * s.ksi_eff_lim);
  s.ConcreteClass = in.concreteClass;
  s.SteelClass = in.steelClass;
  s.beff = in.beff, s.hf = in.hf;
  s.SingleReinforced = true;
  return s;
}

SectionResult DesignReinforcement(const SectionInputs& in, const DesignCode& code) {
  SectionResult s;
  DesignReinforcement(in, code, s);
  return s;
}

void DesignReinforcement(const SectionInputs& in, const DesignCode& code, SectionResult& s) {
  s = StartSection(in);
  DesignAttempt(s, code);
  if (FallsShort(s)) {
    SetLimitFromDepth(s);
    DesignAttempt(s, code);
  }
  if (FallsShort(s)) {
    SetLimitFromDepth(s);
    ComputeXeff(s);
    if (s.SingleReinforced && s.MrdC < s.Msd)
      s.As2 = float(s.As2 + BarArea(s.fi2));
    else
      s.As1 = float(s.As1 + BarArea(s.fi1));
    MinimumSpacings(s);
    ArrangeTensionBars(s, code);
    ArrangeCompressionBars(s);
    ResistingMoments(s);
  }
  SetLimitFromDepth(s);
  ComputeXeff(s);
  if (!s.SingleReinforced) DoubleReinforcementAreas(s);
  // The force diagram shows the resisting moments of the last layout's d and xeff.
  ResistingMoments(s);
}

void ArrangeGivenTensionBars(SectionResult& s, int32_t count) {
  s.n1 = count < 2 ? 2 : count;
  LayOutTensionBars(s);
}

SectionResult CheckCapacity(const SectionInputs& in) {
  SectionResult s;
  CheckCapacity(in, s);
  return s;
}

void CheckCapacity(const SectionInputs& in, SectionResult& s) {
  s = StartSection(in);
  s.As1 = in.area;
  s.xeff = float(ShapeOf(s).BlockDepthOfForce(double(s.fyd) * s.As1, s.fcd));
  if (s.xeff > s.xeff_lim) {
    s.xeff = s.xeff_lim;
    s.SingleReinforced = false;
  }
  MinimumSpacings(s);
  ArrangeGivenTensionBars(s, in.barCount);
  SetLimitFromDepth(s);
  if (s.xeff > s.xeff_lim) {
    s.xeff = s.xeff_lim;
    s.SingleReinforced = false;
  }
  s.Mc = float(ConcreteMoment(s));
  s.Msd = float(double(s.fyd) * s.As1 * ShapeOf(s).BlockLever(s.xeff, s.d));
  if (s.SingleReinforced) {
    s.As2 = 0;
  } else {
    s.dM = float(double(s.Msd) - s.Mc);
    s.As2 = float(s.dM / (double(s.fyd) * (double(s.d) - s.a2)));
  }
  ArrangeCompressionBars(s);
  ResistingMoments(s);
  // Given bars have a capacity, not a moment to follow: they are drawn at the bottom.
  s.Hogging = false;
}

}  // namespace korvante
