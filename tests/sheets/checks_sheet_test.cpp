// The check sheets: their titles and symbols under each code (no serviceability sheet under PN-B),
// the working with its numbers, the verdicts in both states, the stirrup legs and the record's
// warnings, on the fixture's 30 x 50 cm beam.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "materials/design_code.h"
#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

class ChecksSheetTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    S.ConcreteClass.Assign("C30/37");
    S.SteelClass.Assign("B500SP");
    section.b = 30, section.h = 50, section.d = 46.1, section.a2 = 3.9;
    section.As1 = 8.04, section.As2 = 4.02, section.fi1 = 1.6, section.gap1 = 4.6;
    section.cnom = 2.5, section.fiS = 0.6, section.fck = 30, section.fcd = 21.43, section.fyk = 500;
    section.fywd = 434.78, section.fywk = 500, section.concreteClass = "C30/37";
  }
  // The check sheets of the inputs' texts under `code`: shear at the origin, serviceability beside it.
  void Draw(const DesignCode& code, const CheckTexts& texts) {
    ActiveCode = &code;
    const CheckInputs in = ReadCheckInputs(texts, *ActiveCode);
    const SectionChecks checks = RunSectionChecks(section, in, *ActiveCode);
    const CheckSheetData data{section, in, checks, "B500SP"};
    if (checks.shear) DrawShearSheet(data, true, false, 0, 0);
    if (checks.service) DrawServiceSheet(data, true, false, 30, 0);
  }
  static CheckTexts Texts() {
    CheckTexts t = StartCheckTexts();
    t.scinanie = t.sgu = true;
    return t;
  }
  // The colour of the label that starts with `start`; 1 when there is none.
  Colour LabelColour(const std::string& start) const {
    for (const RecordedCall& c : screen.CallsOf(CallKind::TextOut))
      if (c.text.rfind(start, 0) == 0) return c.state.fontColour;
    return 1;
  }
  bool HasLabelStarting(const std::string& start) const { return LabelColour(start) != 1; }

  CheckedSection section;
};

// A T's check sheets name its web and flange and say what its flange leaves unchecked, under each code.
TEST_F(ChecksSheetTest, ATeeNamesItsFlangeAndWhatIsNotChecked) {
  for (const DesignCode* code : DesignCodes()) {
    section.beff = 0, section.hf = 0;
    screen.Clear();
    Draw(*code, Texts());
    EXPECT_FALSE(HasLabelStarting("Nie sprawdzono")) << code->calcName;
    section.beff = 120, section.hf = 10;
    screen.Clear();
    Draw(*code, Texts());
    // The code that gives beff no rule says the designer chose it.
    const std::string beff = code->sheet.flangeWidthNote ? "beff = 120 cm (beff przyj\u0119te przez projektanta)"
                                                         : "beff = 120 cm";
    EXPECT_TRUE(HasLabelStarting("h = 50 cm;  bw = 30 cm;  " + beff + ";  hf = 10 cm;  d = ")) << code->calcName;
    EXPECT_TRUE(HasLabelStarting("Nie sprawdzono: \u015Bcinania mi\u0119dzy \u015Brodnikiem a p\u00F3\u0142k\u0105"))
        << code->calcName;
  }
}

// A T keeps to the section's box by its flange as drawn (beff 120 broken off 15 cm beside the web, 60
// wide: the box's height governs), the web 15 cm right of the flange's edge: the flange's width above
// it, its depth left of it with the height a column further out, the web's width under the web.
TEST_F(ChecksSheetTest, ATeeKeepsToItsBoxByItsFlangeWithItsDimensions) {
  S.beff = 120, S.hf = 10;
  section.beff = 120, section.hf = 10;
  CheckTexts t = Texts();
  t.sgu = false;
  Draw(PnEn1992, t);
  EXPECT_FLOAT_EQ(Placement.Skala, 0.1f);
  const double k = Placement.Skala, x0 = Placement.X0, y0 = Placement.Y0, webL = x0 + 15 * k;
  const auto dimH = [](const std::string& text, double x1, double x2, double y) {
    return [=] { DrawDimensionH(text, kBlack, float(x1), float(x2), float(y), 0.1f, 0.25f, true, false); };
  };
  const auto dimV = [](const std::string& text, double x, double y1, double y2) {
    return [=] { DrawDimensionV(text, kBlack, float(x), float(y1), float(y2), 0.1f, 0.25f, true, false); };
  };
  EXPECT_TRUE(DrewInOrder(screen, {dimH("bw=30cm", webL, webL + 30 * k, y0 + 50 * k + 0.8),
                                   dimH("beff=120cm", x0, x0 + 60 * k, y0 - 0.5),
                                   dimV("hf=10cm", x0 - 0.8, y0, y0 + 10 * k), dimV("h=50cm", x0 - 1.5, y0, y0 + 50 * k)}));
}

