/*
 * Tests ReadCheckInputs and SectionOfState under the active design code. ReadCheckInputs turns the
 * shear and serviceability texts into CheckInputs, or throws a ConversionError that names the
 * field and its range. SectionOfState maps a section's design strengths back to characteristic
 * values, from the class tables or by the code's factors, with a warning for each typed value. The
 * fixture starts from StartCheckTexts with both checks on, a comma separator and PN-EN.
 */
#include <gtest/gtest.h>

#include "text/errors.h"
#include "text/numtext.h"
#include "core/scoped_value.h"
#include "core/section_checks.h"
#include "materials/design_code.h"

namespace korvante {
namespace {

// The two ScopedValue members set the decimal separator and the active code for each test's life;
// tests that need other settings nest their own.
class CheckInputsTest : public ::testing::Test {
 protected:
  CheckInputsTest() {
    texts_ = StartCheckTexts();
    // Both checks are on, so every field of the start texts is read.
    texts_.scinanie = texts_.sgu = true;
  }
  ScopedValue<char> separator_{DecimalSeparator, ','};
  ScopedValue<const DesignCode*> code_{ActiveCode, &PnEn1992};
  CheckTexts texts_;
};

TEST_F(CheckInputsTest, StartTextsGiveTheStartInputs) {
  EXPECT_EQ(texts_.ctgThetaMax, "2,0");
  // The start texts parse to VEd 60, MEk 36, MEqp 28, phi 2.0 and exposure XC1 under PN-EN.
  const CheckInputs in = ReadCheckInputs(texts_, *ActiveCode);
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
  // With both checks off, the "x" texts are never parsed, so nothing throws and neither optional
  // is set.
  const CheckInputs none = ReadCheckInputs(texts_, *ActiveCode);
  EXPECT_FALSE(none.shear || none.service);
  // PN-B has no serviceability rules: its inputs are not read.
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnB03264);
  texts_.VEd = "60";
  texts_.scinanie = texts_.sgu = true;
  // Under PN-B, shear is still read, but service stays empty although sgu asks for it.
  const CheckInputs pnb = ReadCheckInputs(texts_, *ActiveCode);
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
  // Each row breaks one field. Ranges can differ by code: ctg θ max accepts 2,5 under PN-EN but
  // stops at 2 under PN-B. MEqp is also checked against MEk's 36.
  const Row rows[] = {
      {&PnEn1992, &CheckTexts::VEd, "-1", "VEd [kN]: \u201E-1\u201D poza zakresem 0\u2013100000"},
      {&PnB03264, &CheckTexts::VEd, "100000,5", "VEd [kN]: \u201E100000,5\u201D poza zakresem 0\u2013100000"},
      {&PnEn1992, &CheckTexts::MEk, "1e9", "MEk [kNm]: \u201E1e9\u201D poza zakresem 0\u2013100000"},
      {&PnEn1992, &CheckTexts::MEqp, "200000", "MEqp [kNm]: \u201E200000\u201D poza zakresem 0\u2013100000"},
      {&PnEn1992, &CheckTexts::ramiona, "5", "ramiona: \u201E5\u201D poza zakresem (2, 3, 4 lub 6)"},
      {&PnEn1992, &CheckTexts::ramiona, "2,5", "ramiona: \u201E2,5\u201D nie jest liczb\u0105 ca\u0142kowit\u0105"},
      {&PnEn1992, &CheckTexts::ctgThetaMax, "2,6", "ctg \u03B8 max: \u201E2,6\u201D poza zakresem 1\u20132,5"},
      {&PnEn1992, &CheckTexts::ctgThetaMax, "0,9", "ctg \u03B8 max: \u201E0,9\u201D poza zakresem 1\u20132,5"},
      {&PnB03264, &CheckTexts::ctgThetaMax, "2,5", "ctg \u03B8 max: \u201E2,5\u201D poza zakresem 1\u20132"},
      {&PnEn1992, &CheckTexts::MEk, "-3", "MEk [kNm]: \u201E-3\u201D poza zakresem 0\u2013100000"},
      {&PnEn1992, &CheckTexts::MEqp, "40", "MEqp [kNm]: \u201E40\u201D wi\u0119kszy ni\u017C MEk (36)"},
      {&PnEn1992, &CheckTexts::phiPelzania, "6,5", "\u03C6 pe\u0142zania: \u201E6,5\u201D poza zakresem 0\u20136"},
      {&PnEn1992, &CheckTexts::ekspozycja, "XC5",
       "klasa ekspozycji: \u201EXC5\u201D nieznana (X0, XC1\u2013XC4, XD1\u2013XD3, XS1\u2013XS3)"},
  };
  for (const Row& row : rows) {
    const ScopedValue<const DesignCode*> code(ActiveCode, row.code);
    // Each row takes a fresh copy of the start texts, so only the one field written through the
    // member pointer is bad.
    CheckTexts t = texts_;
    t.*row.field = row.text;
    try {
      ReadCheckInputs(t, *ActiveCode);
      ADD_FAILURE() << row.text << " accepted";
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
  // The ends of the ranges are allowed.
  texts_.ctgThetaMax = "2,5", texts_.phiPelzania = "0", texts_.MEqp = "36", texts_.ramiona = "6";
  // VEd at 100000 and MEqp equal to MEk both pass; these texts change the fixture's own set under
  // PN-EN.
  texts_.VEd = "100000";
  EXPECT_NO_THROW(ReadCheckInputs(texts_, *ActiveCode));
}

// Table grades at their tables' design strengths give fck, fyk and fywk; a typed design strength or
// a name in no table goes back by the code's factors (PN-EN 1.4, 1.15, 1.15; PN-B 1.5, -, 1.0),
// with a line each saying so.
TEST_F(CheckInputsTest, SectionStrengthsFromTheTablesOrBack) {
  // One state serves every row; each row overwrites the two class names and the two design
  // strengths.
  TSectionState s;
  struct Row {
    const DesignCode* code;
    const char* concrete;
    const char* steel;
    const char* stirrups;
    float fcd, fyd;  // kN/cm2
    const char* fywd;
    double fck, fyk, fywk;
    std::vector<std::string> warnings;
  };
  // fcd and fyd are in kN/cm2, so 2.0 is 20 MPa. In the second row, B99 is in no table, giving fck
  // = 20 x 1.5 = 30, and X with fywd 200 gives fywk = 200 x 1.0. The fifth row goes back by 1.4
  // and 1.15.
  const Row rows[] = {
      {&PnB03264, "B37", "A-III", "A-0", 2.0f, 35.0f, "190", 30, 410, 220, {}},
      {&PnB03264, "B99", "A-III", "X", 2.0f, 35.0f, "200", 20 * 1.5, 410, 200,
       {"fcd = 20.00 MPa wpisane r\u0119cznie (\u201EB99\u201D nie ma w tabeli)",
        "fywd = 200.00 MPa wpisane r\u0119cznie (\u201EX\u201D nie ma w tabeli)"}},
      {&PnB03264, "B37", "A-III", "A-0", 2.0f, 35.0f, "250", 30, 410, 250,
       {"fywd = 250.00 MPa wpisane r\u0119cznie (z tabeli 190.00 MPa)"}},
      {&PnEn1992, "C30/37", "B500SP", "B400A", 2.143f, 43.478f, "347.83", 30, 500, 400, {}},
      {&PnEn1992, "C99", "X", "Y", 2.0f, 35.0f, "300", 20 * 1.4, 350 * 1.15, 300 * 1.15,
       {"fcd = 20.00 MPa wpisane r\u0119cznie (\u201EC99\u201D nie ma w tabeli)",
        "fyd = 350.00 MPa wpisane r\u0119cznie (\u201EX\u201D nie ma w tabeli)",
        "fywd = 300.00 MPa wpisane r\u0119cznie (\u201EY\u201D nie ma w tabeli)"}},
      // 21.43 and 434.78 within 0.005 MPa are the tables'; 600 is typed: fywk = 1.15 * 600 = 690.
      {&PnEn1992, "C30/37", "B500SP", "B500SP", 2.1434f, 43.478f, "600", 30, 500, 690,
       {"fywd = 600.00 MPa wpisane r\u0119cznie (z tabeli 434.78 MPa)"}},
      {&PnEn1992, "C30/37", "B500SP", "B500SP", 2.0f, 40.0f, "434.78", 28, 460, 500,
       {"fcd = 20.00 MPa wpisane r\u0119cznie (z tabeli 21.43 MPa)",
        "fyd = 400.00 MPa wpisane r\u0119cznie (z tabeli 434.78 MPa)"}},
  };
  // Points are used here, because the fywd texts are written with one.
  const ScopedValue<char> separator(DecimalSeparator, '.');
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.concrete) + " " + row.fywd);
    const ScopedValue<const DesignCode*> code(ActiveCode, row.code);
    s.ConcreteClass.Assign(row.concrete), s.SteelClass.Assign(row.steel);
    s.fcd = row.fcd, s.fyd = row.fyd;
    const CheckedSection c = SectionOfState(s, row.stirrups, row.fywd, *ActiveCode);
    EXPECT_NEAR(c.fck, row.fck, 1e-5);
    EXPECT_NEAR(c.fyk, row.fyk, 1e-4);
    EXPECT_NEAR(c.fywk, row.fywk, 1e-9);
    EXPECT_EQ(c.warnings, row.warnings);
    // fcdTyped holds just when the first warning concerns fcd, that is, when the concrete's
    // strength left its table.
    EXPECT_EQ(c.fcdTyped, row.warnings.size() > 0 && row.warnings[0].rfind("fcd", 0) == 0);
  }
  // A fywd text that is no number throws.
  EXPECT_THROW(SectionOfState(s, "B500SP", "abc", *ActiveCode), ConversionError);
}

