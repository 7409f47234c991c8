// Every sheet of a table of corner cases, as printed (one page a sheet) in the program's own stroke
// fonts: each text and line at least 5 mm inside the paper (the check sheets and title blocks 5 mm
// inside the printable area even), no two texts on one another, and the title block at the foot of
// every page clear of everything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "sheets/title_block.h"
#include "tests/cycle/fake_printer.h"
#include "tests/sheets/drawn.h"
#include "text/errors.h"

namespace korvante::testing {
namespace {

// One printed case, given positionally in brace lists, so the order of these fields is the order
// every entry in Cases and TeeSweep relies on. name is a bare pointer and must outlive the test
// run.
struct LayoutCase {
  const char* name;
  // en chooses PnEn1992 in Print, and otherwise the program-start code stays. capacity picks the
  // capacity task over the reinforcement one. shear and service tick CB_Arkusz3 and CB_Sgu.
  bool en = false, capacity = false, shear = false, service = false;
  // Control texts are typed in list order after the code is chosen, so a text here overrides the
  // code's start grade or strength; typed_strengths replaces wyt_bet this way.
  std::vector<std::pair<Control, std::string>> texts;
  bool beyondTodaysRanges = false;  // a size the reader may refuse until its ranges are widened
  // Ticks CB_Ugiecie. Like service, it adds a page only under PN-EN.
  bool deflection = false;
  std::vector<std::pair<std::string, std::string>> unheld = {};  // texts no control holds: the climate's
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

const std::vector<LayoutCase>& Cases() {
  using C = Control;
  // Built on the first call and kept for the process. An entry ending in false, true (for example
  // tee_wide_flange_design_PN_EN) sets beyondTodaysRanges to false and deflection to true. Only
  // the last entry fills unheld.
  static const std::vector<LayoutCase> cases = {
      {"start", false, false, false, false, {}, false},
      {"start_PN_EN", true, false, false, false, {}, false},
      {"hogging_small_scale", true, false, false, false,
       {{C::Wysokosc, "69"}, {C::Szerokosc, "52"}, {C::E_cnom, "58"}, {C::ComboSrednicaD, "14"},
        {C::ComboSrednicaG, "25"}, {C::ComboStrzemiona, "12"}, {C::ComboSkala, "2"}, {C::Moment_Msd, "-51.16"}}, false},
      {"hogging_start", false, false, false, false, {{C::Moment_Msd, "-50"}}, false},
      {"start_shear", false, false, true, false, {}, false},
      {"start_PN_EN_checks", true, false, true, true, {}, false},
      {"capacity_PN_B_shear", false, true, true, false, {}, false},
      {"capacity_PN_EN_checks", true, true, true, true, {{C::E_IloscPretow, "4"}}, false},
      {"slab_strip_concrete_only", true, false, true, true,
       {{C::Szerokosc, "100"}, {C::Wysokosc, "20"}, {C::Moment_Msd, "30"}, {C::E_VEd, "40"}, {C::E_MEk, "20"},
        {C::E_MEqp, "15"}}, false},
      {"slab_strip_with_stirrups", true, false, true, true,
       {{C::Szerokosc, "100"}, {C::Wysokosc, "20"}, {C::Moment_Msd, "30"}, {C::E_VEd, "150"}}, false},
      {"slab_strip_PN_B", false, false, true, false,
       {{C::Szerokosc, "100"}, {C::Wysokosc, "20"}, {C::Moment_Msd, "30"}, {C::E_VEd, "40"}}, false},
      {"b200_h200", true, false, true, true,
       {{C::Szerokosc, "200"}, {C::Wysokosc, "200"}, {C::Moment_Msd, "2000"}, {C::E_VEd, "900"}},
       true},
      {"six_legs", true, false, true, true,
       {{C::Szerokosc, "50"}, {C::Wysokosc, "60"}, {C::Moment_Msd, "300"}, {C::ComboRamiona, "6"},
        {C::E_VEd, "400"}}, false},
      {"too_small_for_shear", true, false, true, true, {{C::E_VEd, "900"}}, false},
      {"uncracked", true, false, true, true, {{C::E_MEk, "5"}, {C::E_MEqp, "3"}}, false},
      {"struts_at_45_degrees", true, false, true, true, {{C::E_VEd, "250"}, {C::E_CtgThetaMax, "1"}}, false},
      {"every_stress_and_crack_failing", true, false, true, true,
       {{C::Moment_Msd, "180"}, {C::E_MEk, "160"}, {C::E_MEqp, "150"}, {C::ComboEkspozycja, "XD1"}}, false},
      {"legs_too_far_apart", true, false, true, true,
       {{C::Szerokosc, "50"}, {C::Wysokosc, "30"}, {C::E_VEd, "150"}}, false},
      {"stirrups_too_dense", false, false, true, false, {{C::E_VEd, "250"}}, false},
      {"typed_strengths", true, false, true, true,
       {{C::Wyt_StalStrzemiona, "600"}, {C::wyt_bet, "25"}, {C::E_VEd, "150"}}, false},
      {"doubly_reinforced_PN_EN", true, false, true, true,
       {{C::Szerokosc, "24"}, {C::Wysokosc, "40"}, {C::Moment_Msd, "300"}}, false},
      {"doubly_reinforced_PN_B", false, false, true, false,
       {{C::Szerokosc, "24"}, {C::Wysokosc, "40"}, {C::Moment_Msd, "300"}}, false},
      {"tall_PN_EN", true, false, true, true, {{C::Wysokosc, "60"}, {C::Szerokosc, "25"}, {C::Moment_Msd, "180"}},
       true},
      {"tee_shallow_web_wide_flange_PN_EN", true, false, false, false,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "20"}, {C::Wysokosc, "40"}, {C::E_beff, "172"}, {C::E_hf, "10"},
        {C::Moment_Msd, "50"}}, false},
      {"large_moment_at_1_20_PN_EN", true, false, false, false,
       {{C::Szerokosc, "50"}, {C::Wysokosc, "60"}, {C::Moment_Msd, "1100"}}, false},
      // T-sections: the flange's header lines and what a T leaves unchecked.
      {"tee_in_flange_PN_EN", true, false, true, true,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "30"}, {C::Wysokosc, "50"}, {C::E_beff, "120"}, {C::E_hf, "10"},
        {C::Moment_Msd, "250"}}, false},
      {"tee_narrow_flange_PN_B", false, false, true, false,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "25"}, {C::Wysokosc, "60"}, {C::E_beff, "40"}, {C::E_hf, "4"},
        {C::Moment_Msd, "300"}}, false},
      {"tee_wide_flange_capacity_PN_EN", true, true, true, true,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "30"}, {C::Wysokosc, "80"}, {C::E_beff, "500"}, {C::E_hf, "30"},
        {C::E_IloscPretow, "6"}}, false},
      {"tee_doubly_reinforced_PN_EN", true, false, true, true,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "24"}, {C::Wysokosc, "40"}, {C::E_beff, "60"}, {C::E_hf, "8"},
        {C::Moment_Msd, "400"}}, false},
      // The widest and the narrowest flanges, both tasks, every sheet; a zone deep in the web.
      {"tee_wide_flange_design_PN_EN", true, false, true, true,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "30"}, {C::Wysokosc, "80"}, {C::E_beff, "500"}, {C::E_hf, "30"},
        {C::Moment_Msd, "900"}}, false, true},
      {"tee_wide_flange_capacity_PN_B", false, true, true, false,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "30"}, {C::Wysokosc, "80"}, {C::E_beff, "500"}, {C::E_hf, "30"},
        {C::E_IloscPretow, "6"}}, false},
      {"tee_narrow_flange_capacity_PN_EN", true, true, true, true,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "25"}, {C::Wysokosc, "60"}, {C::E_beff, "40"}, {C::E_hf, "4"},
        {C::E_IloscPretow, "4"}}, false, true},
      {"tee_zone_in_the_web_PN_EN", true, false, true, true,
       {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, "25"}, {C::Wysokosc, "60"}, {C::E_beff, "80"}, {C::E_hf, "8"},
        {C::Moment_Msd, "600"}}, false, true},
      {"deflection_start", true, false, false, false, {}, false, true},
      {"deflection_every_sheet", true, false, true, true, {}, false, true},
      {"deflection_PN_B_none", false, false, true, false, {}, false, true},
      {"deflection_cantilever_hogging", true, false, false, false,
       {{C::Moment_Msd, "-150"}, {C::ComboSchemat, "wspornik"}, {C::ComboAlfaK, "0.250"}, {C::E_Leff, "2.5"},
        {C::E_MEk, "90"}, {C::E_MEqp, "70"}}, false, true},
      {"deflection_failing_long_end_span", true, false, false, true,
       {{C::Moment_Msd, "250"}, {C::E_Leff, "12"}, {C::ComboSchemat, "skrajne"}, {C::ComboGranica, "500"},
        {C::E_MEk, "180"}, {C::E_MEqp, "150"}}, false, true},
      {"deflection_uncracked_slab", true, false, false, false,
       {{C::Szerokosc, "100"}, {C::Wysokosc, "20"}, {C::Moment_Msd, "30"}, {C::E_MEk, "5"}, {C::E_MEqp, "3"},
        {C::E_Leff, "3"}}, false, true},
      {"deflection_doubly_reinforced_capacity", true, true, false, false,
       {{C::Szerokosc, "24"}, {C::Wysokosc, "40"}, {C::E_IloscPretow, "6"}, {C::E_Leff, "8"}}, false, true},
      // Every line the working may have: the climate's, both factors, both failures, each assumption, a typed fcd.
      {"deflection_longest_working", true, false, false, false,
       {{C::Szerokosc, "24"}, {C::Wysokosc, "40"}, {C::Moment_Msd, "300"}, {C::ComboSchemat, "skrajne"},
        {C::E_Leff, "12"}, {C::ComboGranica, "500"}, {C::E_MEk, "180"}, {C::E_MEqp, "150"}, {C::wyt_bet, "25"}},
       false, true, {{"phi_z_warunkow", "1"}, {"RH", "40"}, {"t0", "7"}, {"cement", "S"}}},
  };
  return cases;
}