TEST_F(ChecksSheetTest, TitleAndSymbolsOfEachCode) {
  struct Case {
    const DesignCode* code;
    const char* title;
    const char* resistances[3];
    bool serviceWorking;
  };
  const Case cases[] = {
      {&PnEn1992, "ŚCINANIE wg PN-EN 1992-1-1", {"VRd,c = ", "VEd = 60,00 ≤ VRd,max = ", "VRd,s = "}, true},
      {&PnB03264, "ŚCINANIE wg PN-B-03264", {"VRd1 = ", "VSd = 60,00 ≤ VRd2 = ", "VRd3 = "}, false},
  };
  for (const Case& c : cases) {
    screen.Clear();
    Draw(*c.code, Texts());
    const std::vector<std::string> texts = LabelTexts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end()) << c.title;
    for (const char* r : c.resistances) EXPECT_TRUE(HasLabelStarting(r)) << c.title << ": " << r;
    EXPECT_EQ(HasLabelStarting("wk = "), c.serviceWorking) << c.title;
    EXPECT_EQ(HasLabelStarting("SGU wg PN-EN 1992-1-1"), c.serviceWorking) << c.title;
  }
}

// The concrete's own resistance worked out as a checker writes it, on the 30 x 50 beam with
// As1 = 8,04 cm2, d = 46,1 cm, fck = 30 MPa: PN-EN k = 1 + sqrt(200/461) = 1,659, rho = 0,0058,
// [0,18/1,4 * 1,659 * (100 * 0,0058 * 30)^(1/3)] * 300 * 461 / 1000 = 76,49 kN; PN-B k = 1,6 - 0,461 =
// 1,139, fctd = round(0,21 * 30^(2/3), 1) / 1,5 = 1,33, 0,35 * 1,139 * 1,33 * (1,2 + 40 * 0,0058) *
// 300 * 461 / 1000 = 105,31 kN, with no clause.
TEST_F(ChecksSheetTest, ConcreteResistanceWithItsNumbersAndClause) {
  const struct {
    const DesignCode* code;
    std::vector<std::string> lines;
  } cases[] = {
      {&PnEn1992,
       {"k = 1 + √(200/d) = 1 + √(200/461) = 1,659 ≤ 2,0 (6.2.2(1))",
        "VRd,c = [0,18/1,4·1,659·(100·0,0058·30)^(1/3)]·300·461/1000 = 76,49 kN (6.2.2(1))",
        "VEd = 60,00 ≤ VRd,c = 76,49 kN → zbrojenie minimalne"}},
      {&PnB03264,
       {"k = 1,6 − d = 1,6 − 0,461 = 1,139 ≥ 1,0",
        "VRd1 = 0,35·k·fctd·(1,2 + 40·ρL)·b·d = 0,35·1,139·1,33·(1,2 + 40·0,0058)·300·461/1000 = 105,31 kN",
        "VSd = 60,00 ≤ VRd1 = 105,31 kN → zbrojenie minimalne"}},
  };
  for (const auto& c : cases) {
    screen.Clear();
    Draw(*c.code, Texts());
    const std::vector<std::string> texts = LabelTexts(screen);
    for (const std::string& line : c.lines)
      EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << c.code->listName << ": " << line;
  }
}

TEST_F(ChecksSheetTest, VerdictsBlackWhenMetRedWhenNot) {
  Draw(PnEn1992, Texts());
  EXPECT_EQ(LabelColour("Warunek nośności na ścinanie – spełniony"), kBlack);
  EXPECT_EQ(LabelColour("σs,k = "), kBlack);
  EXPECT_TRUE(HasLabelStarting("przyjęto s = "));

  // 900 kN crushes the struts of this beam; MEqp 150 kNm opens cracks wider than XC1 allows.
  CheckTexts failing = Texts();
  failing.VEd = "900", failing.MEk = "160", failing.MEqp = "150";
  screen.Clear();
  Draw(PnEn1992, failing);
  EXPECT_EQ(LabelColour("Warunek nośności na ścinanie – niespełniony"), kRed);
  EXPECT_EQ(LabelColour("przekrój za mały na ścinanie"), kRed);
  EXPECT_FALSE(HasLabelStarting("przyjęto s = "));
  const std::vector<std::string> texts = LabelTexts(screen);
  const auto wk = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
    return t.rfind("wk = ", 0) == 0 && t.find("wmax") != std::string::npos;
  });
  ASSERT_NE(wk, texts.end());
  EXPECT_NE(wk->find("– niespełniony"), std::string::npos) << *wk;
  EXPECT_EQ(LabelColour(*wk), kRed);
}

