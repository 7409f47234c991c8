#include <gtest/gtest.h>

#include <optional>

#include "core/numeric.h"
#include "core/scoped_value.h"
#include "core/section_checks.h"
#include "optional_near.h"
#include "materials/design_code.h"

namespace korvante {
namespace {

// b = 20, h = 44.5, cnom 2.5, stirrups 10 mm, 2 bars 20 mm: d = 44.5 - 2.5 - 1 - 1 = 40;
// C20/25 (fck 20, fcd 14.29), B500SP stirrups (fywd 434.78, fywk 500).
CheckedSection EnBeam() {
  CheckedSection s;
  s.b = 20, s.h = 44.5, s.d = 40, s.a2 = 4.5;
  s.As1 = 2 * BarArea(2), s.As2 = 2 * BarArea(1.2);
  s.fi1 = 2, s.gap1 = 10, s.cnom = 2.5, s.fiS = 1;
  s.fck = 20, s.fcd = 14.29, s.fyk = 500, s.fywd = 434.78, s.fywk = 500;
  s.concreteClass = "C20/25";
  return s;
}

// The same bars in B20 (fck 16, fcd 10.6, fctd 0.87) with A-0 stirrups (fywd 190, fywk 220).
CheckedSection PnBBeam(double h, double d) {
  CheckedSection s = EnBeam();
  s.h = h, s.d = d;
  s.fck = 16, s.fcd = 10.6, s.fywd = 190, s.fywk = 220;
  s.concreteClass = "B20";
  return s;
}

ShearInput Shear(double VEd, int legs = 2, double ctgMax = 2.0) { return {VEd, legs, ctgMax}; }

// The EN beam: z = 36, nu = 0.6 (1 - 20/250) = 0.552, b z nu fcd / 10 = 567.94 kN.
// k = 1 + sqrt(20/40) = 1.7071, rho = 6.2832 / 800 = 0.007854, (100 rho fck)^(1/3) = 2.5037,
// VRd,c = 0.12857 * 1.7071 * 2.5037 * 800 / 10 = 43.97 kN (vmin = 0.3491 does not govern).
// Asw = 1.5708; Asw z fywd / 10 = 2458.6 kN cm per unit of cot theta;
// rho_w,min = 0.08 sqrt(20) / 500 = 0.0007155, Asw / (rho_w,min b) = 109.8, 0.75 d = 30: s_max = 30.
struct EnShearRow {
  const char* what;
  double VEd, fiS;
  std::optional<double> cot, s_req, s, VRd_s;
  double VRd_max;
  bool ok;
  // z cot / 2 and 0.5 VEd cot where stirrups carry VEd; d and VEd d / z where the concrete does.
  std::optional<double> a_l, delta_Ftd;
};

TEST(ShearCheckTest, EnBeamTable) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  const EnShearRow rows[] = {
      // c = 567.94 / 250 = 2.2718: cot = (2.2718 + sqrt(2.2718^2 - 4)) / 2 = 1.6746 < 2, VRd,max = VEd;
      // s_req = 2458.6 * 1.6746 / 250 = 16.47 -> 16, VRd,s = 4117.3 / 16 = 257.3.
      {"struts govern", 250, 1, 1.6746, 16.469, 16, 257.33, 250.0, true, 30.143, 209.327},
      // c = 5.679: the root 5.50 is above 2, cot = 2; s_req = 4917.2 / 100 = 49.2 > 30 -> 30,
      // VRd,s = 4917.2 / 30 = 163.9, VRd,max = 567.94 * 2 / 5 = 227.18.
      {"cot theta max governs", 100, 1, 2.0, 49.172, 30, 163.91, 227.18, true, 36.0, 100.0},
      // 40 <= VRd,c: only the minimum, s = 30 at cot = 2; a_l = d = 40, delta Ftd = 40 * 40 / 36 = 44.44.
      {"concrete alone", 40, 1, 2.0, std::nullopt, 30, 163.91, 227.18, true, 40.0, 44.444},
      // c = 1.893 < 2: VRd,max at cot 1 = 567.94 / 2 = 283.97 < 300, no stirrups designed.
      {"too small", 300, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 283.97, false, {}, {}},
      // Stirrups 5 mm: Asw = 0.3927, s_req = 16.469 / 4 = 4.12 -> 4 cm, closer than 5 cm.
      {"below 5 cm", 250, 0.5, 1.6746, 4.117, std::nullopt, std::nullopt, 250.0, false, 30.143, 209.327},
  };
  for (const EnShearRow& row : rows) {
    SCOPED_TRACE(row.what);
    CheckedSection s = EnBeam();
    s.fiS = row.fiS;
    const ShearCheck r = CheckShear(s, Shear(row.VEd), *ActiveCode);
    EXPECT_NEAR(r.VRd_c, 43.97, 0.01);
    EXPECT_NEAR(r.k, 1.7071, 1e-4);
    EXPECT_FALSE(r.fctd);
    EXPECT_NEAR(r.VRd_max, row.VRd_max, 0.01);
    ExpectNear(r.cot_theta, row.cot, 1e-4);
    ExpectNear(r.s_req, row.s_req, 1e-3);
    EXPECT_EQ(r.s, row.s);
    EXPECT_EQ(r.rho_w.has_value(), row.s.has_value());
    ExpectNear(r.VRd_s, row.VRd_s, 0.01);
    ExpectNear(r.a_l, row.a_l, 1e-3);
    ExpectNear(r.delta_Ftd, row.delta_Ftd, 1e-3);
    EXPECT_EQ(r.ok, row.ok);
    EXPECT_EQ(r.reason.empty(), row.ok);
  }
}

TEST(ShearCheckTest, EnFailuresSayWhy) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  CheckedSection s = EnBeam();
  EXPECT_EQ(CheckShear(s, Shear(300), *ActiveCode).reason,
            "przekr\u00F3j za ma\u0142y na \u015Bcinanie \u2013 krzy\u017Culce betonowe nie przenios\u0105 si\u0142y");
  s.fiS = 0.5;
  EXPECT_EQ(CheckShear(s, Shear(250), *ActiveCode).reason,
            "zbyt g\u0119ste strzemiona \u2013 zwi\u0119ksz \u015Brednic\u0119 lub liczb\u0119 ramion");
}

