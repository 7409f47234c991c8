/*
 * Handles the shear, serviceability and deflection checks of a case. It reads their switches, runs
 * them on the simplified section, and writes their records as JSON keys or as CSV columns and
 * fields. The ShearFields, ServiceFields and DeflectionFields lists feed every output through a
 * visitor taking a name and a value. The JSON keys, the CSV header and the CSV fields therefore
 * always come in the same order. RunCaseChecks relies on ActiveCode and on the window that
 * PrepareWindow and the calculation in calc_case.cpp left behind.
 */
#include "tools/calc_checks.h"

#include <algorithm>
#include <cmath>

#include "core/input_table.h"
#include "materials/design_code.h"
#include "text/numtext.h"
#include "tools/calc_csv.h"
#include "tools/json_object.h"
#include "tools/json_text.h"

namespace korvante {

namespace {

// Only "0" or "1" is accepted; any other text, including an empty one, is a usage error.
bool Switch(std::string_view name, const std::string& value) {
  if (value != "0" && value != "1")
    throw CalcUsageError(std::string(name) + " przyjmuje 0 albo 1, nie \u201E" + value + "\u201D");
  return value == "1";
}

// The JSON and CSV fields of each record, in the order of the output.
template <typename F>
void ShearFields(const ShearCheck& r, F&& f) {
  // The order here is the output order; a field added here appears in the JSON, the CSV header and
  // the CSV rows alike.
  f("VEd", r.VEd), f("VRd_c", r.VRd_c), f("cot_theta", r.cot_theta), f("VRd_max", r.VRd_max), f("Asw", r.Asw);
  f("s_req", r.s_req), f("s_max", r.s_max), f("s", r.s), f("rho_w", r.rho_w), f("rho_w_min", r.rho_w_min);
  f("VRd_s", r.VRd_s), f("legs_ok", r.legs_ok), f("ok", r.ok), f("reason", r.reason);
}

// Lists each field of the serviceability record, with its name, for the JSON and CSV outputs.
template <typename F>
void ServiceFields(const ServiceCheck& r, F&& f) {
  f("alpha_e", r.alpha_e), f("alpha_e_eff", r.alpha_e_eff), f("x_qp", r.x_qp), f("I_qp", r.I_qp);
  f("sigma_c_qp", r.sigma_c_qp), f("sigma_s_qp", r.sigma_s_qp), f("sigma_c_k", r.sigma_c_k);
  f("sigma_s_k", r.sigma_s_k), f("Mcr", r.Mcr), f("cracked", r.cracked), f("hc_eff", r.hc_eff);
  f("rho_p_eff", r.rho_p_eff), f("eps_diff", r.eps_diff), f("sr_max", r.sr_max), f("wk", r.wk);
  f("wmax", r.wmax), f("stress_ok", r.stress_ok), f("crack_ok", r.crack_ok);
}

template <typename F>
void DeflectionFields(const DeflectionCheck& r, F&& f) {
  f("phi", r.phi), f("eps_cs", r.eps_cs), f("rho", r.ld.rho), f("rho_0", r.ld.rho_0), f("ld_limit", r.ld.ld_limit);
  f("ld", r.ld.ld), f("ld_ok", r.ld.ok), f("Ec_eff", r.Ec_eff), f("x_I", r.x_I), f("I_I", r.I_I), f("x_II", r.x_II);
  f("I_II", r.I_II), f("Mcr", r.Mcr), f("zeta", r.zeta), f("curvature", r.curvature);
  f("curvature_cs", r.curvature_cs), f("a_load", r.a_load), f("a_cs", r.a_cs), f("a", r.a), f("a_limit", r.a_limit);
  f("ok", r.ok);
}

// One CSV field after its ','; none is an empty field.
class CsvFields {
 public:
  // Holds the line being built; every call adds exactly one field to it.
  explicit CsvFields(std::string& out) : out_(out) {}
  template <typename Name>
  void operator()(const Name&, double v) {
    out_ += ',';
    // A non-finite number leaves the field empty, so 0/0 writes just ",".
    if (std::isfinite(v)) AppendGeneral9(out_, v);
  }
  template <typename Name>
  void operator()(const Name& name, const std::optional<double>& v) {
    // An absent value writes an empty field, keeping the columns aligned.
    if (v) return (*this)(name, *v);
    out_ += ',';
  }
  template <typename Name>
  void operator()(const Name&, bool v) {
    // True and false are written as words, as in the JSON.
    out_ += v ? ",true" : ",false";
  }
  template <typename Name>
  void operator()(const Name&, const std::string& v) {
    out_ += ',';
    AppendCsvField(out_, v);
  }

