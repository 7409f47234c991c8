#include "core/input_capture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/window_port.h"
#include "core/zmienne.h"
#include "materials/design_code.h"
#include "materials/input_ranges.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

namespace {

// The number a text holds, which times `factor` must fit a float: a number beyond the range of a
// float cannot be held by its field and fails like a text that is no number.
double Number(const std::string& text, const char* field, double factor) {
  const double value = StrToFloat(text, field);
  if (!std::isfinite(float(value * factor)))
    throw ConversionError(std::string(field) + ": \u201E" + text + "\u201D \u2013 liczba poza zakresem");
  return value;
}

// The number in the control times `factor`, as the float its field holds.
float Field(Control c, const char* field, double factor = 1) {
  return float(Number(Window->Text(c), field, factor) * factor);
}

std::string RangeText(double low, double high) { return FloatToStr(low) + "\u2013" + FloatToStr(high); }

[[noreturn]] void ThrowOutOfRange(const char* field, const std::string& text, const std::string& range) {
  throw InputError(std::string(field) + ": \u201E" + text + "\u201D poza zakresem " + range);
}

// The field's number when it lies in [low, high], times `factor`.
float RangedField(Control c, const char* field, double low, double high, double factor = 1,
                  const char* reason = "") {
  const std::string text = Window->Text(c);
  const double value = Number(text, field, factor);
  if (!(value >= low && value <= high))
    ThrowOutOfRange(field, text, RangeText(low, high) + (*reason ? std::string(" (") + reason + ")" : ""));
  return float(value * factor);
}

// The program computes no section outside these sizes; such a one is refused, never changed.
void RequireSize(float value, const InputRange& range, const char* what) {
  const char* const comparison = value < range.low ? " cm jest mniejsza ni\u017C " : " cm jest wi\u0119ksza ni\u017C ";
  const char* const bound = value < range.low ? " cm \u2013 najmniejsza" : " cm \u2013 najwi\u0119ksza";
  if (value >= range.low && value <= range.high) return;
  throw InputError(std::string(what) + " " + FormatFloat("0.###", value) + comparison +
                   FormatFloat("0.##", value < range.low ? range.low : range.high) + bound +
                   ", jak\u0105 program oblicza");
}

float ReadCover() {
  const CoverFloor& floor = CoverFloorOf(*ActiveCode);
  return RangedField(Control::E_cnom, "cnom [mm]", std::max(kCoverRangeMm.low, floor.leastMm), kCoverRangeMm.high,
                     0.1, floor.reason);
}

}  // namespace

void ReadInputs() {
  ActiveCode = &CodeOfListText(Window->Text(Control::ComboNorma));
  S.h = Field(Control::Wysokosc, "Wysoko\u015B\u0107 [cm]");
  RequireSize(S.h, kHeightRangeCm, "Wysoko\u015B\u0107 przekroju");
  S.b = Field(Control::Szerokosc, "Szeroko\u015B\u0107 [cm]");
  RequireSize(S.b, kWidthRangeCm, "Szeroko\u015B\u0107 przekroju");
  S.cnom = ReadCover();
  S.fiS = Field(Control::ComboStrzemiona, "Strzemiona [mm]", 0.1);
  S.fi1 = Field(Control::ComboSrednicaD, "Pr\u0119ty rozci\u0105gane [mm]", 0.1);
  S.fi2 = Field(Control::ComboSrednicaG, "Pr\u0119ty \u015Bciskane [mm]", 0.1);
  const float moment =
      RangedField(Control::Moment_Msd, "Moment zginaj\u0105cy [kNm]", -kLargestMomentKNm, kLargestMomentKNm, 100);
  // A negative moment stretches the top face: the same design turned upside down.
  S.Msd = std::fabs(moment);
  S.Hogging = moment < 0;
  S.a1 = float(double(S.cnom) + S.fiS + 0.5 * S.fi1);
  S.a2 = float(double(S.cnom) + S.fiS + 0.5 * S.fi2);
  S.d = float(double(S.h) - S.a1);
  S.fcd = Field(Control::wyt_bet, "fcd [MPa]", 0.1);
  S.fyd = Field(Control::Wyt_stal, "fyd [MPa]", 0.1);
  S.dg = RangedField(Control::MaxKruszywo, "dg [cm]", kAggregateRangeCm.low, kAggregateRangeCm.high);
  if (S.SimplifiedPass) S.ksi_eff_lim = ActiveCode->simplifiedKsiLimit(Window->Text(Control::ComboStal), S.fyd);
  S.xeff_lim = float(double(S.d) * S.ksi_eff_lim);
  S.MrdC = 0;
  S.MrdY = 0;
  S.ConcreteClass.Assign(Window->Text(Control::ComboBeton), ActiveCode->concreteNameChars);
  S.SteelClass.Assign(Window->Text(Control::ComboStal));
  S.SingleReinforced = true;
}

int ReadBarCount() {
  const std::string text = Window->Text(Control::E_IloscPretow);
  const char* const field = "Ilo\u015B\u0107 pr\u0119t\u00F3w";
  const int count = StrToInt(text, field);
  if (count < kBarCountRange.low || count > kBarCountRange.high)
    ThrowOutOfRange(field, text, RangeText(kBarCountRange.low, kBarCountRange.high));
  return count;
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