// The window under a code with its start grades and their strengths.
void ChooseCode(TextWindow& w, const DesignCode& code) {
  // ActiveCode is global; TearDown's ResetActiveCode puts it back so a PN-EN case cannot carry
  // over into a later PN-B one.
  ActiveCode = &code;
  w.SetText(Control::ComboNorma, code.listName);
  w.SetText(Control::ComboBeton, code.startConcrete);
  w.SetText(Control::ComboStal, code.startSteel);
  w.SetText(Control::ComboStalStrzemiona, code.startStirrupSteel);
  // Strengths come from the start grades' texts. A grade with no strength text leaves the field
  // empty rather than throwing.
  w.SetText(Control::wyt_bet, ConcreteStrengthText(code.startConcrete).value_or(""));
  w.SetText(Control::Wyt_stal, SteelStrengthText(code.startSteel).value_or(""));
  w.SetText(Control::Wyt_StalStrzemiona, SteelStrengthText(code.startStirrupSteel).value_or(""));
}

// The window of a case, with the texts that only a case names.
class CaseWindow : public TextWindow {
 public:
  // Answers with the first entry in unheld whose name matches, and an empty string for any name
  // the case does not list.
  std::string UnheldText(std::string_view name) const override {
    for (const auto& [n, text] : unheld)
      if (n == name) return text;
    return {};
  }
  std::vector<std::pair<std::string, std::string>> unheld;
};

