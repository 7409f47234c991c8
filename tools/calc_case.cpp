#include "tools/calc_case.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

#include "core/bar_area.h"
#include "core/numtext.h"
#include "core/text_window.h"
#include "core/zmienne.h"
#include "materials/grades.h"

namespace korvante {

namespace {

constexpr double kSheetWidthCm = 20.5;  // the sheet without a printer

struct NamedControl {
  const char* name;
  Control control;
};

constexpr NamedControl kInputs[] = {
    {"Wysokosc", Control::Wysokosc},
    {"Szerokosc", Control::Szerokosc},
    {"E_cnom", Control::E_cnom},
    {"MaxKruszywo", Control::MaxKruszywo},
    {"ComboBeton", Control::ComboBeton},
    {"ComboStal", Control::ComboStal},
    {"ComboSrednicaG", Control::ComboSrednicaG},
    {"ComboSrednicaD", Control::ComboSrednicaD},
    {"ComboStrzemiona", Control::ComboStrzemiona},
    {"Moment_Msd", Control::Moment_Msd},
    {"E_IloscPretow", Control::E_IloscPretow},
    {"ComboSkala", Control::ComboSkala},
};

const char* const kUsage =
    "U\u017Cycie: korvante-calc [NAZWA=WARTO\u015A\u0106 ...]\n"
    "        korvante-calc --batch   (przypadki ze standardowego wej\u015Bcia, jeden w wierszu)\n"
    "NAZWA: Wysokosc, Szerokosc, E_cnom, MaxKruszywo, ComboBeton, ComboStal, ComboSrednicaG,\n"
    "       ComboSrednicaD, ComboStrzemiona, Moment_Msd, E_IloscPretow, ComboSkala,\n"
    "       wyt_bet, Wyt_stal, L_PolePowierzchni, zadanie (zbrojenie albo nosnosc)\n";

std::string Quoted(const std::string& text) { return "\u201E" + text + "\u201D"; }

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// Writes "name": value pairs of one record; names are plain identifiers.
class JsonObject {
 public:
  JsonObject() { text_.reserve(1400); }
  void Add(const char* name, float v) {
    Name(name);
    if (!std::isfinite(v)) {
      text_ += "null";
      return;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::general, 9);
    text_.append(buf, res.ptr);
  }
  void Add(const char* name, int32_t v) {
    Name(name);
    text_ += std::to_string(v);
  }
  void Add(const char* name, bool v) {
    Name(name);
    text_ += v ? "true" : "false";
  }
  void Add(const char* name, const std::string& v) {
    Name(name);
    text_ += JsonString(v);
  }
  std::string Close() { return std::move(text_ += text_.empty() ? "{}" : "}"); }

 private:
  void Name(const char* name) {
    text_ += text_.empty() ? "{\"" : ", \"";
    text_ += name;
    text_ += "\": ";
  }
  std::string text_;
};

std::string StateJson(const TSectionState& s) {
  JsonObject o;
  o.Add("X0", s.X0), o.Add("Y0", s.Y0), o.Add("Skala", s.Skala);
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
  return o.Close();
}

void PrepareWindow(const CalcCase& c, TextWindow& w) {
  w.SetChecked(c.task == Task::Design ? Control::RB_ObliczZbrojenie : Control::RB_ObliczNosnosc, true);
  for (const auto& [control, text] : c.texts) w.SetText(control, text);
  w.SetText(Control::L_Fi_Sciskane, w.Text(Control::ComboSrednicaG));
  w.SetText(Control::L_Fi_rozciagane, w.Text(Control::ComboSrednicaD));
  if (auto fcd = ConcreteStrengthText(w.Text(Control::ComboBeton))) w.SetText(Control::wyt_bet, *fcd);
  if (auto fyd = SteelStrengthText(w.Text(Control::ComboStal))) w.SetText(Control::Wyt_stal, *fyd);
  w.SetText(Control::L_PolePowierzchni,
            TensionBarAreaText(w.Text(Control::L_Fi_rozciagane), w.Text(Control::E_IloscPretow)));
  if (c.wytBet) w.SetText(Control::wyt_bet, *c.wytBet);
  if (c.wytStal) w.SetText(Control::Wyt_stal, *c.wytStal);
  if (c.area) w.SetText(Control::L_PolePowierzchni, *c.area);
}

// Restores the global window on every way out.
class WindowScope {
 public:
  explicit WindowScope(WindowPort* w) : saved_(Window) { Window = w; }
  ~WindowScope() { Window = saved_; }
  WindowScope(const WindowScope&) = delete;
  WindowScope& operator=(const WindowScope&) = delete;

