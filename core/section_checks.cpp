/*
 * Turns the check inputs' texts into range-checked numbers, builds from a laid-out section the
 * quantities the checks read, and runs the shear and serviceability checks on them.
 * ReadCheckInputs and SectionOfState come first; RunSectionChecks then takes both results and
 * calls CheckShear, CheckService and CheckDeflection for each input that is present. The shear
 * check fills one ShearCheck step by step: concrete resistance, strut angle, spacing limits,
 * stirrups, legs, then the first failure. The service check finds stresses in cracked sections
 * under two modular ratios, and a crack width where a service moment exceeds the cracking moment.
 */
#include "core/section_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/section_shape.h"
#include "text/errors.h"
#include "core/input_table.h"
#include "core/numeric.h"
#include "core/row_layout.h"
#include "text/numtext.h"
#include "materials/cover_en.h"
#include "materials/creep_shrinkage.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "materials/input_ranges.h"

namespace korvante {

namespace {

// A spacing a rounding error below a whole centimetre is that centimetre.
constexpr double kWholeCmSlack = 1e-9;
// The stirrups' practical limit: closer spacings cannot be placed and concreted.
constexpr double kClosestStirrupsCm = 5;
// VRd,max from the root of the strut equation equals VEd up to rounding.
constexpr double kResistanceSlack = 1e-9;
constexpr double kCreepMax = kCreepRange.high;
constexpr double kLoadMax = kLoadRange.high;
// A row whose centre lies on the edge of hc,ef counts to it.
constexpr double kDepthSlack = 1e-9;
constexpr int kLegCounts[] = {2, 3, 4, 6};
// Beyond these the age at loading and the notional size are typing errors.
constexpr double kLoadingAgeMaxDays = 36500;
constexpr double kNotionalSizeMaxMm = 5000;

[[noreturn]] void ThrowRange(const char* field, const std::string& text, const std::string& allowed) {
  throw ConversionError(std::string(field) + ": \u201E" + text + "\u201D poza zakresem " + allowed);
}

// A number from `low` to `high`; the message writes the range as "low–high".
double Number(const std::string& text, const char* field, double low, double high) {
  const double v = StrToFloat(text, field);
  // The negated test also rejects NaN, which fails both comparisons; the bounds themselves pass.
  if (!(v >= low && v <= high)) ThrowRange(field, text, FloatToStr(low) + "\u2013" + FloatToStr(high));
  return v;
}

double Load(const std::string& text, const char* field) { return Number(text, field, 0, kLoadMax); }

ShearInput ReadShear(const CheckTexts& t, const DesignCode& code) {
  ShearInput in;
  in.VEd = Load(t.VEd, "VEd [kN]");
  in.ramiona = StrToInt(t.ramiona, "ramiona");
  // Only the counts in kLegCounts pass, so 5 legs is rejected.
  if (std::find(std::begin(kLegCounts), std::end(kLegCounts), in.ramiona) == std::end(kLegCounts))
    ThrowRange("ramiona", t.ramiona, "(2, 3, 4 lub 6)");
  const double top = code.shear->ctgThetaMax;
  // The lower bound 1 is a 45 degree strut; the upper one is the active code's limit.
  in.ctgThetaMax = Number(t.ctgThetaMax, "ctg \u03B8 max", 1, top);
  return in;
}

// The service moments and the creep coefficient, which the serviceability and the deflection share.
ServiceInput ReadServiceLoads(const CheckTexts& t) {
  ServiceInput in;
  in.MEk = Load(t.MEk, "MEk [kNm]");
  in.MEqp = Load(t.MEqp, "MEqp [kNm]");
  // Equal moments pass; only a quasi-permanent moment above the characteristic one is rejected.
  if (in.MEqp > in.MEk)
    throw ConversionError("MEqp [kNm]: \u201E" + t.MEqp + "\u201D wi\u0119kszy ni\u017C MEk (" + t.MEk + ")");
  in.phi = Number(t.phiPelzania, "\u03C6 pe\u0142zania", 0, kCreepMax);
  return in;
}

ServiceInput ReadService(const CheckTexts& t) {
  ServiceInput in = ReadServiceLoads(t);
  // Only a known exposure class passes, so CheckService later finds it for inputs read here.
  if (!FindExposureClass(t.ekspozycja))
    throw ConversionError("klasa ekspozycji: \u201E" + t.ekspozycja +
                          "\u201D nieznana (X0, XC1\u2013XC4, XD1\u2013XD3, XS1\u2013XS3)");
  in.ekspozycja = t.ekspozycja;
  return in;
}

bool ZeroOrOne(const std::string& text, const char* field) {
  if (text != "0" && text != "1") ThrowRange(field, text, "(0 lub 1)");
  return text == "1";
}

DeflectionInput ReadDeflection(const CheckTexts& t) {
  DeflectionInput in;
  const ServiceInput service = ReadServiceLoads(t);
  // The loads and the creep coefficient follow the same rules as in the serviceability check.
  in.MEqp = service.MEqp, in.MEk = service.MEk, in.phi = service.phi;
  in.leff = Number(t.leff, "leff [m]", kSpanRangeM.low, kSpanRangeM.high);
  const SpanSchemeRow* scheme = FindScheme(t.schemat);
  if (!scheme) ThrowRange("schemat", t.schemat, "(swobodnie, skrajne, wewnetrzne lub wspornik)");
  in.scheme = scheme->scheme;
  in.alphaK = Number(t.alfaK, "αk", kDeflectionFactorRange.low, kDeflectionFactorRange.high);
  in.epsCs = Number(t.epsCs, "εcs [‰]", kShrinkageRangePerMille.low, kShrinkageRangePerMille.high);
  in.limit = StrToInt(t.granicaUgiecia, "granica ugięcia");
  // Only the span ratios 250 and 500 pass.
  if (in.limit != 250 && in.limit != 500) ThrowRange("granica ugięcia", t.granicaUgiecia, "(250 lub 500)");
  in.partitions = ZeroOrOne(t.scianki, "ścianki");
  // An empty switch text leaves the climate unread and phi and epsCs as typed; an empty h0 marks
  // the notional size to come from the section.
  if (!t.phiZWarunkow.empty() && ZeroOrOne(t.phiZWarunkow, "phi_z_warunkow")) {
    in.climate = ReadClimate(t);
    in.h0OfSection = t.h0.empty();
  }
  return in;
}

// An absent b leaves a: limits of 33.75 and none give 33.75.
double Smallest(double a, const std::optional<double>& b) { return b ? std::min(a, *b) : a; }

// The struts' resistance without the angle: b z nu fcd / 10.
double StrutForce(const CheckedSection& s, double z, double nu) { return s.b * z * nu * s.fcd / 10; }

// VRd,max = strut cot / (1 + cot²) peaks at strut / 2 for cot = 1 and falls on either side of it.
double StrutResistance(double strut, double cot) { return strut * cot / (1 + cot * cot); }

// VEd > VRd,max at cot theta = 1 when c < 2; else the flattest strut that still carries VEd.
void ChooseStrutAngle(const ShearInput& in, double strut, ShearCheck& r) {
  // VEd = 0 makes c infinite, so no strut is too small for it.
  r.c = in.VEd > 0 ? strut / in.VEd : std::numeric_limits<double>::infinity();
  r.too_small = r.c < 2;
  if (r.too_small) {
    r.VRd_max = StrutResistance(strut, 1);
    return;
  }
  // Setting VRd,max = VEd gives cot² - c cot + 1 = 0, whose larger root is the flattest strut that
  // carries VEd and is real only for c >= 2. For c = 2.5 the root is (2.5 + 1.5) / 2 = 2, then
  // capped by ctgThetaMax; VEd = 0 goes straight to the cap.
  const double root = in.VEd > 0 ? (r.c + std::sqrt(r.c * r.c - 4)) / 2 : in.ctgThetaMax;
  r.cot_theta = std::min(in.ctgThetaMax, root);
  r.VRd_max = StrutResistance(strut, *r.cot_theta);
}

void SpacingLimits(const ShearRule& rule, const CheckedSection& s, ShearCheck& r) {
  // With fck = 25 and fywk = 500 this gives 0.0008; two legs of 0.8 cm (Asw about 1.005 cm²) on b
  // = 30 allow 1.005 / 0.024 = 41.9 cm, while d = 45 gives 33.75, so s_max is 33.75 unless the
  // code's limit is smaller.
  r.rho_w_min = 0.08 * std::sqrt(s.fck) / s.fywk;
  r.s_max_rho = r.Asw / (r.rho_w_min * s.b);
  r.s_max_depth = 0.75 * s.d;
  if (rule.sMaxCm > 0) r.s_max_code = rule.sMaxCm;
  r.s_max = Smallest(std::min(r.s_max_rho, r.s_max_depth), r.s_max_code);
}

void LegsAcrossWidth(const ShearRule& rule, const SlabRule* slab, const CheckedSection& s, const ShearInput& in,
                     ShearCheck& r) {
  // Skipped where the code sets no leg limit or the section is a slab without shear reinforcement;
  // legs_ok then keeps its true default.
  if (rule.legsMaxCm <= 0 || r.slab) return;
  // The distance between the outer legs' centres shared among the gaps between legs: b = 30, cnom
  // = 3, fiS = 0.8 with two legs gives 23.2.
  r.legs_spacing = (s.b - 2 * s.cnom - s.fiS) / (in.ramiona - 1);
  r.legs_limit = slab ? slab->legsDepthRatio * s.d : std::min(0.75 * s.d, rule.legsMaxCm);
  r.legs_ok = *r.legs_spacing <= *r.legs_limit;
}

// The stirrups at the spacing chosen, for a section whose struts carry VEd.
void Stirrups(const CheckedSection& s, const ShearInput& in, ShearCheck& r) {
  // cot_theta is set whenever the strut is not too small, the only case in which CheckShear calls
  // this.
  const double cot = *r.cot_theta;
  // cm² times MPa is 0.1 kN, hence the /10; the result is in kN·cm, so dividing by a spacing in cm
  // gives kN.
  const double steelForce = r.Asw * r.z * s.fywd * cot / 10;  // VRd,s times the spacing
  // Where the concrete alone carries VEd, s_req stays empty and only s_max limits the spacing.
  if (!r.concrete_only) r.s_req = steelForce / in.VEd;
  // Where the concrete carries VEd the tension force shifts by d; z cot theta / 2 would be less safe.
  r.a_l = r.concrete_only ? s.d : r.z * cot / 2;
  r.delta_Ftd = r.concrete_only ? in.VEd * *r.a_l / r.z : 0.5 * in.VEd * cot;
  if (r.slab) return;
  // Rounds down to whole centimetres, the slack keeping a value a rounding error below a whole
  // number from dropping a centimetre: s_max 33.75 gives 33. Below 5 cm, s stays empty and
  // ShearFailure reports stirrups too dense.
  const double spacing = std::floor(Smallest(r.s_max, r.s_req) + kWholeCmSlack);
  if (spacing < kClosestStirrupsCm) return;
  r.s = spacing;
  r.rho_w = r.Asw / (spacing * s.b);
  r.VRd_s = steelForce / spacing;
}

const char* ShearFailure(const ShearCheck& r) {
  if (r.too_small) return "przekr\u00F3j za ma\u0142y na \u015Bcinanie \u2013 krzy\u017Culce betonowe nie przenios\u0105 si\u0142y";
  if (r.thin_slab) return "p\u0142yta cie\u0144sza ni\u017C 20 cm \u2013 zbrojenie na \u015Bcinanie niedopuszczalne";
  if (!r.slab && !r.s)
    return "zbyt g\u0119ste strzemiona \u2013 zwi\u0119ksz \u015Brednic\u0119 lub liczb\u0119 ramion";
  // The checks run in this order and the first failing one names the reason. The slack lets a
  // VRd,max that equals VEd by construction pass; an empty VRd_s counts as 0, which matters only
  // where stirrups are needed.
  const bool carried = r.VEd <= std::min(r.VRd_s.value_or(0), r.VRd_max) * (1 + kResistanceSlack);
  if (!r.concrete_only && !carried) return "no\u015Bno\u015B\u0107 na \u015Bcinanie niewystarczaj\u0105ca";
  if (!r.legs_ok)
    return "zbyt du\u017Cy rozstaw ramion strzemion w poprzek przekroju \u2013 zwi\u0119ksz liczb\u0119 ramion";
  return nullptr;
}

// The cracked section for the modular ratio alpha.
CrackedSection Cracked(const CheckedSection& s, double alpha) { return ShapeOf(s).Cracked(alpha, s.As1, s.d, s.As2, s.a2); }

// Stresses in MPa for M in kNm on a section in cm.
double ConcreteStress(double M, const CrackedSection& c) { return 1000 * M * c.x / c.I; }
// M in kNm times 100 is kN·cm and kN/cm² times 10 is MPa, hence 1000; alpha turns the concrete
// stress at the steel's depth into the steel stress.
double SteelStress(double M, double alpha, double d, const CrackedSection& c) {
  return 1000 * alpha * M * (d - c.x) / c.I;
}

// Only with more than one row do row depths matter; with one row, d and As1 stand for the tension
// steel.
bool SeveralRows(const CheckedSection& s) { return s.rows1.size() > 1; }

// The steel is checked where it is stressed most: at the row nearest the tension face.
double SteelStressDepth(const CheckedSection& s) { return SeveralRows(s) ? s.rows1.front().depth : s.d; }

void Stresses(const CheckedSection& s, const ServiceInput& in, const ServiceRule& rule, bool chlorides,
              ServiceCheck& r) {
  // qp uses the creep-affected alpha_e_eff and k uses alpha_e; for both moments the concrete
  // stress is read in k and the steel stress in qp.
  const CrackedSection qp = Cracked(s, r.alpha_e_eff), k = Cracked(s, r.alpha_e);
  r.x_qp = qp.x, r.I_qp = qp.I, r.x_k = k.x, r.I_k = k.I;
  r.d_s = SteelStressDepth(s);
  // Whether creep may be taken as linear is decided by the stress at loading, before creep relieves it.
  r.sigma_c_qp = ConcreteStress(in.MEqp, k);
  r.sigma_s_qp = SteelStress(in.MEqp, r.alpha_e_eff, r.d_s, qp);
  r.sigma_c_k = ConcreteStress(in.MEk, k);
  r.sigma_s_k = SteelStress(in.MEk, r.alpha_e_eff, r.d_s, qp);
  r.sigma_c_qp_max = rule.sigmaCQpRatio * s.fck;
  r.sigma_s_k_max = rule.sigmaSKRatio * s.fyk;
  r.sigma_c_qp_ok = r.sigma_c_qp <= r.sigma_c_qp_max;
  r.sigma_s_k_ok = r.sigma_s_k <= r.sigma_s_k_max;
  // Only chloride classes get the characteristic concrete stress limit; elsewhere sigma_c_k_ok
  // stays empty and counts as met.
  if (chlorides) {
    r.sigma_c_k_max = rule.sigmaCKRatio * s.fck;
    r.sigma_c_k_ok = r.sigma_c_k <= *r.sigma_c_k_max;
  }
  r.stress_ok = r.sigma_c_qp_ok && r.sigma_s_k_ok && r.sigma_c_k_ok.value_or(true);
}

// The bars of the rows whose centres lie within hc of the tension face; the nearest row always.
double BarsWithin(const CheckedSection& s, double hc) {
  if (!SeveralRows(s)) return s.As1;
  double area = 0;
  for (const BarRow& row : s.rows1)
    if (&row == &s.rows1.front() || s.h - row.depth <= hc + kDepthSlack) area += row.area;
  return area;
}

void CrackWidth(const CheckedSection& s, ServiceCheck& r) {
  const double EsMPa = 1000 * r.Es;
  // For h = 50, d = 45 and x = 15 this is min(12.5, 11.67, 25) = 11.67 cm.
  const double hc = std::min({2.5 * (s.h - s.d), (s.h - r.x_qp) / 3, s.h / 2});
  r.As_eff = BarsWithin(s, hc);
  const double rho = *r.As_eff / (s.b * hc);
  const double relief = 0.4 * r.fctm / rho * (1 + r.alpha_e * rho);
  // The strain difference is never taken below 0.6 sigma_s / Es; Es is in GPa, so 1000 Es is MPa.
  const double eps = std::max((r.sigma_s_qp - relief) / EsMPa, 0.6 * r.sigma_s_qp / EsMPa);
  const double cover = s.cnom + s.fiS, spacing = s.gap1 + s.fi1;
  // Bars count as close when their centre spacing is at most 5 (c + fi1 / 2); close bars give sr
  // from the cover and the bar ratio, others 1.3 (h - x).
  const bool close = spacing <= 5 * (cover + s.fi1 / 2);
  const double sr = close ? 3.4 * cover + 0.8 * 0.5 * 0.425 * s.fi1 / rho : 1.3 * (s.h - r.x_qp);
  r.hc_eff = hc, r.rho_p_eff = rho, r.eps_diff = eps, r.sr_max = sr;
  r.cover = cover, r.bar_spacing = spacing, r.close_bars = close;
  // sr in cm times 10 gives wk in mm.
  r.wk = 10 * sr * eps;
}

}  // namespace

SectionShape ShapeOf(const CheckedSection& s) { return SectionShape::Of(s.b, s.h, s.beff, s.hf); }

double EcmGPa(double fck) { return 22 * std::pow((fck + 8) / 10, 0.3); }

double Fctm(double fck) { return 0.30 * std::cbrt(fck * fck); }

// MPa times cm³ is N·m, so /1000 gives kNm.
double CrackingMoment(const CheckedSection& s, double fctm) { return fctm * ShapeOf(s).SectionModulus() / 1000; }

ClimateInput ReadClimate(const CheckTexts& t) {
  ClimateInput c;
  c.RH = Number(t.RH, "RH [%]", 0, 100);
  c.t0Days = Number(t.t0, "t0 [dni]", 1, kLoadingAgeMaxDays);
  if (!FindCementClass(t.cement.c_str(), c.cement)) ThrowRange("cement", t.cement, "(S, N lub R)");
  // An empty h0 is not read, so c.h0Mm keeps its start value.
  if (!t.h0.empty()) c.h0Mm = Number(t.h0, "h0 [mm]", 1, kNotionalSizeMaxMm);
  return c;
}

CheckTexts StartCheckTexts() {
  CheckTexts t;
  // Fills each text a table row points at through its member pointer; switches start as "1" or "0"
  // by startChecked, the others take the row's start text under PnB03264.
  for (const InputRow& row : InputTable())
    if (row.check != nullptr)
      t.*row.check = row.kind == InputKind::Switch ? (row.startChecked ? "1" : "0") : StartText(row, PnB03264);
  return t;
}

void RequireDeflectionOfShape(const CheckInputs& in, bool tee) {
  // Returns unless a T-section, a deflection input and a cantilever scheme all hold.
  if (!tee || !in.deflection || in.deflection->scheme != SpanScheme::Cantilever) return;
  throw InputError("Schemat: wspornik \u2013 nad podpor\u0105 wspornika p\u00F3\u0142ka przekroju teowego jest "
                   "rozci\u0105gana: licz przekr\u00F3j prostok\u0105tny b \u00D7 h");
}

CheckInputs ReadCheckInputs(const CheckTexts& texts, const DesignCode& code) {
  CheckInputs in;
  // Each part is read only when asked for; service and deflection also need the code's rules, so a
  // code without them leaves those parts empty even when asked.
  if (texts.scinanie) in.shear = ReadShear(texts, code);
  if (texts.sgu && code.service) in.service = ReadService(texts);
  if (texts.ugiecie && code.deflection) in.deflection = ReadDeflection(texts);
  return in;
}

CheckedSection SectionOfState(const SectionResult& s, const std::string& stirrupSteel, const std::string& fywdText,
                              const DesignCode& code) {
  CheckedSection c;
  c.b = s.b, c.h = s.h, c.d = s.d, c.a2 = s.a2;
  c.beff = s.beff, c.hf = s.hf;
  // As1 and As2 come from the drawn bar counts, while As1_sheet keeps the sheet's own area, which
  // may be the required one.
  c.As1 = s.n1 * BarArea(s.fi1);
  c.As2 = s.n2 * BarArea(s.fi2);
  c.As1_sheet = s.As1, c.As2_sheet = s.SingleReinforced ? 0 : s.As2;
  c.fi1 = s.fi1, c.gap1 = s.gap1, c.cnom = s.cnom, c.fiS = s.fiS;
  for (const TensionRow& row : TensionRows(s)) c.rows1.push_back({row.depth, row.bars * BarArea(s.fi1)});
  c.concreteClass = s.ConcreteClass.str();
  // The state's design strengths are scaled by 10 into MPa.
  c.fcd = 10.0 * s.fcd;
  c.fywd = StrToFloat(fywdText, "fywd [MPa]");
  // fck, fyk and fywk come back from the design strengths through the code's partial factors; each
  // one with a warning adds it to warnings, and a warning on fck marks fcd as typed.
  const CharacteristicValue fck =
      CharacteristicOfDesign(*code.concrete, c.concreteClass, c.fcd, code.concreteFactor, "fcd");
  const CharacteristicValue fyk =
      CharacteristicOfDesign(*code.steel, s.SteelClass.str(), 10.0 * s.fyd, code.steelFactor, "fyd");
  const CharacteristicValue fywk =
      CharacteristicOfDesign(*code.steel, stirrupSteel, c.fywd, code.shear->stirrupSteelFactor, "fywd");
  c.fck = fck.value, c.fyk = fyk.value, c.fywk = fywk.value;
  c.fcdTyped = fck.warning.has_value();
  for (const auto* value : {&fck, &fyk, &fywk})
    if (value->warning) c.warnings.push_back(*value->warning);
  return c;
}

ShearCheck CheckShear(const CheckedSection& s, const ShearInput& in, const DesignCode& code) {
  const ShearRule& rule = *code.shear;
  ShearCheck r;
  r.VEd = in.VEd;
  // d = 45 gives z = 40.5.
  r.z = 0.9 * s.d;
  r.Asw = in.ramiona * BarArea(s.fiS);
  r.warnings = s.warnings;
  // A typed fcd has no class whose table values would hold.
  const ConcreteShear concrete = rule.concrete(s.b, s.d, s.As1, s.fck, s.fcdTyped ? std::string() : s.concreteClass);
  r.k = concrete.k, r.rho_l = concrete.rho, r.VRd_c = concrete.VRd_c;
  r.v_min = concrete.vmin, r.fctd = concrete.fctd;
  // fck = 25 gives nu = 0.6 × 0.9 = 0.54.
  r.nu = 0.6 * (1 - s.fck / 250);
  // The angle is chosen before the spacing, since Stirrups reads cot_theta.
  ChooseStrutAngle(in, StrutForce(s, r.z, r.nu), r);
  r.concrete_only = in.VEd <= r.VRd_c;
  // A wide section counts as a slab only where the concrete alone carries VEd; thin_slab flags a
  // section under a slab rule that needs reinforcement but is shallower than that rule's least
  // depth.
  r.slab = s.b >= 5 * s.h && r.concrete_only;
  const SlabRule* slab = SlabRuleOf(code, s.b, s.h);
  r.thin_slab = slab && !r.concrete_only && s.h < slab->minShearDepthCm;
  SpacingLimits(rule, s, r);
  // A too-small section gets no stirrups and s stays empty; ShearFailure reports the strut failure
  // first.
  if (!r.too_small) Stirrups(s, in, r);
  LegsAcrossWidth(rule, slab, s, in, r);
  const char* failure = ShearFailure(r);
  r.ok = failure == nullptr;
  if (failure) r.reason = failure;
  return r;
}

std::optional<ServiceCheck> CheckService(const CheckedSection& s, const ServiceInput& in, const DesignCode& code) {
  const ServiceRule* rule = code.service;
  if (!rule) return std::nullopt;
  const EnExposureClass* exposure = FindExposureClass(in.ekspozycja);
  ServiceCheck r;
  r.warnings = s.warnings;
  // fck = 25 gives Ecm of about 31.5 GPa and fctm of about 2.57 MPa; with Es = 200, alpha_e is
  // about 6.35 and phi = 2 makes alpha_e_eff about 19.1.
  r.Ecm = EcmGPa(s.fck);
  r.fctm = Fctm(s.fck);
  r.Es = rule->EsGPa;
  r.alpha_e = r.Es / r.Ecm;
  r.alpha_e_eff = r.Es * (1 + in.phi) / r.Ecm;
  Stresses(s, in, *rule, exposure && exposure->chlorides, r);
  r.Mcr = CrackingMoment(s, r.fctm);
  // Cracks opened by the largest service moment stay open.
  r.cracked = in.MEk > r.Mcr || in.MEqp > r.Mcr;
  if (r.cracked) CrackWidth(s, r);
  // An unknown class falls back to 0.3 mm; an uncracked section keeps wk = 0 and passes.
  r.wmax = exposure ? exposure->wmaxMm : 0.3;
  r.crack_ok = r.wk <= r.wmax;
  return r;
}

SectionChecks RunSectionChecks(const CheckedSection& section, const CheckInputs& in, const DesignCode& code) {
  SectionChecks r;
  if (in.shear) r.shear = CheckShear(section, *in.shear, code);
  if (in.service) r.service = CheckService(section, *in.service, code);
  // Deflection also needs the code's rules, tested again here for inputs not built by
  // ReadCheckInputs.
  if (in.deflection && code.deflection) r.deflection = CheckDeflection(section, *in.deflection, code);
  return r;
}

}  // namespace korvante