// A pixel rectangle with inclusive edges, plus the text or label it came from, for failure
// messages.
struct Box {
  int l, t, r, b;
  std::string what;
  bool Holds(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
  // Boxes that share only an edge or a corner count as meeting; for example, {0,0,10,10} and
  // {10,5,20,8} meet.
  bool Meets(const Box& o) const { return l <= o.r && o.l <= r && t <= o.b && o.t <= b; }
};

// Whether the segment reaches into the box (its ends clipped to the box's slabs in turn).
bool SegmentMeets(const RecordedLine& s, const Box& box) {
  // The segment is s1 + u(s2 - s1) for u in [0,1]. Each clip narrows [from, to] to the u at which
  // the point lies within one slab, and the segment meets the box exactly when some u survives
  // both clips.
  double from = 0, to = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const auto clip = [&](double d, double lowGap, double highGap) {
    // A segment parallel to the slab is either inside it for every u or for none. Which one
    // depends on whether its start lies between the slab's edges.
    if (d == 0) return lowGap <= 0 && highGap >= 0;
    double a = lowGap / d, b = highGap / d;
    // Dividing by a negative d reverses the order of the two crossings.
    if (a > b) std::swap(a, b);
    from = std::max(from, a), to = std::min(to, b);
    return from <= to;
  };
  // Example: (0,0)-(10,0) against l=5, r=8, t=-1, b=1. The x slab gives u in [0.5, 0.8]. The y
  // slab passes as parallel, since the start y of 0 lies in [-1, 1]. So the segment meets the box.
  return clip(dx, box.l - s.x1, box.r - s.x1) && clip(dy, box.t - s.y1, box.b - s.y1);
}

class SheetLayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  void SetUp() override {
    // Fresh engine state, plus the stroke fonts that LabelWidth in TextBoxes measures with, loaded
    // before any printing.
    StartDrawingTest();
    LoadStrokeFonts();
    window = std::make_unique<CaseWindow>();
    // Window and Printer are globals read outside this fixture. They point at this fixture's
    // members, so TearDown clears them before those members are destroyed.
    Window = window.get();
    Printer = &printer;
    // The date given here is the one ExpectTitleBlock expects in its "Data:" field.
    SetTitleBlock({"", "", "", "15.12.2026"});
  }
  void TearDown() override {
    Window = nullptr;
    Printer = nullptr;
    PrinterCanvas = nullptr;
    // Restores the code, glyph tables and title block, so each parameter starts from the same
    // state whatever order gtest runs them in.
    ResetActiveCode();
    ResetGlyphTables();
    ResetTitleBlock();
  }