 private:
  WindowPort* saved_;
};

int RunOne(const std::vector<std::string>& items, std::ostream& out, std::ostream& err) {
  CalcCase c;
  try {
    c = ParseCase(items);
  } catch (const CalcUsageError& e) {
    err << "korvante-calc: " << e.what() << "\n" << kUsage;
    return 64;
  }
  try {
    out << RunCase(c) << "\n";
    return 0;
  } catch (const Error& e) {
    out << ErrorJson(e.what()) << "\n";
    err << "korvante-calc: " << e.what() << "\n";
    return 2;
  }
}

int RunBatch(std::istream& in, std::ostream& out) {
  bool failed = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> items = SplitItems(line);
    if (items.empty()) continue;
    try {
      out << RunCase(ParseCase(items)) << '\n';
    } catch (const Error& e) {
      out << ErrorJson(e.what()) << '\n';
      failed = true;
    }
  }
  out.flush();
  return failed ? 1 : 0;
}

}  // namespace

CalcCase ParseCase(const std::vector<std::string>& items) {
  CalcCase c;
  for (const std::string& item : items) {
    const auto eq = item.find('=');
    if (eq == std::string::npos) throw CalcUsageError("Brak \u201E=\u201D w " + Quoted(item));
    const std::string name = item.substr(0, eq);
    const std::string value = item.substr(eq + 1);
    if (name == "zadanie") {
      if (value == "zbrojenie")
        c.task = Task::Design;
      else if (value == "nosnosc")
        c.task = Task::Capacity;
      else
        throw CalcUsageError("Nieznane zadanie " + Quoted(value) + " (zbrojenie albo nosnosc)");
    } else if (name == "wyt_bet") {
      c.wytBet = value;
    } else if (name == "Wyt_stal") {
      c.wytStal = value;
    } else if (name == "L_PolePowierzchni") {
      c.area = value;
    } else {
      bool known = false;
      for (const NamedControl& input : kInputs) {
        if (name != input.name) continue;
        c.texts.emplace_back(input.control, value);
        known = true;
      }
      if (!known) throw CalcUsageError("Nieznana nazwa " + Quoted(name));
    }
  }
  return c;
}

std::vector<std::string> SplitItems(const std::string& line) {
  std::vector<std::string> items;
  size_t i = 0;
  while (true) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) break;
    const size_t end = line.find_first_of(" \t\r", i);
    items.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
    if (end == std::string::npos) break;
    i = end;
  }
  return items;
}

std::string RunCase(const CalcCase& c) {
  DecimalSeparator = '.';
  ResetSectionState();
  TextWindow window;
  WindowScope scope(&window);
  PrepareWindow(c, window);
  Sheets[0] = {0, 0};
  Sheets[1] = {float(kSheetWidthCm + 2.0), 0};
  LastSheet = 1;

  const Task task = ChosenTask();
  SetFirstSheetOrigin();
  CalculateSimplified(task);
  const std::string simplified = StateJson(S);
  const bool shortfall = Shortfall(task);
  SetSecondSheetOrigin();
  PrepareGeneralPass();
  CalculateGeneral(task);
  return "{\"simplified\": " + simplified + ", \"general\": " + StateJson(S) +
         ", \"shortfall\": " + (shortfall ? "true" : "false") + "}";
}

std::string ErrorJson(const std::string& message) { return "{\"error\": " + JsonString(message) + "}"; }

int RunCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<std::string> items;
  bool batch = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--batch") {
      batch = true;
    } else if (a == "--png" || a == "--pdf") {
      // Rendering the sheets to a file comes with the drawing; the option is reserved.
      err << "korvante-calc: opcja " << a << " nie jest jeszcze dost\u0119pna\n" << kUsage;
      return 64;
    } else if (a.rfind("--", 0) == 0 || a == "-h") {
      err << kUsage;
      return 64;
    } else {
      items.push_back(a);
    }
  }
  if (batch && !items.empty()) {
    err << "korvante-calc: --batch nie przyjmuje NAZWA=WARTO\u015A\u0106\n" << kUsage;
    return 64;
  }
  return batch ? RunBatch(in, out) : RunOne(items, out, err);
}

}  // namespace korvante