 private:
  std::string& out_;
};

// Visits a default-constructed record only to collect its names, each with the prefix; for example
// "shear." and "VEd" give "shear.VEd".
template <typename Record, typename Fields>
std::vector<std::string> Columns(const char* prefix, Fields fields) {
  std::vector<std::string> names;
  fields(Record{}, [&](const auto& name, const auto&) { names.push_back(prefix + std::string(name)); });
  return names;
}

// A record's CSV fields; as many empty ones as it has columns where it was not computed.
template <typename Record, typename Fields>
void AppendRecordFields(std::string& out, const std::optional<Record>& r, const std::vector<std::string>& columns,
                        Fields fields) {
  // A record that was not computed still fills its columns with empty fields, so later columns
  // stay under their headers.
  if (!r) {
    out.append(columns.size(), ',');
    return;
  }
  CsvFields csv(out);
  fields(*r, csv);
}

}  // namespace

// The check inputs and the stirrup inputs, in the table's order, built once.
const std::vector<std::string_view>& CheckNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const InputRow* row : RowsOf({InputPart::Checks, InputPart::Stirrups})) all.push_back(row->name);
    return all;
  }();
  return names;
}

// Returns false for names it does not know, so AddItem can report them. The stirrup label's value
// is moved out.
bool AddCheckItem(CalcCase& c, std::string_view name, std::string& value) {
  if (name == "scinanie") {
    c.scinanie = Switch(name, value);
  } else if (name == "sgu") {
    c.sgu = Switch(name, value);
  } else if (name == "ugiecie") {
    c.ugiecie = Switch(name, value);
  } else if (name == "Wyt_StalStrzemiona") {
    c.wytStalStrzemiona = std::move(value);
  } else {
    return false;
  }
  return true;
}

void RunCaseChecks(const CalcCase& c, const WindowPort& w, CaseResult& r) {
  // Cleared first, because a reused CaseResult would otherwise keep the previous case's records.
  r.shear.reset(), r.service.reset(), r.deflection.reset();
  if (!AsksForChecks(c)) return;
  // Starts from the start texts, then the case's switches, then the given texts in order, so a
  // repeated input keeps its last value.
  CheckTexts texts = StartCheckTexts();
  texts.scinanie = c.scinanie, texts.sgu = c.sgu, texts.ugiecie = c.ugiecie;
  for (const auto& [field, text] : c.checkTexts) texts.*field = text;
  const DesignCode& code = *ActiveCode;
  const CheckInputs in = ReadCheckInputs(texts, code);
  // The simplified state's flange thickness stands for whether the section has a flange.
  RequireDeflectionOfShape(in, r.simplified.hf > 0);
  // No check turned on after reading, so nothing is computed.
  if (!in.shear && !in.service && !in.deflection) return;
  // The checks use the simplified method's section, with the stirrup steel's name and label as the
  // window now holds them.
  const CheckedSection section = SectionOfState(r.simplified, w.Text(Control::ComboStalStrzemiona),
                                                w.Text(Control::Wyt_StalStrzemiona), code);
  SectionChecks checks = RunSectionChecks(section, in, code);
  r.shear = std::move(checks.shear);
  r.service = std::move(checks.service);
  r.deflection = std::move(checks.deflection);
}