// b = 60: legs (60 - 5 - 1) / (n - 1) against min(0.75 * 40, 60) = 30.
TEST(ShearCheckTest, LegsAcrossTheWidthUnderPnEnOnly) {
  struct Row {
    const DesignCode* code;
    int legs;
    std::optional<double> spacing;
    bool ok;
  };
  const Row rows[] = {
      {&PnEn1992, 2, 54.0, false}, {&PnEn1992, 3, 27.0, true}, {&PnEn1992, 6, 10.8, true}, {&PnB03264, 2, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.code->calcName) + " legs " + std::to_string(row.legs));
    const ScopedValue<const DesignCode*> code(ActiveCode, row.code);
    CheckedSection s = row.code == &PnEn1992 ? EnBeam() : PnBBeam(44.5, 40);
    s.b = 60;
    const ShearCheck r = CheckShear(s, Shear(100, row.legs), *ActiveCode);
    ExpectNear(r.legs_spacing, row.spacing, 1e-9);
    EXPECT_EQ(r.legs_ok, row.ok);
    EXPECT_EQ(r.ok, row.ok);
    EXPECT_EQ(r.reason, row.ok ? "" : "zbyt du\u017Cy rozstaw ramion strzemion w poprzek przekroju \u2013 zwi\u0119ksz liczb\u0119 ramion");
  }
}