  // The texts of a page as boxes: the cell's height and the width that the labels' face takes
  // (trailing spaces leave no ink, and the text after such a label may start in them).
  static std::vector<Box> TextBoxes(const RecordingCanvas& page) {
    std::vector<Box> boxes;
    for (const RecordedCall& c : page.CallsOf(CallKind::TextOut)) {
      // Trailing spaces are cut before measuring. For an all-space text, find_last_not_of returns
      // npos, and npos + 1 wraps to 0, leaving an empty string.
      const std::string inked = c.text.substr(0, c.text.find_last_not_of(' ') + 1);
      // LabelWidth at size 1 divided by kLabelCellPerSize gives the width per pixel of cell
      // height. Scaling by fontHeight and rounding up keeps the box from falling short of its ink.
      const int width = int(std::ceil(LabelWidth(inked, 1.0) / kLabelCellPerSize * c.state.fontHeight));
      // The call's point is the cell's top left, so the box runs fontHeight pixels down from it.
      boxes.push_back({c.x1, c.y1, c.x1 + width, c.y1 + c.state.fontHeight, c.text});
    }
    // Texts drawn as strokes come with their own ink extents and need no measuring.
    for (const auto& [text, ink] : page.StrokeTexts()) boxes.push_back({ink.x1, ink.y1, ink.x2, ink.y2, text});
    return boxes;
  }