// 4 bars of 16 in a row, centres 3,9, 11,3, 18,7 and 26,1 cm from the left face, inside a stirrup
// from 3,1 to 26,9 cm: 4 legs put the inner two, evenly at 11,03 and 18,97 cm, at the nearest
// bars; 6 legs have more inner legs than inner bars and stand evenly, 4,76 cm apart.
TEST_F(ChecksSheetTest, InnerStirrupLegsStandAtTheBarsWhereTheyAreEnough) {
  S.sMin1 = 2.0f, S.gap1 = 5.8f, S.rows1 = 1;
  const struct {
    const char* legs;
    std::vector<double> at;
  } cases[] = {{"4", {11.3, 18.7}}, {"6", {7.86, 12.62, 17.38, 22.14}}};
  for (const auto& c : cases) {
    screen.Clear();
    CheckTexts t = Texts();
    t.sgu = false, t.ramiona = c.legs;
    Draw(PnEn1992, t);
    std::vector<int> legs;
    for (const RecordedLine& l : screen.RecordedLines())
      if (l.colour == 0x646464u && l.x1 == l.x2 && std::abs(l.y2 - l.y1) > 100) legs.push_back(l.x1);
    for (double at : c.at) {
      const int x = SheetToScreenX(Placement.X0 + at * Placement.Skala);
      EXPECT_NE(std::find_if(legs.begin(), legs.end(), [x](int leg) { return std::abs(leg - x) <= 1; }), legs.end())
          << c.legs << " legs: none at " << at << " cm";
    }
  }
}

// A warning of the check's record stands in red under the header, above the drawn section.
TEST_F(ChecksSheetTest, WarningsOfTheRecordInRedUnderTheHeader) {
  ActiveCode = &PnEn1992;
  CheckTexts t = Texts();
  t.sgu = false;
  const CheckInputs in = ReadCheckInputs(t, *ActiveCode);
  SectionChecks checks = RunSectionChecks(section, in, *ActiveCode);
  const std::string warning = "fywd = 600,00 MPa wpisane ręcznie (z tabeli 434,78 MPa)";
  checks.shear->warnings = {warning};
  DrawShearSheet({section, in, checks, "B500SP"}, true, false, 0, 0);
  EXPECT_EQ(LabelColour(warning), kRed);
  for (const RecordedCall& c : screen.CallsOf(CallKind::TextOut)) {
    EXPECT_TRUE(c.text != warning || c.y1 < SheetToScreenY(-Placement.Y0)) << "the warning under the section";
  }
}

TEST_F(ChecksSheetTest, SlabWithoutShearReinforcementAndUncrackedSection) {
  section.b = 100, section.h = 20, section.d = 16.4;
  S.b = 100, S.h = 20;
  CheckTexts t = Texts();
  t.VEd = "40", t.MEk = "5", t.MEqp = "3";
  Draw(PnEn1992, t);
  EXPECT_TRUE(HasLabelStarting("płyta – zbrojenie na ścinanie niewymagane"));
  EXPECT_FALSE(HasLabelStarting("przyjęto s = "));
  const std::vector<std::string> texts = LabelTexts(screen);
  EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                         [](const std::string& s) { return s.find("bez rys, wk = 0") != std::string::npos; }),
            texts.end());
  // The section is drawn within its box of 7 x 5 cm whatever its width, and without a stirrup.
  EXPECT_FLOAT_EQ(Placement.Skala, 0.07f);
  screen.Clear();
  t.sgu = false;
  Draw(PnEn1992, t);
  const std::vector<RecordedLine> lines = screen.RecordedLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const RecordedLine& l) { return l.colour == 0x646464u; }), 0);
}

// The assumptions end with the partial factors behind the strengths, each code's own, and, where
// a slab is drawn without a stirrup, the place of its bars.
TEST_F(ChecksSheetTest, AssumptionsStateThePartialFactorsAndASlabsBars) {
  const struct {
    const DesignCode* code;
    const char* factors;
  } codes[] = {{&PnEn1992, "fcd = fck/γc, γc = 1,4"}, {&PnB03264, "fcd, fyd i fywd z tablic normy: γc = 1,5"}};
  const char* const slabBars = "pręty płyty w obrysie strzemion";
  for (const auto& c : codes) {
    for (const bool slab : {false, true}) {
      SCOPED_TRACE(std::string(c.factors) + (slab ? ", slab" : ", beam"));
      section.b = slab ? 100 : 30, section.h = slab ? 20 : 50, section.d = slab ? 16.4 : 46.1;
      S.b = float(section.b), S.h = float(section.h);
      CheckTexts t = Texts();
      t.VEd = "40";
      screen.Clear();
      Draw(*c.code, t);
      EXPECT_TRUE(HasLabelStarting(c.factors));
      EXPECT_EQ(HasLabelStarting(slabBars), slab);
    }
  }
}

}  // namespace
}  // namespace korvante::testing