// PN-B, VEd = 30 below VRd1 in both rows, cot = 2; rho_w,min = 0.08 * 4 / 220 = 0.0014545,
// Asw / (rho_w,min b) = 1.5708 / 0.02909 = 54.0.
TEST(ShearCheckTest, PnBConcreteAloneAndTheFixedCap) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnB03264);
  struct Row {
    double h, d, k, rho, VRd1, s_max, s;
  };
  const Row rows[] = {
      // k = 1.6 - 0.4 = 1.2, rho = 6.2832 / 800 = 0.007854:
      // VRd1 = 0.35 * 1.2 * 0.87 * (1.2 + 0.31416) * 800 / 10 = 44.26; 0.75 d = 30 governs.
      {44.5, 40, 1.2, 0.007854, 44.262, 30, 30},
      // k = max(1.6 - 0.7, 1) = 1, rho = 6.2832 / 1400 = 0.004488:
      // VRd1 = 0.35 * 0.87 * (1.2 + 0.17952) * 1400 / 10 = 58.81; 0.75 d = 52.5 > 40: the cap governs.
      {75, 70, 1.0, 0.004488, 58.809, 40, 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.d);
    const ShearCheck r = CheckShear(PnBBeam(row.h, row.d), Shear(30), *ActiveCode);
    EXPECT_NEAR(r.k, row.k, 1e-12);
    EXPECT_NEAR(r.rho_l, row.rho, 1e-6);
    EXPECT_NEAR(*r.fctd, 0.87, 1e-12);
    EXPECT_FALSE(r.v_min);
    EXPECT_NEAR(r.VRd_c, row.VRd1, 1e-3);
    EXPECT_EQ(r.s_max_code, 40.0);
    EXPECT_NEAR(r.s_max, row.s_max, 1e-9);
    EXPECT_EQ(r.s, row.s);
    EXPECT_EQ(r.cot_theta, 2.0);
    EXPECT_FALSE(r.s_req);
    EXPECT_TRUE(r.ok);
  }
}

TEST(ShearCheckTest, PnBRatioCapAndFctdBeyondTheTable) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnB03264);
  CheckedSection s = PnBBeam(44.5, 40);
  s.As1 = 4 * BarArea(2);  // 12.57 / 800 = 0.0157, capped at 0.01
  EXPECT_EQ(CheckShear(s, Shear(30), *ActiveCode).rho_l, 0.01);
  // round(0.21 fck^(2/3), 1) / 1.5: B65 (fck 55) 3.0 / 1.5, B70 (fck 60) 3.2 / 1.5; a typed name likewise.
  const std::pair<const char*, double> beyond[] = {{"B65", 2.0}, {"B70", 3.2 / 1.5}, {"B99", 3.2 / 1.5}};
  for (const auto& [name, fctd] : beyond) {
    s.concreteClass = name;
    s.fck = name == std::string("B65") ? 55 : 60;
    EXPECT_NEAR(*CheckShear(s, Shear(30), *ActiveCode).fctd, fctd, 1e-12) << name;
  }
}

// b = 100, h = 20, d = 16.8, 8 bars 12 mm, C25/30: k = 2, rho = 9.048 / 1680 = 0.005386,
// VRd,c = 0.12857 * 2 * (13.46)^(1/3) * 1680 / 10 = 102.77 kN.
TEST(ShearCheckTest, ASlabBelowVRdcNeedsNoShearReinforcement) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  CheckedSection s = EnBeam();
  s.b = 100, s.h = 20, s.d = 16.8, s.As1 = 8 * BarArea(1.2), s.fck = 25, s.fcd = 17.86, s.fiS = 0.6;
  const ShearCheck slab = CheckShear(s, Shear(30), *ActiveCode);
  EXPECT_NEAR(slab.VRd_c, 102.77, 0.01);
  EXPECT_TRUE(slab.slab);
  EXPECT_FALSE(slab.s || slab.rho_w || slab.VRd_s || slab.s_req || slab.legs_spacing);
  EXPECT_TRUE(slab.ok);
  EXPECT_EQ(slab.cot_theta, 2.0);
  // Above VRd,c the strip gets stirrups like a beam.
  EXPECT_FALSE(CheckShear(s, Shear(110), *ActiveCode).slab);
}