  // How far inside the printable area a mark must stay [px]: 5 mm, or 5 mm inside the paper.
  struct Margins {
    int x, y;
  };
  Margins AreaMargins() const {
    // 5 mm in pixels, truncated: at 300 dpi, 0.5 / 2.54 x 300 = 59.05, so 59.
    const int margin = int(0.5 / 2.54 * printer.dpi);
    return {margin, margin};
  }
  Margins PaperMargins() const {
    const auto margin = [&](double paperCm, int pagePx) {
      // The margin the printer leaves on each side, taking the printable area as centred on the
      // paper: the paper length minus the page's length in cm, halved.
      const double printerMarginCm = (paperCm - pagePx * 2.54 / printer.dpi) / 2;
      // Only the part of 5 mm that the printer does not already leave is required, rounded up.
      // Example at 300 dpi: paper 21 cm and page 2450 px = 20.74 cm give a printer margin of 0.13
      // cm, so 0.37 cm = 44 px is required. A page of 2244 px (1 cm margin) needs 0.
      return int(std::ceil(std::max(0.0, 0.5 - printerMarginCm) / 2.54 * printer.dpi));
    };
    return {margin(printer.paperWidthCm, printer.widthPx), margin(printer.paperHeightCm, printer.heightPx)};
  }

  // Prints the case; false when the reader refuses a size beyond today's ranges (the test skips).
  bool Print() {
    const LayoutCase& c = GetParam();
    // Without en the program-start code stays, which the page count below treats as having no
    // service or deflection sheet.
    if (c.en) ChooseCode(*window, PnEn1992);
    // Both task buttons are set explicitly, so a case never depends on which one an earlier state
    // left checked.
    window->SetChecked(Control::RB_ObliczNosnosc, c.capacity);
    window->SetChecked(Control::RB_ObliczZbrojenie, !c.capacity);
    window->SetChecked(Control::CB_Arkusz3, c.shear);
    window->SetChecked(Control::CB_Sgu, c.service);
    window->SetChecked(Control::CB_Ugiecie, c.deflection);
    // Typed after ChooseCode, so a case's own strengths and grades win over the code's start ones.
    for (const auto& [control, text] : c.texts) window->SetText(control, text);
    window->unheld = c.unheld;
    try {
      // The sheets printed by this call are what printer.pages holds for every check that follows.
      Recalculate(false, true);
    } catch (const Error& e) {
      // Only a case marked beyondTodaysRanges may be refused. Any other Error propagates and fails
      // the test.
      if (!c.beyondTodaysRanges) throw;
      refusal = e.what();
      return false;
    }
    // Expects two bending sheets always, plus one for shear, and service and deflection sheets
    // only under PN-EN. So start_PN_EN_checks expects 2 + 1 + 1 = 4 pages, and
    // deflection_PN_B_none 2 + 1 = 3.
    EXPECT_EQ(printer.pages.size(),
              2u + (c.shear ? 1u : 0u) + (c.service && c.en ? 1u : 0u) + (c.deflection && c.en ? 1u : 0u));
    return true;
  }

