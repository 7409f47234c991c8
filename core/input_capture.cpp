#include "core/input_capture.h"

#include <cmath>
#include <string>

#include "core/window_port.h"
#include "core/zmienne.h"
#include "materials/design_code.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

namespace {

// The number in the control times `factor`, as the float its field holds; a number beyond the
// range of a float cannot be held and fails like a text that is no number.
float Field(Control c, const char* field, double factor = 1) {
  const std::string text = Window->Text(c);
  const float value = float(StrToFloat(text, field) * factor);
  if (!std::isfinite(value))
    throw ConversionError(std::string(field) + ": \u201E" + text + "\u201D \u2013 liczba poza zakresem");
  return value;
}

// The program computes no section below these sizes; a smaller one is refused, never enlarged.
void RequireAtLeast(float value, float least, const char* what) {
  if (!(value < least)) return;
  throw InputError(std::string(what) + " " + FormatFloat("0.###", value) + " cm jest mniejsza ni\u017C " +
                   FormatFloat("0.##", least) +
                   " cm \u2013 najmniejsza, jak\u0105 program oblicza");
}

}  // namespace

void ReadInputs() {
  ActiveCode = &CodeOfListText(Window->Text(Control::ComboNorma));
  S.h = Field(Control::Wysokosc, "Wysoko\u015B\u0107 [cm]");
  RequireAtLeast(S.h, kLeastHeight, "Wysoko\u015B\u0107 przekroju");
  S.b = Field(Control::Szerokosc, "Szeroko\u015B\u0107 [cm]");
  RequireAtLeast(S.b, kLeastWidth, "Szeroko\u015B\u0107 przekroju");
  S.cnom = Field(Control::E_cnom, "cnom [mm]", 0.1);
  S.fiS = Field(Control::ComboStrzemiona, "Strzemiona [mm]", 0.1);
  S.fi1 = Field(Control::ComboSrednicaD, "Pr\u0119ty rozci\u0105gane [mm]", 0.1);
  S.fi2 = Field(Control::ComboSrednicaG, "Pr\u0119ty \u015Bciskane [mm]", 0.1);
  S.Msd = std::fabs(Field(Control::Moment_Msd, "Moment zginaj\u0105cy [kNm]", 100));
  S.a1 = float(double(S.cnom) + S.fiS + 0.5 * S.fi1);
  S.a2 = float(double(S.cnom) + S.fiS + 0.5 * S.fi2);
  S.d = float(double(S.h) - S.a1);
  S.fcd = Field(Control::wyt_bet, "fcd [MPa]", 0.1);
  S.fyd = Field(Control::Wyt_stal, "fyd [MPa]", 0.1);
  S.dg = Field(Control::MaxKruszywo, "dg [cm]");
  if (S.SimplifiedPass) S.ksi_eff_lim = ActiveCode->simplifiedKsiLimit(Window->Text(Control::ComboStal), S.fyd);
  S.xeff_lim = float(double(S.d) * S.ksi_eff_lim);
  S.MrdC = 0;
  S.MrdY = 0;
  S.ConcreteClass.Assign(Window->Text(Control::ComboBeton), ActiveCode->concreteNameChars);
  S.SteelClass.Assign(Window->Text(Control::ComboStal));
  S.SingleReinforced = true;
}

Control CheckControl(std::string CheckTexts::*member) {
  for (const auto& [control, m] : kCheckControls)
    if (m == member) return control;
  return Control::E_VEd;  // every member has its control
}

CheckSheetsAsked AskedCheckSheets() {
  if (Window == nullptr) return {};
  return {Window->Checked(Control::CB_Arkusz3),
          Window->Checked(Control::CB_Sgu) && CodeOfListText(Window->Text(Control::ComboNorma)).service != nullptr};
}

bool ChecksSheetAsked() { return AskedCheckSheets().Count() > 0; }

CheckTexts CaptureCheckTexts() {
  CheckTexts texts;
  const CheckSheetsAsked asked = AskedCheckSheets();
  texts.scinanie = asked.shear;
  texts.sgu = asked.service;
  for (const auto& [control, member] : kCheckControls) texts.*member = Window->Text(control);
  return texts;
}

}  // namespace korvante
