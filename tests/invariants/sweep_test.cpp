// The invariants over the input space, through the real preview cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "cycle/ZoomAll.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "tests/invariants/invariants.h"
#include "tests/invariants/sweep_space.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante::testing {
namespace {

#ifdef KORVANTE_SHORT_SWEEP
constexpr uint64_t kDesignCases = 2400, kCapacityCases = 1200;
#else
constexpr uint64_t kDesignCases = 40000, kCapacityCases = 20000;
#endif

constexpr int kPreviewW = 1600, kPreviewH = 1000;

class InvariantSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSectionState();
    ResetDrawingState();
    DecimalSeparator = ',';
    ResetGlyphTables();
    LoadStrokeFonts();
    window.SetPreviewSize(kPreviewW, kPreviewH);
    Window = &window;
    Bufor = &preview;
    Printer = nullptr;
  }
  void TearDown() override {
    Window = nullptr;
    Bufor = nullptr;
    ResetGlyphTables();
    ResetDrawingState();
  }

  void Sweep(Task task, uint64_t cases, uint64_t seed, const DesignCode& code = PnB03264) {
    const SweepSpace space = SweepSpace::Listed(code);
    Sampler sampler(seed);
    for (uint64_t i = 0; i < cases; ++i) RunCase(sampler.Case(task, space, i));
    EXPECT_GE(cases, sampler.LongestDimension()) << "a dimension was not covered";
    EXPECT_TRUE(findings.Empty()) << findings.Summary();
    // Narrow sections and large moments on low ones end in layout errors; many cases must not.
    EXPECT_GT(cases - layoutErrors, cases / 4) << "the sweep is mostly layout errors";
  }

  void RunCase(const SweepCase& c) {
    ApplyCase(c, window);
    FitZoomAllBox(kPreviewW - 5, kPreviewH - 5);
    preview.Clear();
    const std::string where = c.Describe();
    try {
      Recalculate(true, false);
    } catch (const LayoutError& e) {
      ++layoutErrors;
      if (!LayoutErrorJustified(StateAtLayoutError()))
        findings.Add("layout error without cause", where + " " + e.what());
      return;
    } catch (const std::exception& e) {
      findings.Add(std::string("cycle failed: ") + typeid(e).name(), where + " " + e.what());
      return;
    }
    const TSectionState general = S;
    const bool warning = WarningDrawn(preview);
    const SectionInputs in = ReadSectionInputs(*Window);
    S = CalculateSimplified(in);
    const TSectionState simplified = S;

    CheckFinite(simplified, where + " [simplified]", findings);
    CheckFinite(general, where + " [general]", findings);
    CheckArrangement(simplified, where, findings);
    if (general.n1 != simplified.n1 || general.n2 != simplified.n2 || general.d != simplified.d ||
        general.a2 != simplified.a2)
      findings.Add("general pass changed the bar layout", where);
    CheckSimplified(simplified, c.task, warning, where, findings);
    CheckGeneral(general, where, findings);
    CheckDrawing(preview, Bounds(simplified, general), simplified, general, where, findings);
    CheckSectionChecks(c, simplified, where);
  }

  // Both checks on the laid-out section; the service check again at MEqp = MEk.
  void CheckSectionChecks(const SweepCase& c, const TSectionState& simplified, const std::string& where) {
    try {
      CheckTexts texts = c.Checks();
      const CheckInputs in = ReadCheckInputs(texts, *ActiveCode);
      const CheckedSection section = SectionOfState(simplified, window.Text(Control::ComboStalStrzemiona),
                                                    window.Text(Control::Wyt_StalStrzemiona), *ActiveCode);
      const SectionChecks r = RunSectionChecks(section, in, *ActiveCode);
      CheckShearResult(*r.shear, where, findings);
      if (!r.service) return;
      texts.MEqp = texts.MEk;
      const SectionChecks more = RunSectionChecks(section, ReadCheckInputs(texts, *ActiveCode), *ActiveCode);
      CheckServiceResult(*r.service, *more.service, where, findings);
    } catch (const std::exception& e) {
      findings.Add(std::string("checks failed: ") + typeid(e).name(), where + " " + e.what());
    }
  }

  // Two bars of each side must fit side by side inside the stirrups, and the rows of both sides
  // one above the other with the minimum clear spacing between them.
  // The record of the methods as far as they got on the window's inputs before a layout error; rows
  // not yet laid out stay 0 and are judged as the minimum.
  static SectionResult StateAtLayoutError() {
    const SectionInputs in = ReadSectionInputs(*Window);
    SectionResult s;
    try {
      CalculateSimplifiedInto(in, s);
      CalculateGeneralInto(in, s);
    } catch (const LayoutError&) {
    }
    return s;
  }

  static bool LayoutErrorJustified(const SectionResult& s) {
    if (CompressionBarsShortOfYield(s)) return true;
    const double width = double(s.b) - 2.0 * s.cnom - 2.0 * s.fiS;
    const double height = double(s.h) - 2.0 * s.cnom - 2.0 * s.fiS;
    auto fits = [width](double fi, double s) { return width - fi >= fi + s; };
    if (!fits(s.fi1, s.sMin1) || !fits(s.fi2, s.sMin2)) return true;
    const double pitch1 = double(s.fi1) + s.sMin1, pitch2 = double(s.fi2) + s.sMin2;
    const double perRow2 = std::floor((width - s.fi2) / pitch2) + 1;
    const double rows2 = perRow2 >= 2 ? std::ceil(std::max(s.n2, 2) / perRow2) : 1;
    const double needed = (std::max(s.rows1, 1) - 1) * pitch1 + s.fi1 + std::max(s.sMin1, s.sMin2) +
                          (rows2 - 1) * pitch2 + s.fi2;
    return needed > height;
  }

  // Compression bars in use that do not reach fyd by the rule of the active code and pass.
  static bool CompressionBarsShortOfYield(const SectionResult& s) {
    const CompressionYieldRule& rule = s.SimplifiedPass ? ActiveCode->simplifiedYield : ActiveCode->generalYield;
    return !s.SingleReinforced && !rule.reached(s.xeff, s.a2, s.fyd);
  }

  // The sheet plane around both sheets, widened by the drawn section's size at the user's scale and by
  // the force and moment arrows, whose lengths are 0.0001 cm per kNcm on either sheet.
  static DeviceBox Bounds(const TSectionState& simplified, const TSectionState& general) {
    double moment = 0;
    for (const TSectionState* s : {&simplified, &general}) {
      // dM is drawn, and written, only with compression reinforcement.
      const float dM = s->SingleReinforced ? 0 : s->dM;
      for (float m : {s->Msd, s->Mc, dM, s->MrdC, s->MrdY})
        moment = std::max(moment, std::fabs(double(m)));
    }
    const double margin =
        10 + 3.0 * Placement.Skala * std::max(simplified.h, simplified.b) + 0.0001 * moment;
    return {SheetToScreenX(-margin), SheetToScreenY(margin),
            SheetToScreenX(2 * SheetW + 2 + margin), SheetToScreenY(-(SheetH + margin))};
  }

  TextWindow window;
  RecordingCanvas preview;
  Findings findings;
  uint64_t layoutErrors = 0;
};

TEST_F(InvariantSweep, DesignTask) { Sweep(Task::Design, kDesignCases, 1); }

TEST_F(InvariantSweep, CapacityTask) { Sweep(Task::Capacity, kCapacityCases, 2); }

TEST_F(InvariantSweep, DesignTaskPnEn) { Sweep(Task::Design, kDesignCases / 2, 3, PnEn1992); }

TEST_F(InvariantSweep, CapacityTaskPnEn) { Sweep(Task::Capacity, kCapacityCases / 2, 4, PnEn1992); }

}  // namespace
}  // namespace korvante::testing