  void ExpectLaidOut(size_t firstPage, size_t endPage, const Margins& m) const {
    // The allowed area is the page less the margin on each side, with its edges included.
    const int right = printer.widthPx - m.x, bottom = printer.heightPx - m.y;
    const auto inside = [&](int x, int y) { return x >= m.x && x <= right && y >= m.y && y <= bottom; };
    // endPage is clamped to the printed page count, so a short print checks the pages that exist
    // instead of indexing past them.
    for (size_t p = firstPage; p < std::min(endPage, printer.pages.size()); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const std::vector<Box> texts = TextBoxes(*printer.pages[p]);
      // Both corners of a box inside the rectangle put the whole box inside.
      for (const Box& t : texts) EXPECT_TRUE(inside(t.l, t.t) && inside(t.r, t.b)) << "text off the page: " << t.what;
      for (const RecordedLine& l : printer.pages[p]->RecordedLines())
        EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2))
            << "line off the page: " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
      // Rectangles and ellipses are checked by their two recorded corners; every other call kind
      // passes.
      for (const RecordedCall& r : printer.pages[p]->Calls()) {
        const bool shape = r.kind == CallKind::Rectangle || r.kind == CallKind::Ellipse;
        EXPECT_TRUE(!shape || (inside(r.x1, r.y1) && inside(r.x2, r.y2))) << "shape off the page";
      }
      // Compares every pair once, so a page of n texts takes n(n-1)/2 comparisons.
      for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
          const Box &a = texts[i], &b = texts[j];
          // Uses strict comparisons, unlike Box::Meets: texts that share only an edge do not count
          // as overlapping.
          const bool overlap = a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
          EXPECT_FALSE(overlap) << "\"" << a.what << "\" on \"" << b.what << "\"";
        }
      // Every page checked here also gets the title block check.
      ExpectTitleBlock(p);
    }
  }

  // Page p's title block: the five fields inside its frame, the frame 5 mm inside the page, and no
  // other text, line or shape reaching into it.
  void ExpectTitleBlock(size_t p) const {
    const RecordingCanvas& page = *printer.pages[p];
    // The title block in sheet cm, mapped to printer pixels. isFrame below compares it to recorded
    // rectangles exactly, so the pixel values must match the drawn frame's.
    const SheetBox cm = TitleBlockBox(0, 0);
    const Box frame{SheetToPrinterX(float(cm.left)), SheetToPrinterY(float(cm.top)), SheetToPrinterX(float(cm.right)),
                    SheetToPrinterY(float(cm.bottom)), "title block"};
    const Margins m = AreaMargins();
    // The frame must keep AreaMargins on every page, whether bending or check sheet.
    EXPECT_TRUE(frame.l >= m.x && frame.t >= m.y && frame.r <= printer.widthPx - m.x &&
                frame.b <= printer.heightPx - m.y);
    // The last field; for example, "Arkusz 2/4" on the second of four pages.
    const std::string number = "Arkusz " + std::to_string(p + 1) + "/" + std::to_string(printer.pages.size());
    std::vector<std::string> fields;
    for (const Box& t : TextBoxes(page)) {
      // Texts clear of the frame are ignored. Any text that meets it must lie wholly inside and
      // counts as a field.
      if (!frame.Meets(t)) continue;
      EXPECT_TRUE(frame.Holds(t.l, t.t) && frame.Holds(t.r, t.b)) << "text across the title block: " << t.what;
      fields.push_back(t.what);
    }
    // Fields in drawing order, exactly these five, so a missing, extra or reordered field fails.
    // The number ties each page to its position and to the total.
    EXPECT_EQ(fields, (std::vector<std::string>{"Projekt:", "Projektant:", "Element:", "Data: 15.12.2026", number}));
    for (const RecordedLine& l : page.RecordedLines())
      EXPECT_TRUE(!SegmentMeets(l, frame) || (frame.Holds(l.x1, l.y1) && frame.Holds(l.x2, l.y2)))
          << "line into the title block: " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    for (const RecordedCall& r : page.Calls()) {
      if (r.kind != CallKind::Rectangle && r.kind != CallKind::Ellipse) continue;
      // Corners are normalised, since a shape may be recorded from either pair of corners.
      const Box shape{std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2), ""};
      // The frame rectangle itself is the only shape allowed to meet the frame.
      const bool isFrame = shape.l == frame.l && shape.t == frame.t && shape.r == frame.r && shape.b == frame.b;
      EXPECT_TRUE(isFrame || !frame.Meets(shape)) << "shape into the title block";
    }
  }

  std::unique_ptr<CaseWindow> window;
  FakePrinter printer;
  // The reader's message, kept as the skip reason.
  std::string refusal;
};