void AppendCheckJson(std::string& out, const CaseResult& r) {
  if (r.shear) {
    out += ", \"shear\": ";
    JsonObject o(out);
    ShearFields(*r.shear, [&](const auto& name, const auto& v) { o.Add(name, v); });
    o.Close();
    // delta_Ftd follows the shear object at the top level and is null when not computed.
    out += ", \"delta_Ftd\": ";
    if (r.shear->delta_Ftd)
      AppendGeneral9(out, *r.shear->delta_Ftd);
    else
      out += "null";
  }
  if (r.service) {
    out += ", \"sls\": ";
    JsonObject o(out);
    ServiceFields(*r.service, [&](const auto& name, const auto& v) { o.Add(name, v); });
    o.Close();
  }
  if (r.deflection) {
    out += ", \"deflection\": ";
    JsonObject o(out);
    DeflectionFields(*r.deflection, [&](const auto& name, const auto& v) { o.Add(name, v); });
    o.Close();
  }
}

void AppendCapacityJson(std::string& out, const CaseResult& r) {
  // A non-finite number is written as null.
  const auto number = [&](const char* name, double v) {
    out += name;
    if (std::isfinite(v))
      AppendGeneral9(out, v);
    else
      out += "null";
  };
  if (r.MRd) {
    number(", \"MRd\": ", *r.MRd);
    // The load moment over the design capacity; for example, Msd 100 with MRd 125 gives 0.8, and
    // an MRd of 0 gives a non-finite value, so null.
    number(", \"utilisation\": ", double(r.simplified.Msd) / *r.MRd);
  }
  if (r.MRd_general) number(", \"MRd_general\": ", *r.MRd_general);
}

void AppendSlabSpacingJson(JsonObject& o, const ReinforcementChecks& c) {
  // The spacing keys are written only when a spacing was computed.
  if (!c.bar_spacing) return;
  o.Add("bar_spacing", *c.bar_spacing), o.Add("bar_spacing_max", *c.bar_spacing_max);
  o.Add("spacing_ok", c.spacing_ok);
}

void AppendWarningsJson(std::string& out, const CaseResult& r) {
  std::vector<std::string> lines;
  // Adds lines not yet held, so a warning repeated by several records appears once, at its first
  // place.
  const auto add = [&](const std::vector<std::string>& from) {
    for (const std::string& line : from)
      if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  };
  if (r.checks) add(r.checks->warnings);
  if (r.shear) add(r.shear->warnings);
  if (r.service) add(r.service->warnings);
  // With no warnings the key is left out.
  if (lines.empty()) return;
  out += ", \"warnings\": [";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, lines[i]);
  }
  out += ']';
}

std::vector<std::string> ShearColumns() {
  std::vector<std::string> names =
      Columns<ShearCheck>("shear.", [](const ShearCheck& r, auto&& f) { ShearFields(r, f); });
  // delta_Ftd gets no prefix and comes last, matching AppendShearFields, which writes it after the
  // record's fields.
  names.push_back("delta_Ftd");
  return names;
}

std::vector<std::string> ServiceColumns() {
  return Columns<ServiceCheck>("sls.", [](const ServiceCheck& r, auto&& f) { ServiceFields(r, f); });
}

void AppendShearFields(std::string& out, const std::optional<ShearCheck>& r) {
  if (!r) {
    // The count includes delta_Ftd, so an uncomputed shear record fills every shear column.
    out.append(ShearColumns().size(), ',');
    return;
  }
  CsvFields csv(out);
  ShearFields(*r, csv);
  csv("delta_Ftd", r->delta_Ftd);
}

// Writes the serviceability fields, or one empty field per column when the record is absent.
void AppendServiceFields(std::string& out, const std::optional<ServiceCheck>& r) {
  AppendRecordFields(out, r, ServiceColumns(), [](const ServiceCheck& c, auto&& f) { ServiceFields(c, f); });
}

std::vector<std::string> DeflectionColumns() {
  return Columns<DeflectionCheck>("deflection.", [](const DeflectionCheck& r, auto&& f) { DeflectionFields(r, f); });
}

void AppendDeflectionFields(std::string& out, const std::optional<DeflectionCheck>& r) {
  AppendRecordFields(out, r, DeflectionColumns(), [](const DeflectionCheck& c, auto&& f) { DeflectionFields(c, f); });
}

}  // namespace korvante
