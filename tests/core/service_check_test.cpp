#include <gtest/gtest.h>

#include "core/numeric.h"
#include "core/scoped_value.h"
#include "core/section_checks.h"
#include "core/section_shape.h"
#include "optional_near.h"
#include "materials/design_code.h"

namespace korvante {
namespace {

class ServiceCheckTest : public ::testing::Test {
 protected:
  ScopedValue<const DesignCode*> code_{ActiveCode, &PnEn1992};
};

// b = 30, h = 60, cnom 3, stirrups 8 mm, 4 bars 20 mm in one row: d = 60 - 3 - 0.8 - 1 = 55.2,
// gap = (30 - 6 - 1.6 - 8) / 3 = 4.8; 2 bars 12 mm on top: a2 = 4.4; C30/37, B500SP.
CheckedSection Beam() {
  CheckedSection s;
  s.b = 30, s.h = 60, s.d = 55.2, s.a2 = 4.4;
  s.As1 = 4 * BarArea(2), s.As2 = 2 * BarArea(1.2);
  s.fi1 = 2, s.gap1 = 4.8, s.cnom = 3, s.fiS = 0.8;
  s.fck = 30, s.fcd = 21.43, s.fyk = 500, s.fywd = 434.78, s.fywk = 500;
  s.concreteClass = "C30/37";
  return s;
}

// A slab strip b = 100, h = 20, cnom 2, 6 mm stirrup diameter, bars 12 mm: d = 16.8; 10 mm bars on
// top: a2 = 3.1; C25/30 (Ecm = 31.48, fctm = 2.565, Mcr = 2.565 * 100 * 400 / 6000 = 17.10 kNm).
CheckedSection Strip(int bars) {
  CheckedSection s = Beam();
  s.b = 100, s.h = 20, s.d = 16.8, s.a2 = 3.1;
  s.As1 = bars * BarArea(1.2), s.As2 = 2 * BarArea(1);
  s.fi1 = 1.2, s.gap1 = (100 - 4 - 1.2 - bars * 1.2) / (bars - 1), s.cnom = 2, s.fiS = 0.6;
  s.fck = 25, s.fcd = 17.86;
  return s;
}

ServiceInput Loads(double MEk, double MEqp, const char* exposure = "XC1") { return {MEk, MEqp, 2.0, exposure}; }

// Ecm = 22 * 3.8^0.3 = 32.837 GPa, alpha_e = 6.0908, alpha_e,eff = 3 * 6.0908 = 18.272.
// x: 15 x^2 + 18.272 * 14.828 x - 18.272 * (2.262 * 4.4 + 12.566 * 55.2) = 0 -> x = 21.606,
// I = 30 * 21.606^3 / 3 + 18.272 * (2.262 * 17.21^2 + 12.566 * 33.59^2) = 372232 cm4;
// sigma_s = 1000 * 18.272 * 120 * 33.594 / 372232 = 197.89 MPa; the concrete at loading, in the
// section with alpha_e (x_k = 14.158, I_k = 158617): sigma_c = 1000 * 120 * 14.158 / 158617 = 10.711.
// hc,ef = min(2.5 * 4.8, (60 - 21.606) / 3, 30) = 12.0, rho = 12.566 / 360 = 0.034907;
// eps = (197.89 - 0.4 * 2.8965 / 0.034907 * (1 + 6.0908 * 0.034907)) / 200000 = 0.00078820;
// 6.8 <= 5 * (3.8 + 1): sr = 3.4 * 3.8 + 0.17 * 2 / 0.034907 = 22.660; wk = 226.60 * 0.0007882 = 0.1786 mm.
TEST_F(ServiceCheckTest, ACrackedBeam) {
  const ServiceCheck r = *CheckService(Beam(), Loads(150, 120), *ActiveCode);
  EXPECT_NEAR(r.alpha_e_eff, 18.2723, 1e-4);
  EXPECT_NEAR(r.x_qp, 21.606, 1e-3);
  EXPECT_NEAR(r.I_qp, 372232, 1);
  EXPECT_NEAR(r.sigma_s_qp, 197.887, 1e-3);
  EXPECT_NEAR(r.sigma_c_qp, 10.711, 1e-3);
  EXPECT_NEAR(r.d_s, 55.2, 1e-12);
  // Characteristic: x_k with alpha_e = 14.158, I_k = 158617: sigma_c = 150000 * 14.158 / 158617 = 13.39;
  // the steel with alpha_e,eff: 197.89 * 150 / 120 = 247.36.
  EXPECT_NEAR(r.x_k, 14.158, 1e-3);
  EXPECT_NEAR(r.sigma_c_k, 13.389, 1e-3);
  EXPECT_NEAR(r.sigma_s_k, 247.359, 1e-3);
  EXPECT_NEAR(r.Mcr, 52.136, 1e-3);
  EXPECT_TRUE(r.cracked);
  EXPECT_NEAR(*r.hc_eff, 12.0, 1e-9);
  EXPECT_NEAR(*r.rho_p_eff, 0.0349066, 1e-7);
  EXPECT_NEAR(*r.eps_diff, 0.00078820, 1e-8);
  EXPECT_EQ(r.close_bars, true);
  EXPECT_NEAR(*r.sr_max, 22.660, 1e-3);
  EXPECT_NEAR(r.wk, 0.17861, 1e-5);
  EXPECT_EQ(r.wmax, 0.4);
  EXPECT_TRUE(r.crack_ok && r.stress_ok);
  EXPECT_FALSE(r.sigma_c_k_ok);  // XC1: the value without a verdict
}

// The beam with rows of 4 bars 20 mm (12.566 cm2 each) at 55.2, 51.2, 47.2 cm, 1 cm apart; C30/37.
CheckedSection Rows(int rows) {
  CheckedSection s = Beam();
  s.rows1.clear();
  for (int i = 0; i < rows; ++i) s.rows1.push_back({55.2 - 4 * i, 4 * BarArea(2)});
  s.As1 = rows * 4 * BarArea(2);
  s.d = 55.2 - 2 * (rows - 1);
  return s;
}

// sigma_s,qp and sigma_s,k at the row nearest the face, x_qp and I_qp of all the bars:
// two rows, d = 53.2: x_qp = 27.124, I_qp = 533156, sigma_s,qp = 18.272 * 240000 * (55.2 - 27.124) / 533156
// = 230.93 (at d it would be 219.26), sigma_s,k = 230.93 * 300 / 240 = 288.67; hc,ef = (60 - 27.124) / 3
// = 10.959 holds both rows (4.8 and 8.8 cm from the face): rho = 25.133 / 328.76 = 0.076447,
// eps = (230.93 - 0.4 * 2.8965 / 0.076447 * 1.4656) / 2e5 = 0.0010436, sr = 12.92 + 0.34 / 0.076447 = 17.368,
// wk = 0.18125; sigma_c,qp = 240000 * x_k / I_k = 17.712.
// Three rows, d = 51.2, MEk 400, MEqp 300: x_qp = 30.028, I_qp = 606682, sigma_s,qp = 227.44, sigma_s,k = 303.26;
// hc,ef = (60 - 30.028) / 3 = 9.991 holds two rows, the third lies 12.8 cm from the face: rho = 25.133 / 299.72
// = 0.083854, eps = 0.00103285, sr = 16.975, wk = 0.17532; sigma_c,qp = 300000 * 21.104 / 305817 = 20.702.
TEST_F(ServiceCheckTest, SeveralRowsOfBars) {
  struct Row {
    int rows;
    double MEk, MEqp, x_qp, sigma_s_qp, sigma_s_k, sigma_c_qp, hc, As_eff, wk;
  };
  const Row rows[] = {
      {2, 300, 240, 27.1241, 230.932, 288.665, 17.7119, 10.9586, 8 * BarArea(2), 0.18125},
      {3, 400, 300, 30.0279, 227.443, 303.257, 20.7023, 9.9907, 8 * BarArea(2), 0.17532},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rows);
    const ServiceCheck r = *CheckService(Rows(row.rows), Loads(row.MEk, row.MEqp), *ActiveCode);
    EXPECT_NEAR(r.x_qp, row.x_qp, 1e-4);
    EXPECT_EQ(r.d_s, 55.2);
    EXPECT_NEAR(r.sigma_s_qp, row.sigma_s_qp, 1e-3);
    EXPECT_NEAR(r.sigma_s_k, row.sigma_s_k, 1e-3);
    EXPECT_NEAR(r.sigma_c_qp, row.sigma_c_qp, 1e-4);
    EXPECT_NEAR(*r.hc_eff, row.hc, 1e-4);
    EXPECT_NEAR(*r.As_eff, row.As_eff, 1e-9);
    EXPECT_NEAR(r.wk, row.wk, 1e-5);
  }
  // One row given as a row is the section without rows.
  const ServiceCheck one = *CheckService(Rows(1), Loads(150, 120), *ActiveCode);
  const ServiceCheck plain = *CheckService(Beam(), Loads(150, 120), *ActiveCode);
  EXPECT_EQ(one.sigma_s_qp, plain.sigma_s_qp);
  EXPECT_EQ(one.wk, plain.wk);
}

// Strip: as for the beam, x_qp = 5.970 (8 bars) and 4.511 (4 bars).
struct StripRow {
  const char* what;
  int bars;
  double MEk, MEqp;
  bool cracked;
  std::optional<double> hc, sr;
  double wk;
};

TEST_F(ServiceCheckTest, SlabStripTable) {
  const StripRow rows[] = {
      // hc,ef = min(2.5 * 3.2, (20 - 5.970) / 3, 10) = 4.677; rho = 9.048 / 467.7 = 0.019346;
      // spacing 12.17 + 1.2 <= 5 * (2.6 + 0.6): sr = 3.4 * 2.6 + 0.17 * 1.2 / 0.019346 = 19.385;
      // sigma_s = 224.66, eps = 0.00082553, wk = 0.1600.
      {"(h - x) / 3 governs", 8, 40, 30, true, 4.6767, 19.385, 0.16003},
      // spacing 30 + 1.2 > 16: sr = 1.3 * (20 - 4.511) = 20.136; sigma_s = 435.34, eps = 0.0015587, wk = 0.3138.
      {"bars far apart", 4, 40, 30, true, 5.1630, 20.136, 0.31385},
      {"uncracked", 8, 5, 4, false, std::nullopt, std::nullopt, 0},
      // MEqp 15 < Mcr 17.10 < MEk 25: cracked; the width from MEqp: sigma_s = 112.33,
      // eps = max((112.33 - 0.4 * 2.565 / 0.019346 * 1.1229) / 2e5, 0.6 * 112.33 / 2e5) = 0.00033699, wk = 0.0653.
      {"cracked by MEk alone", 8, 25, 15, true, 4.6767, 19.385, 0.06532},
  };
  for (const StripRow& row : rows) {
    SCOPED_TRACE(row.what);
    const ServiceCheck r = *CheckService(Strip(row.bars), Loads(row.MEk, row.MEqp), *ActiveCode);
    EXPECT_NEAR(r.Mcr, 17.0998, 1e-4);
    EXPECT_EQ(r.cracked, row.cracked);
    ExpectNear(r.hc_eff, row.hc, 1e-4);
    ExpectNear(r.sr_max, row.sr, 1e-3);
    EXPECT_EQ(r.rho_p_eff.has_value(), row.cracked);
    EXPECT_EQ(r.eps_diff.has_value(), row.cracked);
    EXPECT_NEAR(r.wk, row.wk, 1e-5);
    EXPECT_EQ(r.crack_ok, row.wk <= 0.4);
  }
}

// Each stress limit failing alone; the beam: sigma_c,k = 13.389 and sigma_s,k = 247.36 per 150 kNm.
TEST_F(ServiceCheckTest, EachStressLimit) {
  struct Row {
    const char* what;
    CheckedSection section;
    double MEk, MEqp;
    const char* exposure;
    bool cQp, sK;
    std::optional<bool> cK;
  };
  CheckedSection heavy = Beam();  // 40 cm2 at d = 52: sigma_c,qp 14.27 > 13.5, sigma_s,k 178 < 400
  heavy.As1 = 40, heavy.d = 52;
  const Row rows[] = {
      {"sigma_c,qp > 0.45 fck = 13.5", heavy, 300, 300, "XC1", false, true, std::nullopt},
      {"sigma_s,k = 412.3 > 0.8 fyk = 400", Beam(), 250, 120, "XC1", true, false, std::nullopt},
      {"sigma_c,k = 19.64 > 0.6 fck = 18 under XD1", Beam(), 220, 120, "XD1", true, true, false},
      {"sigma_c,k = 19.64 without a verdict under XC4", Beam(), 220, 120, "XC4", true, true, std::nullopt},
      {"sigma_c,k within the limit under XS3", Beam(), 150, 120, "XS3", true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const ServiceCheck r = *CheckService(row.section, Loads(row.MEk, row.MEqp, row.exposure), *ActiveCode);
    EXPECT_EQ(r.sigma_c_qp_ok, row.cQp);
    EXPECT_EQ(r.sigma_s_k_ok, row.sK);
    EXPECT_EQ(r.sigma_c_k_ok, row.cK);
    EXPECT_EQ(r.sigma_c_k_max.has_value(), row.cK.has_value());
    EXPECT_EQ(r.stress_ok, row.cQp && row.sK && row.cK.value_or(true));
  }
}

TEST_F(ServiceCheckTest, CrackLimitByExposureClass) {
  // The beam at wk = 0.179; a wider strip width of 0.314 passes nowhere but X0 and XC1.
  for (const char* exposure : {"X0", "XC1", "XC2", "XD3", "XS1"}) {
    const ServiceCheck r = *CheckService(Strip(4), Loads(40, 30, exposure), *ActiveCode);
    const bool dry = std::string(exposure) == "X0" || std::string(exposure) == "XC1";
    EXPECT_EQ(r.wmax, dry ? 0.4 : 0.3) << exposure;
    EXPECT_EQ(r.crack_ok, dry) << exposure;
  }
}

// A T (the beam's web under a 120 x 10 flange): the gross T cracks (fctm 2.8965 * I / (h - its
// centroid)), the cracked section holds the flange, hc,ef is taken over the web, and the shear
// is the web's alone.
TEST_F(ServiceCheckTest, ATeeCracksAsATeeAndShearsInItsWeb) {
  CheckedSection tee = Beam();
  tee.beff = 120, tee.hf = 10;
  const SectionShape shape = SectionShape::Tee(30, 60, 120, 10);
  const ServiceCheck r = *CheckService(tee, Loads(150, 120), *ActiveCode);
  const ServiceCheck web = *CheckService(Beam(), Loads(150, 120), *ActiveCode);
  EXPECT_NEAR(r.Mcr, 2.8965 * shape.SecondMoment() / (60 - shape.Centroid()) / 1000, 1e-3);
  EXPECT_GT(r.Mcr, web.Mcr);
  EXPECT_DOUBLE_EQ(r.x_qp, shape.Cracked(r.alpha_e_eff, tee.As1, tee.d, tee.As2, tee.a2).x);
  EXPECT_LT(r.x_qp, web.x_qp);
  EXPECT_LT(r.sigma_c_qp, web.sigma_c_qp);
  EXPECT_NEAR(*r.rho_p_eff, *r.As_eff / (30 * *r.hc_eff), 1e-12);
  const ShearInput shear{200, 2, 2.0};
  const ShearCheck v = CheckShear(tee, shear, *ActiveCode), vWeb = CheckShear(Beam(), shear, *ActiveCode);
  EXPECT_EQ(v.VRd_c, vWeb.VRd_c);
  EXPECT_EQ(v.VRd_max, vWeb.VRd_max);
  EXPECT_EQ(v.rho_w, vWeb.rho_w);
}

TEST_F(ServiceCheckTest, NotComputedUnderPnB) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnB03264);
  EXPECT_FALSE(CheckService(Beam(), Loads(150, 120), *ActiveCode));
}

}  // namespace
}  // namespace korvante
