#include "core/deflection.h"

#include <algorithm>
#include <cmath>

#include "core/section_checks.h"
#include "core/section_shape.h"
#include "materials/check_rules.h"
#include "materials/deflection_rule.h"
#include "materials/design_code.h"

namespace korvante {

namespace {

constexpr SpanSchemeRow kSchemes[] = {
    {SpanScheme::SimplySupported, "swobodnie", "belka swobodnie podparta"},
    {SpanScheme::EndSpan, "skrajne", "prz\u0119s\u0142o skrajne"},
    {SpanScheme::InteriorSpan, "wewnetrzne", "prz\u0119s\u0142o wewn\u0119trzne"},
    {SpanScheme::Cantilever, "wspornik", "wspornik"},
};

double Rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }

// The basic ratio K [...] of the lightly reinforced expression for rho <= rho_0, else of the other.
double BasicRatio(double fck, const SpanDepthRule& rule, const SpanDepthCheck& r) {
  const double root = std::sqrt(fck), q = r.rho_0 / r.rho;
  if (r.lightly) return r.K * (rule.base + rule.low * root * q + rule.lowPower * root * std::pow(q - 1, 1.5));
  return r.K * (rule.base + rule.low * root * r.rho_0 / (r.rho - r.rho_2) +
                rule.compression * root * std::sqrt(r.rho_2 / r.rho_0));
}

// The section with its bars taken alpha - 1 times over the concrete they displace: centroid and
// second moment about it.
CrackedSection Uncracked(const SectionShape& shape, double alpha, const CheckedSection& s) {
  const double extra = alpha - 1;
  const double A = shape.GrossArea() + extra * (s.As1 + s.As2);
  const double x = (shape.GrossArea() * shape.Centroid() + extra * (s.As1 * s.d + s.As2 * s.a2)) / A;
  const double offset = shape.Centroid() - x;
  const double I = shape.SecondMoment() + shape.GrossArea() * offset * offset +
                   extra * (s.As1 * (s.d - x) * (s.d - x) + s.As2 * (x - s.a2) * (x - s.a2));
  return {x, I};
}

// The first moment of the bars about the axis at depth x [cm3].
double BarsMoment(const CheckedSection& s, double x) { return s.As1 * (s.d - x) - s.As2 * (x - s.a2); }

// Curvature [1/m] of M [kNm] on E [MPa] and I [cm4].
double Curvature(double M, double E, double I) { return M * 1e5 / (E * I); }

void Curvatures(const CheckedSection& s, DeflectionCheck& r, double MEqp) {
  const SectionShape shape = ShapeOf(s);
  const CrackedSection I = Uncracked(shape, r.alpha_e, s);
  const CrackedSection II = shape.Cracked(r.alpha_e, s.As1, s.d, s.As2, s.a2);
  r.x_I = I.x, r.I_I = I.I, r.S_I = BarsMoment(s, I.x);
  r.x_II = II.x, r.I_II = II.I, r.S_II = BarsMoment(s, II.x);
  const double z = r.zeta, eps = r.eps_cs / 1000;
  r.curvature = z * Curvature(MEqp, r.Ec_eff, r.I_II) + (1 - z) * Curvature(MEqp, r.Ec_eff, r.I_I);
  // eps alpha S / I is per cm; times 100 per m.
  r.curvature_cs = 100 * eps * r.alpha_e * (z * r.S_II / r.I_II + (1 - z) * r.S_I / r.I_I);
}

// phi and eps_cs [per mille] as the deflection uses them: from the climate, rounded, or as typed.
void CreepAndShrinkageOf(const DeflectionInput& in, const CheckedSection& s, DeflectionCheck& r) {
  r.phi = in.phi, r.eps_cs = in.epsCs;
  if (!in.climate) return;
  r.conditions = *in.climate;
  r.conditions->fck = s.fck;
  if (in.h0OfSection) r.conditions->h0Mm = NotionalSizeMm(ShapeOf(s));
  r.climate = CreepAndShrinkage(*r.conditions);
  // What "Wprowadź" puts in the boxes: phi to 0.01, eps_cs to 0.001 per mille.
  r.phi = Rounded(r.climate->phi, 100);
  r.eps_cs = Rounded(1000 * r.climate->epsCs, 1000);
}

}  // namespace

