/*
 * Turns NAME=VALUE items, from a command line or from one batch line, into a CalcCase and runs it
 * through one calculation cycle without the real window. It then writes the results as one JSON
 * object. AddItem sorts each item into the case's control texts, check texts, labels or title. Run
 * first rejects unknown grades and then sets the shared globals DecimalSeparator, Window, Sheets,
 * LastSheet and S. Next it fills a reused CalcWindow from its start texts and the case's texts.
 * Only after that does it call the calculation steps in the cycle's order. AppendCaseJson writes
 * the CaseResult that Run leaves.
 */
#include "tools/calc_case.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "core/bar_area.h"
#include "core/scoped_value.h"
#include "core/section_shape.h"
#include "core/input_capture.h"
#include "core/input_table.h"
#include "core/text_window.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "text/numtext.h"
#include "tools/calc_checks.h"
#include "tools/json_object.h"
#include "tools/json_text.h"

namespace korvante {

namespace {

// Run places the second sheet 2 cm past this width, at 22.5 cm.
constexpr double kSheetWidthCm = 20.5;  // the sheet without a printer

// The title block's fields of a case, in the order of the help text.
constexpr std::pair<std::string_view, std::string CaseTitle::*> kTitleFields[] = {
    {"projekt", &CaseTitle::projekt}, {"element", &CaseTitle::element}, {"projektant", &CaseTitle::projektant}};
constexpr std::string_view kDataName = "data";

// The names of the input table's rows for the given parts, in the table's order.
std::vector<std::string_view> NamesOf(std::initializer_list<InputPart> parts) {
  std::vector<std::string_view> names;
  for (const InputRow* row : RowsOf(parts)) names.push_back(row->name);
  return names;
}

// Wraps the text in the opening and closing quote marks that the error messages use.
std::string Quoted(std::string_view text) { return "\u201E" + std::string(text) + "\u201D"; }

// Writes one method's section state together with its sheet placement as a JSON object.
void AppendStateJson(std::string& out, const TSectionState& s, const SheetPlacement& at) {
  JsonObject o(out);
  o.Add("X0", at.X0), o.Add("Y0", at.Y0), o.Add("Skala", at.Skala);
  o.Add("h", s.h), o.Add("b", s.b), o.Add("d", s.d);
  o.Add("xeff", s.xeff), o.Add("xeff_lim", s.xeff_lim), o.Add("ksi_eff_lim", s.ksi_eff_lim), o.Add("ksi_eff", s.ksi_eff);
  o.Add("cnom", s.cnom), o.Add("a1", s.a1), o.Add("a2", s.a2), o.Add("dg", s.dg), o.Add("fiS", s.fiS);
  o.Add("Msd", s.Msd), o.Add("Mc", s.Mc), o.Add("dM", s.dM), o.Add("MrdC", s.MrdC), o.Add("MrdY", s.MrdY);
  o.Add("As1c", s.As1c), o.Add("fcd", s.fcd), o.Add("fyd", s.fyd);
  o.Add("SingleReinforced", s.SingleReinforced);
  o.Add("As1", s.As1), o.Add("fi1", s.fi1), o.Add("sMin1", s.sMin1), o.Add("gap1", s.gap1);
  o.Add("rows1", s.rows1), o.Add("n1", s.n1), o.Add("perRow1", s.perRow1), o.Add("rest1", s.rest1);
  o.Add("As2", s.As2), o.Add("fi2", s.fi2), o.Add("sMin2", s.sMin2), o.Add("gap2", s.gap2);
  o.Add("rows2", s.rows2), o.Add("n2", s.n2), o.Add("perRow2", s.perRow2), o.Add("rest2", s.rest2);
  o.Add("ConcreteClass", s.ConcreteClass.str()), o.Add("SteelClass", s.SteelClass.str());
  o.Add("SimplifiedPass", s.SimplifiedPass);
  o.Add("eps_c", s.eps_c), o.Add("eps_s1", s.eps_s1), o.Add("y_eps2", s.y_eps2);
  o.Add("wx", s.wx), o.Add("zx", s.zx), o.Add("mx", s.mx);
  // The flange fields appear only for a tee section, so a rectangular section's object has no
  // "przekroj".
  if (ShapeOf(s).IsTee()) o.Add("przekroj", std::string("teowy")), o.Add("beff", s.beff), o.Add("hf", s.hf);
  o.Close();
}

// TensionBarAreaText, remembered: a batch has few pairs of diameter and count, and each costs a formatting.
std::string BarAreaText(const std::string& diameter, const std::string& count) {
  // The map is kept for the whole process and shared by every runner. The separator is part of the
  // key because the area text is formatted with it.
  static std::map<std::tuple<std::string, std::string, char>, std::string> known;
  auto key = std::make_tuple(diameter, count, DecimalSeparator);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  std::string area = TensionBarAreaText(diameter, count);
  // Emptying the whole map keeps its size bounded; later pairs are simply formatted again.
  if (known.size() >= 4096) known.clear();
  known.emplace(std::move(key), area);
  return area;
}

// The code's start grades and their labels, as choosing the code in the window sets them.
void ChooseCode(const DesignCode& code, CalcWindow& w) {
  // The active code is set even when the window already shows it. RunCaseChecks reads ActiveCode
  // later.
  ActiveCode = &code;
  // When the code's name is already chosen, the grade texts and labels stay as they are.
  if (w.Text(Control::ComboNorma) == code.listName) return;
  w.SetText(Control::ComboNorma, code.listName);
  const std::pair<Control, const char*> grades[] = {{Control::ComboBeton, code.startConcrete},
                                                    {Control::ComboStal, code.startSteel},
                                                    {Control::ComboStalStrzemiona, code.startStirrupSteel}};
  for (const auto& [combo, grade] : grades) w.SetText(combo, grade);
  // A start grade missing from the strength table leaves its label empty.
  w.SetText(Control::wyt_bet, ConcreteStrengthText(code.startConcrete).value_or(""));
  w.SetText(Control::Wyt_stal, SteelStrengthText(code.startSteel).value_or(""));
  w.SetText(Control::Wyt_StalStrzemiona, SteelStrengthText(code.startStirrupSteel).value_or(""));
}

// The last text given for `control`; the code's start grade when none was given.
std::string GivenText(const CalcCase& c, Control control, const char* start) {
  // The texts are kept in the order given, so the last one for a control wins. For example,
  // ComboBeton=B20 followed by ComboBeton=B25 gives B25.
  std::string text = start;
  for (const auto& [given, value] : c.texts)
    if (given == control) text = value;
  return text;
}

// A grade name that the code's table does not hold computes only with its strength given.
void RequireKnownGrade(const CalcCase& c, const std::vector<GradeStrength>& table, Control control,
                       const char* field, const char* start, bool strengthGiven, const char* strengthName) {
  // A hand-typed strength lets any grade name through.
  if (strengthGiven) return;
  const std::string name = GivenText(c, control, start);
  if (FindGrade(table, name)) return;
  std::string names;
  // Lists the table's names, separated by commas, so that the message shows what is accepted.
  for (const GradeStrength& grade : table) names += std::string(names.empty() ? "" : ", ") + grade.name;
  const DesignCode& code = c.code ? *c.code : PnB03264;
  throw CalcUsageError(std::string(field) + ": " + Quoted(name) + " nie ma w tabeli " + code.listName + " (" +
                       names + "); inn\u0105 nazw\u0119 przyjmuje tylko z podan\u0105 wytrzyma\u0142o\u015Bci\u0105 " +
                       strengthName);
}

// The step order matters. The given texts come after the code's start grades, so they override
// those grades. The labels are derived from the resulting combo texts. The explicit label items
// come last, so they override the derived labels.
void PrepareWindow(const CalcCase& c, CalcWindow& w) {
  w.SetTask(c.task);
  ChooseCode(c.code ? *c.code : PnB03264, w);
  w.SetGrid(c.grid);
  for (const auto& [control, text] : c.texts) w.SetText(control, text);
  // The diameter labels follow the diameter combos, as in the window.
  w.SetText(Control::L_Fi_Sciskane, w.Text(Control::ComboSrednicaG));
  w.SetText(Control::L_Fi_rozciagane, w.Text(Control::ComboSrednicaD));
  // A grade that is not in the table keeps the label already there, which is the one a case must
  // give by wyt_bet or Wyt_stal.
  if (auto fcd = ConcreteStrengthText(w.Text(Control::ComboBeton))) w.SetText(Control::wyt_bet, *fcd);
  if (auto fyd = SteelStrengthText(w.Text(Control::ComboStal))) w.SetText(Control::Wyt_stal, *fyd);
  // The bar area is derived from the tension diameter label just copied and the bar count.
  w.SetText(Control::L_PolePowierzchni, BarAreaText(w.Text(Control::L_Fi_rozciagane), w.Text(Control::E_IloscPretow)));
  if (c.wytBet) w.SetText(Control::wyt_bet, *c.wytBet);
  if (c.wytStal) w.SetText(Control::Wyt_stal, *c.wytStal);
  if (c.area) w.SetText(Control::L_PolePowierzchni, *c.area);
  // The stirrup label and the check inputs are set only when the case asks for a check.
  if (!AsksForChecks(c)) return;
  if (auto fywd = SteelStrengthText(w.Text(Control::ComboStalStrzemiona))) w.SetText(Control::Wyt_StalStrzemiona, *fywd);
  if (c.wytStalStrzemiona) w.SetText(Control::Wyt_StalStrzemiona, *c.wytStalStrzemiona);
  // The sheets drawn for the case show the checks' inputs as the window would.
  w.SetCheckSheets(c.scinanie, c.sgu, c.ugiecie);
  // Check inputs that no control holds are kept by name. Switch inputs are checked for "1", and
  // anything else becomes the control's text.
  for (const auto& [member, text] : c.checkTexts) {
    const auto control = CheckControl(member);
    if (!control)
      w.SetUnheldText(CheckName(member), text);
    else if (RowOf(*control).kind == InputKind::Switch)
      w.SetChecked(*control, text == "1");
    else
      w.SetText(*control, text);
  }
}

}  // namespace

// The stirrup steel is looked up in the same steel table as the main steel.
void RequireKnownGrades(const CalcCase& c) {
  const DesignCode& code = c.code ? *c.code : PnB03264;
  RequireKnownGrade(c, *code.concrete, Control::ComboBeton, "ComboBeton", code.startConcrete, c.wytBet.has_value(),
                    "wyt_bet");
  RequireKnownGrade(c, *code.steel, Control::ComboStal, "ComboStal", code.startSteel, c.wytStal.has_value(),
                    "Wyt_stal");
  RequireKnownGrade(c, *code.steel, Control::ComboStalStrzemiona, "ComboStalStrzemiona", code.startStirrupSteel,
                    c.wytStalStrzemiona.has_value(), "Wyt_StalStrzemiona");
}

// A case with no "data" item gets today's date text.
TitleBlock CaseTitle::Block() const { return {projekt, element, projektant, data ? *data : TodayText()}; }

const std::vector<std::string_view>& TitleNames() {
  // Built once, on first use, from the input table.
  static const std::vector<std::string_view> names = NamesOf({InputPart::Title});
  return names;
}

bool IsTitleName(std::string_view name) {
  const auto& names = TitleNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Searches the case, check and title names in turn.
bool IsInputName(std::string_view name) {
  for (const auto* names : {&CaseNames(), &CheckNames(), &TitleNames()})
    if (std::find(names->begin(), names->end(), name) != names->end()) return true;
  return false;
}

const std::vector<std::string_view>& CaseNames() {
  static const std::vector<std::string_view> names = NamesOf({InputPart::Section});
  return names;
}

std::optional<Control> InputControl(std::string_view name) {
  const InputRow* row = FindInput(name);
  // Only text rows map to a control; switches and unknown names give none.
  if (row == nullptr || row->kind != InputKind::Text) return std::nullopt;
  return row->control;
}

// Sorting follows a fixed order. Table rows of text kind, and the switches that belong to a check,
// come first. Then come the grid, the task, the code, the three labels, the date and the title
// fields. Check items are last. Anything else is an unknown name. Repeated names are appended, or
// assigned again, so the last one wins.
void AddItem(CalcCase& c, std::string_view name, std::string value) {
  const InputRow* row = FindInput(name);
  // A check's switch with a text of its own (scianki) is read with the check's texts.
  if (row != nullptr && (row->kind == InputKind::Text || (row->kind == InputKind::Switch && row->check))) {
    // A check's input is stored with the member of CheckTexts that it fills. RunCaseChecks applies
    // these later.
    if (row->check != nullptr)
      c.checkTexts.emplace_back(row->check, std::move(value));
    else
      c.texts.emplace_back(*row->control, std::move(value));
  } else if (name == kGridName) {
    // Only the exact words are accepted, not 0 or 1.
    if (value != "true" && value != "false")
      throw CalcUsageError("CB_Kratki przyjmuje true albo false, nie " + Quoted(value));
    c.grid = value == "true";
  } else if (name == "zadanie") {
    if (value == "zbrojenie")
      c.task = Task::Design;
    else if (value == "nosnosc")
      c.task = Task::Capacity;
    else
      throw CalcUsageError("Nieznane zadanie " + Quoted(value) + " (zbrojenie albo nosnosc)");
  } else if (name == kNormaName) {
    // The code item must name a known code; a null result is rejected at once.
    c.code = FindCodeByCalcName(value);
    if (!c.code) throw CalcUsageError("Nieznana norma " + Quoted(value) + " (PN-B albo PN-EN)");
  } else if (name == "wyt_bet") {
    c.wytBet = std::move(value);
  } else if (name == "Wyt_stal") {
    c.wytStal = std::move(value);
  } else if (name == "L_PolePowierzchni") {
    c.area = std::move(value);
  } else if (name == kDataName) {
    c.title.data = std::move(value);
  } else {
    // Each title name is matched with the member it fills, through its pointer.
    for (const auto& [titleName, field] : kTitleFields) {
      if (name != titleName) continue;
      c.title.*field = std::move(value);
      return;
    }
    // AddCheckItem may move the value, but it is only reached once no other name has matched.
    if (AddCheckItem(c, name, value)) return;
    throw CalcUsageError("Nieznana nazwa " + Quoted(name));
  }
}

// Splits at the first '=', so the value may itself hold '='. For example, "projekt=A=B" gives the
// value "A=B".
void AddItem(CalcCase& c, std::string_view item) {
  const auto eq = item.find('=');
  if (eq == std::string_view::npos) throw CalcUsageError("Brak \u201E=\u201D w " + Quoted(item));
  AddItem(c, item.substr(0, eq), std::string(item.substr(eq + 1)));
}

// Items are added in order; a usage error stops at the first bad item.
CalcCase ParseCase(const std::vector<std::string>& items) {
  CalcCase c;
  for (const std::string& item : items) AddItem(c, item);
  return c;
}

// Every field is put back to its default, so a CalcCase reused line after line carries nothing
// from the previous line.
bool ParseLine(std::string_view line, CalcCase& c) {
  c.task = Task::Design;
  c.code = nullptr;
  c.grid = false;
  c.texts.clear();
  c.wytBet.reset(), c.wytStal.reset(), c.area.reset();
  c.scinanie = c.sgu = c.ugiecie = false;
  c.checkTexts.clear();
  c.wytStalStrzemiona.reset();
  c.title = CaseTitle{};
  // A CR counts as a blank, so lines ending in CR LF read the same. Values therefore cannot
  // contain blanks.
  auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
  bool any = false;
  // Each pass skips blanks and then takes the next run of non-blank characters as one item.
  for (size_t i = 0, end; i < line.size(); i = end) {
    while (i < line.size() && blank(line[i])) ++i;
    for (end = i; end < line.size() && !blank(line[end]);) ++end;
    // Only blanks remained.
    if (end == i) break;
    AddItem(c, line.substr(i, end - i));
    any = true;
  }
  return any;
}

CalcWindow::CalcWindow() { Reset(); }

// The static start texts are shared by every CalcWindow. They are rebuilt from a new TextWindow
// only when the separator changes, for example from ',' in tests to '.'.
void CalcWindow::Reset() {
  // The start texts depend on the separator; they are taken from the shared start window once per separator.
  static char startSeparator = 0;
  static std::vector<std::string> startTexts;
  static std::vector<bool> startChecked;
  if (startSeparator != DecimalSeparator) {
    const TextWindow start;
    startTexts.resize(ControlCount());
    startChecked.resize(ControlCount());
    for (size_t i = 0; i < ControlCount(); ++i) {
      startTexts[i] = start.Text(Control(i));
      startChecked[i] = start.Checked(Control(i));
    }
    startSeparator = DecimalSeparator;
  }
  // On first use the texts are empty, and the size check forces a full copy. After that, only the
  // controls set since the last Reset are restored.
  if (separator_ != DecimalSeparator || texts_.size() != startTexts.size()) {
    texts_ = startTexts;
    separator_ = DecimalSeparator;
  } else {
    // changed_ may hold an index more than once; restoring it twice gives the same text.
    for (size_t i : changed_) texts_[i] = startTexts[i];
  }
  changed_.clear();
  // The switches are few, so all of them are put back every time.
  checked_ = startChecked;
  unheld_.clear();
}

// A name that no case set reads as an empty text.
std::string CalcWindow::UnheldText(std::string_view name) const {
  for (const auto& [given, text] : unheld_)
    if (given == name) return text;
  return {};
}

// A name given again replaces its earlier text rather than adding a second entry.
void CalcWindow::SetUnheldText(std::string_view name, const std::string& text) {
  for (auto& [given, held] : unheld_)
    if (given == name) {
      held = text;
      return;
    }
  unheld_.emplace_back(name, text);
}

// Exactly one of the two task buttons ends up checked.
void CalcWindow::SetTask(Task task) {
  checked_[Index(Control::RB_ObliczZbrojenie)] = task == Task::Design;
  checked_[Index(Control::RB_ObliczNosnosc)] = task == Task::Capacity;
}

// The grades are checked first, so a usage error is thrown before any shared state changes. The
// separator must be '.' before window_.Reset, so that the start texts and the given numbers agree.
// result_ is reused, so the returned reference holds only until the next Run.
const CaseResult& CaseRunner::Run(const CalcCase& c) {
  RequireKnownGrades(c);
  title_ = c.title;
  DecimalSeparator = '.';
  ResetSectionState();
  window_.Reset();
  // For this scope the calculation's Window points at this runner's window.
  const ScopedValue<WindowPort*> scope(Window, &window_);
  PrepareWindow(c, window_);
  // The simplified method's sheet is at the origin. The general method's sheet is at 20.5 + 2 =
  // 22.5 cm across, and LastSheet marks two sheets.
  Sheets[0] = {0, 0};
  Sheets[1] = {float(kSheetWidthCm + 2.0), 0};
  LastSheet = 1;

  const SectionInputs in = ReadSectionInputs(window_);
  const DesignCode& code = *in.code;
  const Task task = in.task;
  result_.simplifiedAt = FirstSheetPlacement(in.scale);
  // The results are computed into the case's record; S is filled once, as the cycle leaves it.
  result_.simplified = CalculateSimplified(in);
  const SectionResult& simplified = result_.simplified;
  result_.shortfall = Shortfall(task, simplified, code);
  // Cleared so that a capacity task does not show the previous case's design capacities.
  result_.MRd.reset(), result_.MRd_general.reset();
  if (task == Task::Design) result_.MRd = DesignCapacity(simplified, code);
  result_.generalAt = SecondSheetPlacement(in.scale);
  result_.general = CalculateGeneral(in, simplified);
  const SectionResult& general = result_.general;
  // The global S keeps the general method's state, as the cycle leaves it.
  S = general;
  if (task == Task::Design) result_.MRd_general = GeneralDesignCapacity(general, code);
  result_.checks = CheckReinforcementLimits(general, code);
  // This must follow PrepareWindow, which set ActiveCode, and the calculation, whose simplified
  // state it reads.
  RunCaseChecks(c, window_, result_);
  return result_;
}

// The keys are written in a fixed order: both states, shortfall, the capacities, hogging only when
// true, checks where present, the check records and the warnings.
void AppendCaseJson(std::string& out, const CaseResult& r) {
  out += "{\"simplified\": ";
  AppendStateJson(out, r.simplified, r.simplifiedAt);
  out += ", \"general\": ";
  AppendStateJson(out, r.general, r.generalAt);
  out += r.shortfall ? ", \"shortfall\": true" : ", \"shortfall\": false";
  AppendCapacityJson(out, r);
  if (r.simplified.Hogging) out += ", \"hogging\": true";
  if (r.checks) {
    out += ", \"checks\": ";
    JsonObject o(out);
    o.Add("As_min", r.checks->As_min), o.Add("As_max", r.checks->As_max);
    o.Add("As1_prov", r.checks->As1_prov), o.Add("As2_prov", r.checks->As2_prov);
    o.Add("min_ok", r.checks->min_ok), o.Add("max_ok", r.checks->max_ok);
    AppendSlabSpacingJson(o, *r.checks);
    o.Close();
  }
  AppendCheckJson(out, r);
  AppendWarningsJson(out, r);
  out += '}';
}

void AppendErrorJson(std::string& out, const std::string& message) {
  out += "{\"error\": ";
  AppendJsonString(out, message);
  out += '}';
}

// Each call uses a fresh runner, so nothing carries over from an earlier case.
std::string RunCase(const CalcCase& c) {
  CaseRunner runner;
  std::string out;
  AppendCaseJson(out, runner.Run(c));
  return out;
}

std::string ErrorJson(const std::string& message) {
  std::string out;
  AppendErrorJson(out, message);
  return out;
}

}  // namespace korvante
