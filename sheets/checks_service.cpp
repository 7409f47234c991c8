// The working of the serviceability check on the third sheet and its drawing of the stresses.
#include <algorithm>
#include <string>

#include "text/numtext.h"
#include "core/zmienne.h"
#include "drawing/Rysowanie.h"
#include "sheets/checks_text.h"
#include "sheets/section_frame.h"

namespace korvante::sheets {
namespace {

std::string Mpa(double v) { return Fixed(v, 2) + " MPa"; }

void Cracks(const ServiceCheck& r, WorkingColumn& c) {
  if (!r.cracked) {
    c.Line("Mcr = " + Fixed(r.Mcr, 2) + " kNm \u2013 bez rys, wk = 0");
    return;
  }
  c.Line("Mcr = " + Fixed(r.Mcr, 2) + " kNm \u2013 przekr\u00F3j zarysowany");
  c.Line("hc,ef = " + Fixed(*r.hc_eff, 2) + " cm;  \u03C1p,eff = " + Fixed(*r.rho_p_eff, 4));
  const std::string branch = r.close_bars && *r.close_bars ? " (g\u0119sty rozstaw pr\u0119t\u00F3w)"
                                                          : " = " + Fixed(1.3, 1) + "\u00B7(h \u2212 xqp)";
  c.Line("sr,max = " + Fixed(*r.sr_max, 2) + " cm" + branch);
  c.Line("\u03B5sm \u2212 \u03B5cm = " + Fixed(*r.eps_diff, 6));
}

}  // namespace

void DrawServiceWorking(const ServiceCheck& r, const ServiceInput&, WorkingColumn& c) {
  c.Heading("SGU: NAPR\u0118\u017BENIA I RYSY");
  c.Line("Ecm = " + Fixed(r.Ecm, 2) + " GPa;  fctm = " + Mpa(r.fctm));
  c.Line("\u03B1e = " + Fixed(r.alpha_e, 3) + ";  \u03B1e,eff = " + Fixed(r.alpha_e_eff, 3));
  c.Line("xqp = " + Fixed(r.x_qp, 2) + " cm;  Iqp = " + Fixed(r.I_qp, 0) + " cm4");
  c.Verdict("\u03C3c,qp = " + Fixed(r.sigma_c_qp, 2) + " \u2264 " + Fixed(0.45, 2) + "\u00B7fck = " + Mpa(r.sigma_c_qp_max),
            r.sigma_c_qp_ok);
  c.Line("\u03C3s,qp = " + Mpa(r.sigma_s_qp));
  if (r.sigma_c_k_max)
    c.Verdict("\u03C3c,k = " + Fixed(r.sigma_c_k, 2) + " \u2264 " + Fixed(0.6, 1) + "\u00B7fck = " + Mpa(*r.sigma_c_k_max),
              r.sigma_c_k_ok.value_or(false));
  else
    c.Line("\u03C3c,k = " + Mpa(r.sigma_c_k));
  c.Verdict("\u03C3s,k = " + Fixed(r.sigma_s_k, 2) + " \u2264 " + Fixed(0.8, 1) + "\u00B7fyk = " + Mpa(r.sigma_s_k_max), r.sigma_s_k_ok);
  Cracks(r, c);
  c.Verdict("wk = " + Fixed(r.wk, 3) + " \u2264 wmax = " + Fixed(r.wmax, 1) + " mm", r.crack_ok);
}

void DrawServiceStresses(const ServiceCheck& r, const CheckedSection& section, double x, bool screen,
                         bool printer) {
  constexpr double kWidth = 1.8, kPen = 0.1;
  const SectionFrame f;
  const double top = f.y0, bottom = f.Y(section.h);
  const double yx = f.Y(std::min(r.x_qp, section.h)), yd = f.Y(section.d);
  DrawLine(kBlack, screen, x, top, x, bottom, kPen, printer);
  DrawLine(kGrey, screen, x - kWidth - 0.3, yx, x + kWidth + 0.3, yx, kPen, printer);
  // The compression triangle, hatched.
  DrawLine(kBlack, screen, x - kWidth, top, x, top, kPen, printer);
  DrawLine(kBlack, screen, x - kWidth, top, x, yx, kPen, printer);
  for (int i = 1; i < 6; ++i) {
    const double y = top + (yx - top) * i / 6.0;
    DrawLine(kDarkGrey, screen, x - kWidth * (1 - i / 6.0), y, x, y, 0.02, printer);
  }
  DrawArrow(kBlack, screen, x + kWidth, yd, kWidth, 1.5, kPen, printer);
  DrawLabel("\u03C3c,qp = " + Mpa(r.sigma_c_qp), kBlack, x - kWidth, top - 0.3, 0.4, screen, printer);
  DrawLabel("\u03C3s,qp = " + Mpa(r.sigma_s_qp), kBlack, x + kWidth + 0.2, yd + 0.2, 0.4, screen, printer);
  DrawDimensionV("x=" + FormatFloat("####0.##", r.x_qp) + "cm", kBlack, float(x - kWidth - 0.6), float(top),
                 float(yx), 0.1f, 0.25f, screen, printer);
  const char* caption = r.cracked ? "napr\u0119\u017Cenia pod MEqp (przekr\u00F3j zarysowany)"
                                  : "napr\u0119\u017Cenia pod MEqp (jak w przekroju zarysowanym)";
  DrawLabel(caption, kBlack, x - kWidth - 0.8,
            std::max(bottom, yd) + 1.0, 0.35, screen, printer);
}

}  // namespace korvante::sheets