// A typed fcd under PN-B: fck = 1.5 * 22 = 33, fctd = round(0.21 * 33^(2/3), 1) / 1.5 = 2.2 / 1.5, not B37's 1.33;
// the checks carry the section's warnings.
TEST_F(CheckInputsTest, ATypedConcreteStrengthLeavesTheClassTables) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnB03264);
  const ScopedValue<char> separator(DecimalSeparator, '.');
  TSectionState s;
  s.b = 30, s.h = 50, s.d = 46, s.n1 = 4, s.fi1 = 1.6f, s.fiS = 0.6f, s.fcd = 2.2f, s.fyd = 35.0f;
  s.ConcreteClass.Assign("B37"), s.SteelClass.Assign("A-III");
  const CheckedSection c = SectionOfState(s, "A-0", "190", *ActiveCode);
  // A default ShearInput is enough; only fctd and the warnings are checked.
  const ShearCheck r = CheckShear(c, ShearInput{}, *ActiveCode);
  EXPECT_NEAR(*r.fctd, 2.2 / 1.5, 1e-12);
  // The section's one warning, about the typed fcd, is carried over unchanged.
  EXPECT_EQ(r.warnings, c.warnings);
  EXPECT_EQ(r.warnings.size(), 1u);
}

}  // namespace
}  // namespace korvante
