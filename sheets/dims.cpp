// The dimensions around the drawn section and the relative depths at its left edge.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "core/section_shape.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "sheets/SheetContents.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante {
namespace {

using sheets::SectionFrame;

// What tells the two versions apart.
struct DimsVersion {
  const char* xeffLabel;  // "xeff=" or "x="
  double symbolX;         // left offset of the Greek symbols from X0
  const char* limitSub;   // subscript of the limit depth
  bool xeffSub;           // whether the zone depth gets its "eff" subscript
};

std::string Cm(const char* label, double value) {
  return label + FormatFloat("####0.##", value) + "cm";
}

void DimH(const std::string& text, double x1, double x2, double y, bool screen, bool printer) {
  DrawDimensionH(text, kBlack, float(x1), float(x2), float(y), 0.1f, 0.25f, screen, printer);
}

void DimV(const std::string& text, double x, double y1, double y2, bool screen, bool printer,
          double textShift = 0) {
  DrawDimensionV(text, kBlack, float(x), float(y1), float(y2), 0.1f, 0.25f, screen, printer, textShift);
}

void SymbolX(double x, double y, bool screen, bool printer) {
  DrawTextGreek("x", kBlack, x, y, 0.5, 0.5, 0.15, 0, screen, printer);
}

void Subscript(const char* text, double x, double y, bool screen, bool printer) {
  DrawText(text, kBlack, x, y, 0.3, 0.2, 0.15, 0, screen, printer);
}

std::string RatioText(double ratio) { return "=" + FormatFloat("0.000", ratio); }

void RatioValue(const std::string& text, double x, double y, bool screen, bool printer) {
  DrawText(text, kBlack, x, y, 0.5, 0.3, 0.15, 0, screen, printer);
}

// Where the relative depths' values start, left of their place: 1.1 cm, or nearer where the
// widest subscript would reach them.
double ValueStart(const DimsVersion& v) {
  constexpr double kValueStart = 1.1, kSubscriptX = 0.3, kGap = 0.08;
  const double subscript = std::max(TextInkWidth(v.limitSub, 0.2), v.xeffSub ? TextInkWidth("eff", 0.2) : 0.0);
  return std::min(kValueStart, v.symbolX - kSubscriptX - subscript - kGap);
}

// Where a T's flange depth is dimensioned, left of the flange; its text takes the column left of it.
constexpr double kFlangeDimX = 0.5, kFlangeDimColumn = 0.9;

// How far left of their place the relative depths move, together, so that neither value
// reaches the section's outline (nor a T's flange depth dimension).
double ClearOfOutline(const std::string& limit, const std::string& depth, double valueStart) {
  const double clearance = 0.1 + (S.hf > 0 ? kFlangeDimColumn : 0.0);  // cm left of the outline
  const double widest = std::max(TextInkWidth(limit, 0.3), TextInkWidth(depth, 0.3));
  return std::max(0.0, widest + clearance - valueStart);
}

// How far the texts of two vertical dimensions in one column move apart along it, each half the
// way, so that they stay clear: from the upper text's shift (up, negative) for spans a above b.
double SpreadApart(const std::string& upper, double upperMid, const std::string& lower, double lowerMid) {
  constexpr double kGap = 0.15;
  const double need = 0.5 * (TextLength(upper, 0.3f) + TextLength(lower, 0.3f)) + kGap;
  return -0.5 * std::max(0.0, need - (lowerMid - upperMid));
}

// The cover texts' shifts, both moved down where the upper one would reach the sheet's title, which
// stands 1.2 cm above the section's top: a T's wide flange may draw it at 1:100, this shallow.
// A rectangle's keep their places.
std::pair<double, double> BelowTheTitle(const SectionFrame& f, const std::string& a1, double mid1, double shift1,
                                        const std::string& a2, double mid2, double shift2) {
  constexpr double kCeiling = 1.05;
  if (!(S.hf > 0)) return {shift1, shift2};
  const double top = std::min(mid1 + shift1 - 0.5 * TextLength(a1, 0.3f), mid2 + shift2 - 0.5 * TextLength(a2, 0.3f));
  const double down = std::max(0.0, f.y0 - kCeiling - top);
  return {shift1 + down, shift2 + down};
}

// How far a T's row spacing text moves up its line so that it keeps above the bars' clear spacing's
// text (at gapY under the bottom face, centred on gapMid) in a drawing too small for both; a T is
// never hogging. A rectangle's keeps its place.
double ClearOfTheGap(const std::string& rows, double x, double mid, const std::string& gap, double gapMid,
                     double gapY) {
  constexpr double kTextDepth = 0.4, kGap = 0.1;
  if (!(S.hf > 0)) return 0;
  const double half = 0.5 * TextLength(rows, 0.3f), gapHalf = 0.5 * TextLength(gap, 0.3f);
  if (x - kTextDepth > gapMid + gapHalf || x < gapMid - gapHalf) return 0;
  return std::min(0.0, gapY - kTextDepth - kGap - (mid + half));
}

void DrawSectionDims(const DimsVersion& v, bool screen, bool printer) {
  const SectionFrame f;
  const double xR = f.xR, x0 = f.x0;
  const double h = S.h, xeff = S.xeff, inner = double(S.cnom) + S.fiS + S.fi1;
  if (S.hf > 0) {
    // A T: its web's width below it, the flange's width above it, the flange's depth at its left end.
    DimH(Cm("bw=", S.b), f.webL, f.webR, f.Bottom() + 1.0, screen, printer);
    DimH(Cm("beff=", S.beff), x0, xR, f.y0 - 0.6, screen, printer);
    DimV(Cm("hf=", S.hf), x0 - kFlangeDimX, f.Y(0), f.Y(S.hf), screen, printer);
  } else {
    DimH(Cm("b=", S.b), x0, xR, f.Bottom() + 1.0, screen, printer);
  }
  DimV(Cm("h=", h), xR + 1.0, f.Y(0), f.Y(h), screen, printer);
  DimV(Cm(v.xeffLabel, xeff), xR + 2.0, f.Y(0), f.Y(xeff), screen, printer);
  DimV(Cm("d=", S.d), xR + 1.5, f.Y(0), f.Y(S.d), screen, printer);
  // The cover dimensions share a column; in a shallow drawing their texts spread beyond the faces.
  const std::string a1 = Cm("a1=", S.a1), a2 = Cm("a2=", S.a2);
  const double mid1 = 0.5 * (f.Y(S.d) + f.Y(h)), mid2 = 0.5 * (f.Y(0) + f.Y(S.a2));
  const double shift = mid2 < mid1 ? SpreadApart(a2, mid2, a1, mid1) : -SpreadApart(a1, mid1, a2, mid2);
  const auto [shift1, shift2] = BelowTheTitle(f, a1, mid1, -shift, a2, mid2, shift);
  DimV(a1, xR + 0.5, f.Y(S.d), f.Y(h), screen, printer, shift1);
  DimV(a2, xR + 0.5, f.Y(0), f.Y(S.a2), screen, printer, shift2);
  // The bars' clear spacing just outside the tension face.
  const std::string gap = Cm("s1=", S.gap1);
  const double gapY = f.Y(h) + (S.Hogging ? -0.4 : 0.4);
  DimH(gap, f.XL(inner), f.XL(inner + S.gap1), gapY, screen, printer);
  if (S.rows1 > 1) {
    const std::string rows = Cm("s1=", S.sMin1);
    const double y1 = f.Y(h - inner - S.sMin1), y2 = f.Y(h - inner), x = f.webL - 0.5;
    DimV(rows, x, y1, y2, screen, printer,
         ClearOfTheGap(rows, x, 0.5 * (y1 + y2), gap, 0.5 * (f.XL(inner) + f.XL(inner + S.gap1)), gapY));
  }
  const std::string limit = RatioText(S.ksi_eff_lim), depth = RatioText(xeff / double(S.d));
  const double valueStart = ValueStart(v);
  const double left = x0 - ClearOfOutline(limit, depth, valueStart);
  const double yLim = f.Y(S.xeff_lim);
  SymbolX(left - v.symbolX, yLim + 0.5, screen, printer);
  Subscript(v.limitSub, left - v.symbolX + 0.3, yLim + 0.6, screen, printer);
  RatioValue(limit, left - valueStart, yLim + 0.5, screen, printer);
  // A zone depth near the limit keeps its row a text's height from the limit's.
  constexpr double kRow = 0.7;
  double yEff = f.Y(xeff);
  if (std::abs(yEff - (yLim + 0.5)) < kRow) yEff = yEff < yLim + 0.5 ? yLim + 0.5 - kRow : yLim + 0.5 + kRow;
  SymbolX(left - v.symbolX, yEff, screen, printer);
  if (v.xeffSub) Subscript("eff", left - v.symbolX + 0.3, yEff + 0.1, screen, printer);
  RatioValue(depth, left - valueStart, yEff, screen, printer);
}

// The room the sheets take around the section [sheet cm], from the widest and lowest of both sheets:
// the first sheet's section starts 5 cm from its left edge and its forces reach 10.2 cm right of it,
// further where a force's or a required area's text is wider;
// the texts below reach 9.75 cm (design) or 7.9 cm (capacity) under a bottom 9 cm plus the section,
// and stay above the title block at the sheet's foot.
constexpr double kLeftOfSection = 5.0, kRightOfSection = 10.2, kAboveSection = 9.0;
constexpr double kBelowDesign = 9.75, kBelowCapacity = 7.9, kTitleBlockRoom = 1.7;
// The sheet is the printer's printable area, taken as centred on an A4 sheet of paper: everything
// keeps 5 mm inside the paper, less the printer's own margin.
constexpr double kPaperEdge = 0.5, kA4WidthCm = 21.0;
// 1:100 only for a T's widest flanges.
constexpr int kStandardScales[] = {5, 10, 20, 25, 50, 100};

// Where the texts right of the section end, from its right edge: the widest force's text starts
// 6.8 cm right of it, the required areas' 7.0 cm (the first sheet's, further out than the second's).
double ForceTextsRight() {
  constexpr double kForceTextX = 6.8, kAreaTextX = 7.0;
  const double widest = std::max({ShapeOf(S).BlockForce(S.fcd, S.xeff), sheets::BarsArea(S.n1, S.fi1) * S.fyd,
                                  sheets::BarsArea(S.n2, S.fi2) * S.fyd});
  const double area = std::max(S.As1, S.SingleReinforced ? 0.0f : S.As2);
  return std::max(kForceTextX + TextInkWidth(sheets::BarForceText(1, widest), 0.3),
                  kAreaTextX + TextInkWidth(sheets::RequiredAreaText(1, area), 0.3));
}

bool FitsAt(double skala, Task task) {
  const double below = task == Task::Design ? kBelowDesign : kBelowCapacity;
  const double right = std::max(kRightOfSection, ForceTextsRight());
  const double edge = std::max(0.0, kPaperEdge - (kA4WidthCm - SheetW) / 2);
  return kLeftOfSection + DrawnWidth() * skala + right <= SheetW - edge &&
         kAboveSection + double(S.h) * skala + below <= SheetH - kTitleBlockRoom;
}

}  // namespace

