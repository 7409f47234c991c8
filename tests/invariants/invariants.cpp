/*
 * Checks invariants of computed section states, shear and service results and the recorded
 * preview. Each violation is added to a Findings collection under a kind, with a detail string,
 * and checking goes on. Findings groups details by kind, and Summary reports each kind's count
 * with a few examples. CheckDrawing splits the preview's call log into drawn sections, each a run
 * of grey stirrup lines followed by bar circles. It then compares their bar counts with the
 * simplified and general states of the two sheets. Several checks report only their first offence
 * and then stop.
 */
#include "tests/invariants/invariants.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "core/calculation.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"

namespace korvante::testing {

namespace {

// Pen colour by which stirrup lines are told apart from other lines in the preview log.
constexpr Colour kStirrupGrey = 0x646464;

// Nine significant digits, so that float fields print with their full precision in the detail
// strings.
std::string Num(double v) {
  std::ostringstream o;
  o.precision(9);
  o << v;
  return o.str();
}

// Rows of one side: n = perRow x full rows + rest, rows = full rows (+1 with a rest).
void CheckRows(const char* side, int n, int perRow, int rows, int rest, const std::string& where,
               Findings& f) {
  // Every finding of this side carries the four counts, so an inconsistent record can be read from
  // its detail alone.
  const std::string numbers = " n=" + std::to_string(n) + " perRow=" + std::to_string(perRow) +
                              " rows=" + std::to_string(rows) + " rest=" + std::to_string(rest);
  // Each side is expected to hold at least two bars.
  if (n < 2) f.Add(std::string(side) + ": fewer than two bars", where + numbers);
  const int full = rows - (rest > 0 ? 1 : 0);
  // perRow 0 stands for a single row holding all n bars. Otherwise n 5 with perRow 3 needs rows 2
  // and rest 2 (one full row plus 2), n 6 needs rows 2 and rest 0, and rest must stay below
  // perRow.
  const bool consistent = perRow == 0 ? rows == 1 && rest == n
                                      : full >= 1 && rest >= 0 && rest < perRow &&
                                            n == perRow * full + rest;
  if (!consistent) f.Add(std::string(side) + ": rows do not add up", where + numbers);
}

bool Near(double a, double b, double relative, double absolute) {
  // The tolerance grows with the larger magnitude; a NaN on either side makes the comparison
  // false.
  return std::fabs(a - b) <= absolute + relative * std::max(std::fabs(a), std::fabs(b));
}

struct Box {
  // Starts inverted so that Empty holds until the first point is added; Empty tests only x since
  // both axes are always added together.
  long x1 = LONG_MAX, y1 = LONG_MAX, x2 = LONG_MIN, y2 = LONG_MIN;
  void Add(long x, long y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
  bool Empty() const { return x1 > x2; }
};

// One drawn section: its stirrup lines and the circles of its bars.
struct DrawnSection {
  Box stirrups;
  std::vector<RecordedCall> circles;
};

// Each DrawSection call leaves one run of stirrup lines followed at once by the bar circles;
// grey lines that no circle follows belong to other drawings.
std::vector<DrawnSection> DrawnSections(const RecordingCanvas& preview) {
  std::vector<DrawnSection> sections;
  DrawnSection run;
  bool open = false;  // the run is still being drawn
  auto close = [&] {
    // Runs without circles, such as grey lines of other drawings, are dropped.
    if (!run.circles.empty()) sections.push_back(run);
    run = DrawnSection{};
    open = false;
  };
  for (const RecordedCall& c : preview.Calls()) {
    if (c.kind == CallKind::LineTo && c.state.penColour == kStirrupGrey) {
      // A grey line after circles begins the next section's stirrups; consecutive grey lines
      // extend the current run.
      if (!open || !run.circles.empty()) close();
      open = true;
      run.stirrups.Add(c.x1, c.y1);
      run.stirrups.Add(c.x2, c.y2);
    } else if (c.kind == CallKind::Ellipse) {
      // A circle joins the current run even with no stirrup lines before it; such a run has an
      // empty box, and CheckSection then reports its bars as outside.
      open = true;
      run.circles.push_back(c);
    } else if (c.kind != CallKind::MoveTo) {
      close();
    }
  }
  close();
  return sections;
}

void CheckSection(const DrawnSection& section, const TSectionState& s, const std::string& where,
                  Findings& f) {
  // A Clear brush marks an open corner circle, red a tension bar and green a compression bar;
  // other fills are counted in none.
  size_t tension = 0, compression = 0, open = 0;
  for (const RecordedCall& c : section.circles) {
    if (c.state.brushStyle == BrushStyle::Clear)
      ++open;
    else if (c.state.brushColour == kRed)
      ++tension;
    else if (c.state.brushColour == kGreen)
      ++compression;
    // Inside the inner outline, which lies 0.1 fiS sheet cm within the outer one drawn around it;
    // each of the two coordinates compared may be truncated by up to a pixel.
    const Box& st = section.stirrups;
    // With fiS 0.6 at ViewZoom 10, that is 100 pixels per cm, the inset is 0.06 x 100 - 2 = 4
    // pixels.
    const double inset = 0.1 * s.fiS * 1000 / ViewZoom - 2;
    if (st.Empty() || std::min(c.x1, c.x2) < st.x1 + inset ||
        std::max(c.x1, c.x2) > st.x2 - inset || std::min(c.y1, c.y2) < st.y1 + inset ||
        std::max(c.y1, c.y2) > st.y2 - inset) {
      f.Add("bar drawn outside the stirrups",
            where + " circle (" + std::to_string(c.x1) + "," + std::to_string(c.y1) + ")-(" +
                std::to_string(c.x2) + "," + std::to_string(c.y2) + ") stirrups (" +
                std::to_string(st.x1) + "," + std::to_string(st.y1) + ")-(" +
                std::to_string(st.x2) + "," + std::to_string(st.y2) + ")");
      // Only the first bar outside is reported for each section.
      break;
    }
  }
  // A singly reinforced section wider than 35 cm with more than three tension bars is expected to
  // show four open corner circles, and any other shows two. A doubly reinforced one shows none,
  // with n2 green bars instead.
  const bool wide = s.b > 35 && s.n1 > 3;
  const size_t wantOpen = s.SingleReinforced ? (wide ? 4 : 2) : 0;
  const size_t wantCompression = s.SingleReinforced ? 0 : size_t(s.n2);
  if (tension != size_t(s.n1) || compression != wantCompression || open != wantOpen) {
    f.Add("drawn bars differ from the record",
          where + " drawn " + std::to_string(tension) + "/" + std::to_string(compression) + "/" +
              std::to_string(open) + " want " + std::to_string(s.n1) + "/" +
              std::to_string(wantCompression) + "/" + std::to_string(wantOpen));
  }
}

}  // namespace

void Findings::Add(const std::string& kind, const std::string& detail) {
  // Details accumulate under their kind, so repeated kinds are counted rather than replaced.
  byKind_[kind].push_back(detail);
}

std::string Findings::Summary(size_t examplesPerKind) const {
  std::string out;
  for (const auto& [kind, details] : byKind_) {
    out += kind + ": " + std::to_string(details.size()) + " cases\n";
    // At most examplesPerKind details are listed under each kind's count.
    for (size_t i = 0; i < details.size() && i < examplesPerKind; ++i)
      out += "    " + details[i] + "\n";
  }
  return out;
}

void CheckArrangement(const TSectionState& s, const std::string& where, Findings& f) {
  const double h = s.h, a1 = s.a1, d = s.d;
  // d should equal h - a1 within float rounding: 4e-7 of the larger value plus 1e-6.
  if (!Near(d, h - a1, 4e-7, 1e-6))
    f.Add("d != h - a1", where + " d=" + Num(d) + " h=" + Num(h) + " a1=" + Num(a1));
  CheckRows("tension", s.n1, s.perRow1, s.rows1, s.rest1, where, f);
  CheckRows("compression", s.n2, s.perRow2, s.rows2, s.rest2, where, f);
}

void CheckFinite(const TSectionState& s, const std::string& where, Findings& f) {
  // The index in a finding is the position in this list, not a field number of the record.
  const float fields[] = {s.h,     s.b,       s.d,     s.xeff,
                          s.xeff_lim, s.ksi_eff_lim, s.ksi_eff, s.cnom, s.a1,  s.a2,
                          s.dg,  s.fiS,  s.Msd,    s.Mc,    s.dM,      s.MrdC,  s.MrdY,
                          s.As1c, s.fcd, s.fyd,    s.As1,   s.fi1,     s.sMin1, s.gap1,
                          s.As2, s.fi2,  s.sMin2,  s.gap2,  s.eps_c,   s.eps_s1, s.y_eps2,
                          s.wx,  s.zx,   s.mx};
  for (size_t i = 0; i < std::size(fields); ++i) {
    if (!std::isfinite(fields[i])) {
      f.Add("field not finite", where + " field #" + std::to_string(i) + " = " + Num(fields[i]));
      // Only the first non-finite field is reported.
      return;
    }
  }
}

void CheckSimplified(const TSectionState& s, Task task, bool warningDrawn,
                     const std::string& where, Findings& f) {
  // Written as negated comparisons so that a NaN xeff is reported as well.
  if (!(s.xeff <= s.xeff_lim))
    f.Add("simplified: xeff > xeff_lim",
          where + " xeff=" + Num(s.xeff) + " lim=" + Num(s.xeff_lim));
  if (!(s.xeff >= 0)) f.Add("simplified: xeff < 0", where + " xeff=" + Num(s.xeff));
  // The warning's consistency is checked only for the design task.
  if (task != Task::Design) return;
  // The warning must be drawn exactly when the design capacity falls below Msd by more than
  // kShortfallToleranceKNcm.
  const bool shortfall = DesignCapacity(s, *ActiveCode) < double(s.Msd) - kShortfallToleranceKNcm;
  if (shortfall != warningDrawn)
    f.Add("shortfall warning does not match the moments",
          where + " drawn=" + std::to_string(warningDrawn) + " MrdC=" + Num(s.MrdC) +
              " MrdY=" + Num(s.MrdY) + " Msd=" + Num(s.Msd));
  // Singly reinforced, the bars' capacity lies below MrdY (their block is at least the design's):
  // MrdY short means short. MrdC, of the design's own block, may lie below Msd without it.
  if (!warningDrawn && s.SingleReinforced && double(s.MrdY) + 0.5 < s.Msd)
    f.Add("design: moments short without the warning",
          where + " MrdC=" + Num(s.MrdC) + " MrdY=" + Num(s.MrdY) + " Msd=" + Num(s.Msd));
}

void CheckGeneral(const TSectionState& s, const std::string& where, Findings& f) {
  // A NaN on either side fails each of these comparisons and is reported.
  if (!(s.ksi_eff <= s.ksi_eff_lim))
    f.Add("general: ksi_eff > ksi_eff_lim",
          where + " ksi=" + Num(s.ksi_eff) + " lim=" + Num(s.ksi_eff_lim));
  if (!(s.xeff <= s.xeff_lim))
    f.Add("general: xeff > xeff_lim", where + " xeff=" + Num(s.xeff) + " lim=" + Num(s.xeff_lim));
  if (!(s.ksi_eff >= 0)) f.Add("general: ksi_eff < 0", where + " ksi=" + Num(s.ksi_eff));
  if (!Near(s.xeff, double(s.ksi_eff) * s.d, 2e-7, 1e-7))
    f.Add("general: xeff != ksi_eff d",
          where + " xeff=" + Num(s.xeff) + " ksi=" + Num(s.ksi_eff) + " d=" + Num(s.d));
  // mx must be the product of wx and zx to a relative 1e-6.
  if (!Near(s.mx, double(s.wx) * s.zx, 1e-6, 1e-9))
    f.Add("general: mx != wx zx",
          where + " mx=" + Num(s.mx) + " wx=" + Num(s.wx) + " zx=" + Num(s.zx));
}

namespace {

// Every number of a record, by name; none counts as a number.
bool AllFinite(std::initializer_list<std::pair<const char*, std::optional<double>>> values, const std::string& where,
               const char* record, Findings& f) {
  // An empty value is skipped; the first one that is not finite is reported, and false tells the
  // caller to skip its remaining checks.
  for (const auto& [name, v] : values) {
    if (v && !std::isfinite(*v)) {
      f.Add(std::string(record) + ": " + name + " is no number", where + " " + name + "=" + Num(*v));
      return false;
    }
  }
  return true;
}

}  // namespace

void CheckShearResult(const ShearCheck& r, const std::string& where, Findings& f) {
  if (!AllFinite({{"VRd_c", r.VRd_c}, {"k", r.k}, {"rho_l", r.rho_l}, {"v_min", r.v_min}, {"fctd", r.fctd},
                  {"nu", r.nu}, {"cot_theta", r.cot_theta}, {"VRd_max", r.VRd_max}, {"Asw", r.Asw},
                  {"s_req", r.s_req}, {"rho_w_min", r.rho_w_min}, {"s_max", r.s_max}, {"s", r.s},
                  {"rho_w", r.rho_w}, {"VRd_s", r.VRd_s}, {"delta_Ftd", r.delta_Ftd}, {"a_l", r.a_l},
                  {"legs_spacing", r.legs_spacing}, {"legs_limit", r.legs_limit}},
                 where, "shear", f))
    return;
  // c may be infinite only when VEd is not positive; NaN is reported in every case.
  if (std::isnan(r.c) || (std::isinf(r.c) && r.VEd > 0)) f.Add("shear: c is no number", where + " c=" + Num(r.c));
  // When a spacing was chosen, it must lie within each limit present (to 1e-9) and be a whole
  // number of cm, at least 5.
  if (r.s) {
    for (const auto& [name, limit] : {std::pair<const char*, std::optional<double>>{"s_max", r.s_max},
                                      {"s_req", r.s_req}, {"Asw / (rho_w,min b)", r.s_max_rho},
                                      {"0.75 d", r.s_max_depth}, {"the cap", r.s_max_code}})
      if (limit && *r.s > *limit + 1e-9) f.Add(std::string("shear: s above ") + name, where + " s=" + Num(*r.s) + " limit=" + Num(*limit));
    if (*r.s < 5 || *r.s != std::floor(*r.s)) f.Add("shear: s not a whole cm from 5 up", where + " s=" + Num(*r.s));
  }
  // A passing verdict that relies on stirrups needs VRd_s to reach VEd within a relative 1e-9.
  if (r.ok && r.s && !r.concrete_only && !(*r.VRd_s >= r.VEd * (1 - 1e-9)))
    f.Add("shear: holds with VRd,s < VEd", where + " VRd_s=" + Num(*r.VRd_s) + " VEd=" + Num(r.VEd));
  // A passing verdict must have an empty reason, and a failing one a reason.
  if (r.ok != r.reason.empty()) f.Add("shear: verdict and reason disagree", where + " reason=" + r.reason);
}

// more is the result for a larger quasi-permanent moment; the crack width must not fall as the
// moment grows.
void CheckServiceResult(const ServiceCheck& r, const ServiceCheck& more, const std::string& where, Findings& f) {
  if (!AllFinite({{"Ecm", r.Ecm}, {"alpha_e_eff", r.alpha_e_eff}, {"x_qp", r.x_qp}, {"I_qp", r.I_qp},
                  {"sigma_c_qp", r.sigma_c_qp}, {"sigma_s_qp", r.sigma_s_qp}, {"x_k", r.x_k}, {"I_k", r.I_k},
                  {"sigma_c_k", r.sigma_c_k}, {"sigma_s_k", r.sigma_s_k}, {"Mcr", r.Mcr}, {"hc_eff", r.hc_eff},
                  {"rho_p_eff", r.rho_p_eff}, {"eps_diff", r.eps_diff}, {"sr_max", r.sr_max}, {"wk", r.wk}},
                 where, "service", f))
    return;
  // A cracked section needs a positive neutral-axis depth and second moment.
  if (!(r.x_qp > 0 && r.I_qp > 0)) f.Add("service: no cracked section", where + " x=" + Num(r.x_qp));
  if (!(r.wk >= 0)) f.Add("service: wk < 0", where + " wk=" + Num(r.wk));
  if (more.wk < r.wk * (1 - 1e-12))
    f.Add("service: wk falls as MEqp grows", where + " wk=" + Num(r.wk) + " then " + Num(more.wk));
}

void CheckDrawing(const RecordingCanvas& preview, const DeviceBox& bounds,
                  const TSectionState& simplified, const TSectionState& general,
                  const std::string& where, Findings& f) {
  for (const RecordedCall& c : preview.Calls()) {
    // MoveTo and TextOut carry one point, so only x1 and y1 are checked for them.
    const bool twoPoints = c.kind != CallKind::MoveTo && c.kind != CallKind::TextOut;
    const bool inside = c.x1 >= bounds.x1 && c.x1 <= bounds.x2 && c.y1 >= bounds.y1 &&
                        c.y1 <= bounds.y2 &&
                        (!twoPoints || (c.x2 >= bounds.x1 && c.x2 <= bounds.x2 &&
                                        c.y2 >= bounds.y1 && c.y2 <= bounds.y2));
    if (!inside) {
      f.Add("device coordinate out of bounds",
            where + " call " + std::to_string(int(c.kind)) + " (" + std::to_string(c.x1) + "," +
                std::to_string(c.y1) + ")-(" + std::to_string(c.x2) + "," + std::to_string(c.y2) +
                ") '" + c.text + "'");
      // Only the first call out of bounds is reported.
      break;
    }
    // Negative pen widths and font heights count as out of bounds, as do pens above 100 and fonts
    // above 1000.
    if (c.state.penWidth < 0 || c.state.penWidth > 100 || c.state.fontHeight < 0 ||
        c.state.fontHeight > 1000) {
      f.Add("pen or font out of bounds", where + " pen " + std::to_string(c.state.penWidth) +
                                             " font " + std::to_string(c.state.fontHeight));
      break;
    }
  }
  const std::vector<DrawnSection> sections = DrawnSections(preview);
  // The preview must hold exactly two sections: the first sheet's from the simplified state, the
  // second's from the general one. Any other count skips the per-section checks.
  if (sections.size() != 2) {
    f.Add("not two sections drawn", where + " " + std::to_string(sections.size()));
    return;
  }
  CheckSection(sections[0], simplified, where + " [sheet 1]", f);
  CheckSection(sections[1], general, where + " [sheet 2]", f);
}

bool WarningDrawn(const RecordingCanvas& preview) {
  // The warning counts as drawn when any TextOut carries exactly this text.
  for (const RecordedCall& c : preview.Calls())
    if (c.kind == CallKind::TextOut && c.text == "Zbyt małe nośności") return true;
  return false;
}

}  // namespace korvante::testing
