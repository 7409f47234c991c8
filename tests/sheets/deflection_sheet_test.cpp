// The deflection sheet on the worked beam (b 30, h 50, d 45 cm, 3Ø20, no top bars, C30/37, leff 6 m,
// MEqp = MEk = 80 kNm): the working with its clauses, the verdicts in both states, the beam drawn with
// its deflected line, the climate's lines and the assumptions that depend on the inputs.
#include <algorithm>
#include <string>
#include <vector>

#include "core/bar_area.h"
#include "core/deflection.h"
#include "materials/design_code.h"
#include "sheets/section_frame.h"
#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

class DeflectionSheetTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    ActiveCode = &PnEn1992;
    S.ConcreteClass.Assign("C30/37");
    S.SteelClass.Assign("B500SP");
    S.d = 45, S.n1 = 3, S.fi1 = 2;
    section.b = 30, section.h = 50, section.d = 45, section.a2 = 4;
    section.As1 = section.As1_sheet = 3 * BarArea(2);
    section.fi1 = 2, section.gap1 = 5, section.cnom = 2.5, section.fiS = 0.6;
    section.fck = 30, section.fcd = 21.43, section.fyk = 500, section.concreteClass = "C30/37";
    in.leff = 6, in.alphaK = 5.0 / 48, in.epsCs = 0.40, in.phi = 2.5, in.MEqp = in.MEk = 80;
  }
  void TearDown() override {
    ResetActiveCode();
    SheetTest::TearDown();
  }
  void Draw() {
    screen.Clear();
    CheckInputs inputs;
    inputs.deflection = in;
    SectionChecks checks;
    checks.deflection = CheckDeflection(section, in, *ActiveCode);
    DrawDeflectionSheet({section, inputs, checks, "B500SP"}, true, false, 0, 0);
  }
  // The colour of the first label that starts with `start`; 1 when there is none.
  Colour LabelColour(const std::string& start) const {
    for (const RecordedCall& c : screen.CallsOf(CallKind::TextOut))
      if (c.text.rfind(start, 0) == 0) return c.state.fontColour;
    return 1;
  }
  bool Has(const std::string& start) const { return LabelColour(start) != 1; }
  std::string Starting(const std::string& start) const {
    for (const std::string& t : LabelTexts(screen))
      if (t.rfind(start, 0) == 0) return t;
    return "";
  }
  // Whether the sheet's text holds `part`, in one label or across a long line's break.
  bool Writes(const std::string& part) const {
    std::string all;
    for (const std::string& t : LabelTexts(screen)) all += t;
    return all.find(part) != std::string::npos;
  }

  CheckedSection section;
  DeflectionInput in;
};

TEST_F(DeflectionSheetTest, TitleWorkingAndVerdictOfTheWorkedBeam) {
  Draw();
  EXPECT_TRUE(Has("UGIĘCIE wg PN-EN 1992-1-1"));
  EXPECT_TRUE(Has("leff = 6,00 m, belka swobodnie podparta (K = 1,0)"));
  // The program's Ecm = 32,84 GPa and fctm = 2,896 MPa against the hand's 33 and 2,9: zeta 0,898, not 0,897.
  EXPECT_TRUE(Has("ζ = 1 − β·(Mcr/Mmax)² = 1 − 0,5·(36,21/80,00)² = 0,898 (7.4.3(3), (7.19))"));
  EXPECT_EQ(LabelColour("a = aload + acs = 19,2 ≤ leff/250 = 24,0 mm (7.4.1(4), (5)) – spełniony"), kBlack);
  EXPECT_EQ(LabelColour("UGIĘCIE – spełnione"), kBlack);
  // 100 * 6 / 45 = 13,33 is within this lightly reinforced beam's limit: the ratio says so, the deflection decides.
  EXPECT_TRUE(Has("l/d = 100·leff/d = 100·6,00/45,00 = 13,33 ≤ "));
  EXPECT_TRUE(Has("obliczanie ugięcia niewymagane (7.4.2(2))"));
}

TEST_F(DeflectionSheetTest, AFailedDeflectionAndRatioInRed) {
  in.leff = 12, in.MEqp = in.MEk = 150, in.limit = 500;
  in.scheme = SpanScheme::EndSpan;
  Draw();
  EXPECT_EQ(LabelColour("a = aload + acs = "), kRed);
  EXPECT_EQ(LabelColour("l/d = 100·leff/d"), kRed);
  EXPECT_FALSE(Has("obliczanie ugięcia niewymagane"));
  EXPECT_EQ(LabelColour("UGIĘCIE – niespełnione"), kRed);
  // Partitions over a 12 m span bring 7/leff; the end span's alpha_k and leff/500 are stated as assumed.
  EXPECT_TRUE(Writes("= 1,000;  7/leff = 0,583 (7.4.2(2), (7.17))"));
  EXPECT_TRUE(Writes("αk bez momentów podporowych (przęsło ciągłe: po stronie bezpiecznej);"));
  EXPECT_TRUE(Writes("leff/500: całe ugięcie, nie tylko przyrost po wykonaniu ścianek;"));
}

TEST_F(DeflectionSheetTest, ClimateLinesOnlyWhereTheClimateGivesPhiAndShrinkage) {
  Draw();
  EXPECT_FALSE(Has("Z warunków: "));
  in.climate = ClimateInput{30, 50, 28, CementClass::N, 150};
  Draw();
  EXPECT_TRUE(Has("Z warunków: RH = 50 %, t0 = 28 dni, cement N, h0 = 2·Ac/u = "));
  EXPECT_TRUE(Writes(" = 2,473 → 2,47"));
  EXPECT_TRUE(Writes(" = 0,4961 → 0,496 ‰"));
  EXPECT_TRUE(Writes("φ i εcs z warunków: 20 °C, t = ∞"));
}

// The beam between its supports with the deflected line below it, grey where it holds and red where not.
TEST_F(DeflectionSheetTest, BeamAndDeflectedLineColouredByTheVerdict) {
  const auto deflectedLines = [this](Colour colour) {
    size_t n = 0;
    for (const RecordedLine& l : screen.RecordedLines()) n += l.colour == colour;
    return n;
  };
  Draw();
  const size_t grey = deflectedLines(sheets::kDarkGrey);
  EXPECT_GE(grey, 32u);
  EXPECT_TRUE(Has("a = 19,"));
  in.MEqp = in.MEk = 200;
  Draw();
  EXPECT_GE(deflectedLines(kRed), 32u);
}

}  // namespace
}  // namespace korvante::testing