// Pages from index 2 on are the check sheets, held 5 mm inside the printable area.
TEST_P(SheetLayoutTest, CheckSheetsKeepInsideTheirPagesAndNoTextsOverlap) {
  if (!Print()) GTEST_SKIP() << "the reader refuses this size today: " << refusal;
  ExpectLaidOut(2, printer.pages.size(), AreaMargins());
}

// The check sheets' test above covers their title blocks; these are the bending sheets'.
TEST_P(SheetLayoutTest, TitleBlockAtTheFootOfTheBendingSheetsClearOfThem) {
  // A refused size is skipped, not failed, and only for cases marked beyondTodaysRanges.
  if (!Print()) GTEST_SKIP() << "the reader refuses this size today: " << refusal;
  // Only the two bending sheets; ExpectLaidOut already covers the other pages' title blocks.
  for (size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    ExpectTitleBlock(p);
  }
}

// The bending sheets' drawing is fitted to the paper: a scale that keeps its marks 5 mm inside it.
TEST_P(SheetLayoutTest, BendingSheetsKeepInsideTheirPagesAndNoTextsOverlap) {
  if (!Print()) GTEST_SKIP() << "the reader refuses this size today: " << refusal;
  // Bending sheets are held 5 mm inside the paper instead. This asks less than AreaMargins
  // whenever the printer leaves a margin of its own.
  ExpectLaidOut(0, 2, PaperMargins());
}

// Test names come from each case's name, so every name must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SheetLayoutTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// T-sections over the flanges' range (beff 40 to 500, hf 4 to 30), a shallow and a deep web, a small and a
// large moment or few and many bars, both codes, every sheet.
const std::vector<LayoutCase>& TeeSweep() {
  using C = Control;
  // Both vectors are static: the sweep is built on the first call and reused. names owns the
  // strings that each case's name points into.
  static std::vector<std::string> names;
  static std::vector<LayoutCase> cases;
  // A second call returns the first build rather than appending another 2 x 2 x 2 x 3 x 2 x 2 = 96
  // cases.
  if (!cases.empty()) return cases;
  struct Web {
    const char *bw, *h;
  };
  for (bool en : {false, true})
    for (bool capacity : {false, true})
      for (const Web& web : {Web{"20", "40"}, Web{"30", "80"}})
        for (const char* beff : {"40", "172", "500"})
          for (const char* hf : {"4", "30"})
            for (const char* load : capacity ? std::vector<const char*>{"2", "8"} : std::vector<const char*>{"30", "500"}) {
              // For example, "EN_capacity_bw30_h80_beff500_hf30_bars8".
              names.push_back(std::string(en ? "EN" : "B") + (capacity ? "_capacity" : "_design") + "_bw" + web.bw + "_h" +
                              web.h + "_beff" + beff + "_hf" + hf + (capacity ? "_bars" : "_M") + load);
              // Every sweep case asks for the shear and service sheets and may be refused as
              // beyond today's ranges. Its name is filled in below.
              cases.push_back({nullptr, en, capacity, true, true,
                               {{C::ComboPrzekroj, "teowy"}, {C::Szerokosc, web.bw}, {C::Wysokosc, web.h},
                                {C::E_beff, beff}, {C::E_hf, hf}, {capacity ? C::E_IloscPretow : C::Moment_Msd, load}},
                               true});
            }
  // Pointers are taken only after names stops growing. A reallocation during the pushes would move
  // the strings and change their c_str addresses.
  for (size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i].c_str();
  return cases;
}

INSTANTIATE_TEST_SUITE_P(TeeSweep, SheetLayoutTest, ::testing::ValuesIn(TeeSweep()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvante::testing
