#pragma once
// Private to sheets/: the placement of the drawn section on its sheet, from X0, Y0 and Skala.
#include <string>
#include <vector>

#include "core/numeric.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"

namespace korvante::sheets {

constexpr Colour kGrey = 0x969696, kLightGrey = kSectionGrey, kPaleRed = 0xE6C8C8, kDarkGrey = 0x646464;

struct SectionFrame {
  double x0 = Placement.X0, y0 = Placement.Y0, scale = Placement.Skala;
  double xR = x0 + DrawnWidth() * scale;  // right edge of the drawn section: a T's flange's
  double webL = x0 + WebOffset() * scale, webR = webL + double(S.b) * scale;  // the web's edges
  // Sheet y of a depth below the compression face; a hogging section is drawn upside down.
  double Y(double depth) const { return y0 + (S.Hogging ? double(S.h) - depth : depth) * scale; }
  double Bottom() const { return y0 + double(S.h) * scale; }
  // Sheet x of a distance from the web's left edge.
  double XL(double fromLeft) const { return webL + fromLeft * scale; }
  // Sheet x of the left and right edges at a depth below the compression face.
  double LeftAt(double depth) const { return depth < double(S.hf) ? x0 : webL; }
  double RightAt(double depth) const { return depth < double(S.hf) ? xR : webR; }
};

// A row of text on the sheet: its left and right ends and its baseline [sheet cm].
struct TextRow {
  double left, right, y;
};

// The ink of a text on the sheet [sheet cm].
struct InkBox {
  double left, top, right, bottom;
  bool Meets(const InkBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The texts left of the lever arm and, last, the lever arm's own text, as the sheet of S's method
// places them.
std::vector<InkBox> LeverArmTexts();

// Where the note of the section's scale stands (the foot of its cell), below any text of the forces
// it would meet [sheet cm].
double ScaleNoteY(const std::string& note);
// How far a results block whose first row's top is at resultsTop moves down to start clear of the
// note ("" is none) and of the lever arm's text [sheet cm]; 0 where neither reaches it.
double ResultsDrop(const std::string& note, double resultsTop);
// Where the general sheet writes the concrete's force ("w(x)*b*fcd =...kN") beside its arrow.
TextRow ConcreteForceRow(const SectionFrame& f);

// The bars' force ("fyd*As1=...kN") and required area ("As1_w= ...cm2") of bar group 1 or 2, as
// drawn beside the section and as the scale's fit measures them.
std::string BarForceText(int group, double kN);
std::string RequiredAreaText(int group, double cm2);

// Area of n bars of diameter fi [cm2], as n x pi x fi^2 / 4.
inline double BarsArea(int32_t n, float fi) {
  return n * korvante::kPi * double(fi) * double(fi) / 4.0;
}

}  // namespace korvante::sheets
