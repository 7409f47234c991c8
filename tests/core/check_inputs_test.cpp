#include <gtest/gtest.h>

#include "text/errors.h"
#include "text/numtext.h"
#include "core/scoped_value.h"
#include "core/section_checks.h"
#include "materials/design_code.h"

namespace korvante {
namespace {

class CheckInputsTest : public ::testing::Test {
 protected:
  CheckInputsTest() {
    texts_ = StartCheckTexts();
    texts_.scinanie = texts_.sgu = true;
  }
  ScopedValue<char> separator_{DecimalSeparator, ','};
  ScopedValue<const DesignCode*> code_{ActiveCode, &PnEn1992};
  CheckTexts texts_;
};

TEST_F(CheckInputsTest, StartTextsGiveTheStartInputs) {
  EXPECT_EQ(texts_.ctgThetaMax, "2,0");
  const CheckInputs in = ReadCheckInputs(texts_);
  EXPECT_EQ(in.shear->VEd, 60);
  EXPECT_EQ(in.shear->ramiona, 2);
  EXPECT_EQ(in.shear->ctgThetaMax, 2.0);
  EXPECT_EQ(in.service->MEk, 36);
  EXPECT_EQ(in.service->MEqp, 28);
  EXPECT_EQ(in.service->phi, 2.0);
  EXPECT_EQ(in.service->ekspozycja, "XC1");
}

TEST_F(CheckInputsTest, OnlyWhatIsAskedForIsRead) {
  texts_.VEd = texts_.MEk = "x";
  texts_.scinanie = texts_.sgu = false;
  const CheckInputs none = ReadCheckInputs(texts_);
  EXPECT_FALSE(none.shear || none.service);
  // PN-B has no serviceability rules: its inputs are not read.
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnB03264);
  texts_.VEd = "60";
  texts_.scinanie = texts_.sgu = true;
  const CheckInputs pnb = ReadCheckInputs(texts_);
  EXPECT_TRUE(pnb.shear);
  EXPECT_FALSE(pnb.service);
}

TEST_F(CheckInputsTest, BadValuesNameTheFieldAndTheRange) {
  struct Row {
    const DesignCode* code;
    std::string CheckTexts::*field;
    const char* text;
    const char* message;
  };
  const Row rows[] = {
      {&PnEn1992, &CheckTexts::VEd, "-1", "VEd [kN]: \u201E-1\u201D poza zakresem \u2265 0"},
      {&PnEn1992, &CheckTexts::ramiona, "5", "ramiona: \u201E5\u201D poza zakresem (2, 3, 4 lub 6)"},
      {&PnEn1992, &CheckTexts::ramiona, "2,5", "ramiona: \u201E2,5\u201D nie jest liczb\u0105 ca\u0142kowit\u0105"},
      {&PnEn1992, &CheckTexts::ctgThetaMax, "2,6", "ctg \u03B8 max: \u201E2,6\u201D poza zakresem 1\u20132,5"},
      {&PnEn1992, &CheckTexts::ctgThetaMax, "0,9", "ctg \u03B8 max: \u201E0,9\u201D poza zakresem 1\u20132,5"},
      {&PnB03264, &CheckTexts::ctgThetaMax, "2,5", "ctg \u03B8 max: \u201E2,5\u201D poza zakresem 1\u20132"},
      {&PnEn1992, &CheckTexts::MEk, "-3", "MEk [kNm]: \u201E-3\u201D poza zakresem \u2265 0"},
      {&PnEn1992, &CheckTexts::MEqp, "40", "MEqp [kNm]: \u201E40\u201D wi\u0119kszy ni\u017C MEk (36)"},
      {&PnEn1992, &CheckTexts::phiPelzania, "6,5", "\u03C6 pe\u0142zania: \u201E6,5\u201D poza zakresem 0\u20136"},
      {&PnEn1992, &CheckTexts::ekspozycja, "XC5",
       "klasa ekspozycji: \u201EXC5\u201D nieznana (X0, XC1\u2013XC4, XD1\u2013XD3, XS1\u2013XS3)"},
  };
  for (const Row& row : rows) {
    const ScopedValue<const DesignCode*> code(ActiveCode, row.code);
    CheckTexts t = texts_;
    t.*row.field = row.text;
    try {
      ReadCheckInputs(t);
      ADD_FAILURE() << row.text << " accepted";
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
  // The ends of the ranges are allowed.
  texts_.ctgThetaMax = "2,5", texts_.phiPelzania = "0", texts_.MEqp = "36", texts_.ramiona = "6";
  EXPECT_NO_THROW(ReadCheckInputs(texts_));
}

// Table grades give fck, fyk and fywk; other names go back from the design strengths by the code's factors.
TEST_F(CheckInputsTest, SectionStrengthsFromTheTablesOrBack) {
  TSectionState s;
  s.fcd = 2.0f, s.fyd = 35.0f;  // kN/cm2
  struct Row {
    const DesignCode* code;
    const char* concrete;
    const char* steel;
    const char* stirrups;
    const char* fywd;
    double fck, fyk, fywk;
  };
  const Row rows[] = {
      {&PnB03264, "B37", "A-III", "A-0", "190", 30, 410, 220},
      {&PnB03264, "B99", "A-III", "X", "200", 20 * 1.5, 410, 200},
      {&PnEn1992, "C30/37", "B500SP", "B400A", "347.83", 30, 500, 400},
      {&PnEn1992, "C99", "X", "Y", "300", 20 * 1.4, 350 * 1.15, 300 * 1.15},
  };
  const ScopedValue<char> separator(DecimalSeparator, '.');
  for (const Row& row : rows) {
    SCOPED_TRACE(row.concrete);
    const ScopedValue<const DesignCode*> code(ActiveCode, row.code);
    s.ConcreteClass.Assign(row.concrete), s.SteelClass.Assign(row.steel);
    const CheckedSection c = SectionOfState(s, row.stirrups, row.fywd);
    EXPECT_DOUBLE_EQ(c.fcd, 20);
    EXPECT_DOUBLE_EQ(c.fck, row.fck);
    EXPECT_NEAR(c.fyk, row.fyk, 1e-9);
    EXPECT_NEAR(c.fywk, row.fywk, 1e-9);
  }
  EXPECT_THROW(SectionOfState(s, "B500SP", "abc"), ConversionError);
}

}  // namespace
}  // namespace korvante