const SpanSchemeRow (&SpanSchemes())[4] { return kSchemes; }

const SpanSchemeRow& SchemeRow(SpanScheme scheme) {
  for (const SpanSchemeRow& row : kSchemes)
    if (row.scheme == scheme) return row;
  return kSchemes[0];
}

const SpanSchemeRow* FindScheme(const std::string& name) {
  for (const SpanSchemeRow& row : kSchemes)
    if (name == row.name) return &row;
  return nullptr;
}

double NotionalSizeMm(const SectionShape& shape) {
  if (!shape.IsTee()) return 10 * 2 * shape.bw * shape.h / (2 * (shape.bw + shape.h));
  return 10 * 2 * shape.GrossArea() / (2 * (shape.beff + shape.h));
}

SpanDepthCheck CheckSpanDepth(const SectionShape& shape, double d, double fck, double fyk, const SpanDepthBars& bars,
                              const DeflectionInput& in, const DeflectionRule& rule) {
  const double b = shape.bw;
  const SpanDepthRule& law = rule.spanDepth;
  SpanDepthCheck r;
  r.K = rule.K[int(in.scheme)];
  r.rho_0 = law.referenceRatio * std::sqrt(fck);
  r.rho = bars.As1 / (shape.IsTee() ? b * d + (shape.beff - b) * shape.hf : b * d);
  r.rho_2 = bars.As2 / (b * d);
  r.lightly = r.rho <= r.rho_0;
  r.ld_basic = BasicRatio(fck, law, r);
  r.steel_factor = std::min(law.steelStress / fyk * bars.As1_prov / bars.As1, law.steelFactorCap);
  r.flange_factor = shape.beff / b > law.flangeRatio ? law.flangeFactor : 1;
  r.span_factor = in.partitions && in.leff > law.longSpanM ? law.longSpanM / in.leff : 1;
  r.ld_limit = r.ld_basic * r.steel_factor * r.flange_factor * r.span_factor;
  r.ld = 100 * in.leff / d;
  r.ok = r.ld <= r.ld_limit;
  return r;
}

DeflectionCheck CheckDeflection(const CheckedSection& s, const DeflectionInput& in, const DesignCode& code) {
  DeflectionCheck r;
  CreepAndShrinkageOf(in, s, r);
  const DeflectionRule& rule = *code.deflection;
  r.ld = CheckSpanDepth(ShapeOf(s), s.d, s.fck, s.fyk, {s.As1_sheet, s.As1, s.As2_sheet}, in, rule);
  r.Ecm = EcmGPa(s.fck), r.fctm = Fctm(s.fck), r.Es = code.service->EsGPa;
  r.Ec_eff = 1000 * r.Ecm / (1 + r.phi);
  r.alpha_e = 1000 * r.Es / r.Ec_eff;
  r.Mcr = CrackingMoment(s, r.fctm);
  // Cracks opened by the larger service moment stay open; beta of the sustained load.
  r.M_max = std::max(in.MEqp, in.MEk);
  r.zeta = r.M_max <= r.Mcr ? 0 : 1 - rule.beta * (r.Mcr / r.M_max) * (r.Mcr / r.M_max);
  Curvatures(s, r, in.MEqp);
  r.k_cs = in.scheme == SpanScheme::Cantilever ? rule.shrinkageCantilever : rule.shrinkageSpan;
  const double span2 = in.leff * in.leff * 1000;  // m2, and m to mm
  r.a_load = in.alphaK * span2 * r.curvature;
  r.a_cs = r.k_cs * span2 * r.curvature_cs;
  r.a = r.a_load + r.a_cs;
  r.a_limit = 1000 * in.leff / in.limit;
  r.ok = r.a <= r.a_limit;
  return r;
}

}  // namespace korvante