// The strip with stirrups 6 mm, cnom 2.5: legs (100 - 5 - 0.6) / (n - 1) against 1.5 d under PN-EN.
// h = 20: VRd,c = 102.77 < 110, cot = 2; 6 legs: Asw = 1.6965, s_req = 1.6965 * 15.12 * 434.78 * 2 / 1100
// = 20.28, 0.75 d = 12.6 governs: s = 12. h = 18, d = 14.8: VRd,c = 0.12857 * 2 * (100 * 0.0061140 * 25)^(1/3)
// * 148 = 94.44 < 110: a slab that thin takes no shear reinforcement.
TEST(ShearCheckTest, SlabsWithShearReinforcement) {
  struct Row {
    const char* what;
    const DesignCode* code;
    double h, d, VEd;
    int legs;
    std::optional<double> spacing, limit;
    bool thin, ok;
  };
  const Row rows[] = {
      {"six legs 18.88 apart", &PnEn1992, 20, 16.8, 110, 6, 18.88, 25.2, false, true},
      {"four legs 31.47 apart", &PnEn1992, 20, 16.8, 110, 4, 31.467, 25.2, false, false},
      {"thinner than 20 cm", &PnEn1992, 18, 14.8, 110, 6, 18.88, 22.2, true, false},
      // VRd1 = 0.35 * 1.452 * 1.2 * (1.2 + 40 * 0.006114) * 148 = 130.7 < 150; s = 5 of six A-0 legs.
      {"PN-B: as a beam", &PnB03264, 18, 14.8, 150, 6, std::nullopt, std::nullopt, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const ScopedValue<const DesignCode*> code(ActiveCode, row.code);
    CheckedSection s = EnBeam();
    s.b = 100, s.h = row.h, s.d = row.d, s.As1 = 8 * BarArea(1.2), s.fck = 25, s.fcd = 17.86, s.fiS = 0.6;
    if (row.code == &PnB03264) s.concreteClass = "B30", s.fck = 25, s.fcd = 16.7, s.fywd = 190, s.fywk = 220;
    const ShearCheck r = CheckShear(s, Shear(row.VEd, row.legs), *ActiveCode);
    EXPECT_FALSE(r.slab);
    ExpectNear(r.legs_spacing, row.spacing, 1e-3);
    ExpectNear(r.legs_limit, row.limit, 1e-9);
    EXPECT_EQ(r.thin_slab, row.thin);
    EXPECT_EQ(r.ok, row.ok);
  }
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  CheckedSection thin = EnBeam();
  thin.b = 100, thin.h = 18, thin.d = 14.8, thin.As1 = 8 * BarArea(1.2);
  thin.fck = 25, thin.fcd = 17.86, thin.fiS = 0.6;
  EXPECT_NEAR(CheckShear(thin, Shear(110, 6), *ActiveCode).VRd_c, 94.44, 0.01);
  EXPECT_EQ(CheckShear(thin, Shear(110, 6), *ActiveCode).reason,
            "p\u0142yta cie\u0144sza ni\u017C 20 cm \u2013 zbrojenie na \u015Bcinanie niedopuszczalne");
}

TEST(ShearCheckTest, NoShearForceTakesTheLargestCot) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  const ShearCheck r = CheckShear(EnBeam(), Shear(0, 2, 2.5), *ActiveCode);
  EXPECT_EQ(r.cot_theta, 2.5);
  EXPECT_EQ(r.delta_Ftd, 0.0);
  EXPECT_EQ(r.s, 30.0);
  EXPECT_TRUE(r.ok);
}

}  // namespace
}  // namespace korvante