std::string FitSectionScale(Task task) {
  if (FitsAt(Placement.Skala, task)) return "";
  const double user = 1.0 / double(Placement.Skala);
  int chosen = kStandardScales[std::size(kStandardScales) - 1];
  for (int denominator : kStandardScales) {
    if (denominator > user * (1 + 1e-6) && FitsAt(1.0 / denominator, task)) {
      chosen = denominator;
      break;
    }
  }
  Placement.Skala = float(1.0 / chosen);
  return "skala 1:" + std::to_string(chosen) + " (1:" + FormatFloat("0.##", user) + " nie mie\u015Bci si\u0119)";
}

namespace {
constexpr double kScaleNoteSize = 0.45;
}  // namespace

double sheets::ScaleNoteY(const std::string& note) {
  constexpr double kGap = 0.1;
  // Between the width's dimension and the results, in the results' column.
  const SectionFrame f;
  const double left = f.x0 - 1.0, right = left + LabelWidth(note, kScaleNoteSize),
               cell = kScaleNoteSize * kLabelCellPerSize;
  double y = f.Bottom() + 2.4;
  const std::vector<InkBox> texts = LeverArmTexts();
  // Each move clears at least one text.
  for (size_t moves = 0; moves < texts.size(); ++moves) {
    double below = y;
    for (const InkBox& t : texts)
      if (InkBox{left, y - cell, right, y}.Meets(t)) below = std::max(below, t.bottom + kGap + cell);
    if (below == y) break;
    y = below;
  }
  return y;
}

double sheets::ResultsDrop(const std::string& note, double resultsTop) {
  constexpr double kGap = 0.2;
  double foot = LeverArmTexts().back().bottom;  // the lever arm's own text
  if (!note.empty()) foot = std::max(foot, ScaleNoteY(note));
  return std::max(0.0, foot + kGap - resultsTop);
}

void DrawScaleNote(const std::string& note, bool screen, bool printer) {
  if (note.empty()) return;
  const SectionFrame f;
  DrawLabel(note, kBlack, f.x0 - 1.0, sheets::ScaleNoteY(note), kScaleNoteSize, screen, printer);
}

void DrawSectionDimsSimplified(bool screen, bool printer) {
  DrawSectionDims({"xeff=", 1.9, "eff.lim", true}, screen, printer);
}

void DrawSectionDimsGeneral(bool screen, bool printer) {
  DrawSectionDims({"x=", 1.7, "lim", false}, screen, printer);
}

}  // namespace korvante
