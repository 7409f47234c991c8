/*
 * Reads the main window's texts through a WindowPort into SectionInputs, checking each one on the
 * way in. Every number is parsed, tested against its range in the unit it is typed in, and then
 * stored scaled: millimetres and MPa by 0.1, kNm by 100. A text that is no number, or whose scaled
 * value does not fit a float, raises ConversionError; a value outside its range raises InputError.
 * ReadSection's order is fixed because later checks use earlier values, and the flange comes last.
 * The check-sheet functions read through the global Window and walk the shared InputTable for each
 * check text's row.
 */
#include "core/input_capture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/input_table.h"
#include "core/require_numbers.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "core/simplified_method.h"
#include "materials/design_code.h"
#include "materials/input_ranges.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

namespace {

// The number a text holds, which times `factor` must fit a float: a number beyond the range of a
// float cannot be held by its field and fails like a text that is no number.
double Number(const std::string& text, const char* field, double factor) {
  // The product is tested as the float the field is stored in, so a value that parses as a double
  // but whose scaled float is not finite is refused here rather than stored. A NaN fails the same
  // test.
  const double value = StrToFloat(text, field);
  if (!std::isfinite(float(value * factor)))
    throw ConversionError(std::string(field) + ": \u201E" + text + "\u201D \u2013 liczba poza zakresem");
  return value;
}

// The number in the control times `factor`, as the float its field holds.
float Field(const WindowPort& w, Control c, const char* field, double factor = 1) {
  // For example, a stirrup text of 6 with factor 0.1 is held as 0.6. Number has already checked
  // that this product fits a float.
  return float(Number(w.Text(c), field, factor) * factor);
}

std::string RangeText(double low, double high) { return FloatToStr(low) + "\u2013" + FloatToStr(high); }

[[noreturn]] void ThrowOutOfRange(const char* field, const std::string& text, const std::string& range) {
  throw InputError(std::string(field) + ": \u201E" + text + "\u201D poza zakresem " + range);
}

// The field's number when it lies in [low, high], times `factor`.
float RangedField(const WindowPort& w, Control c, const char* field, double low, double high, double factor = 1,
                  const char* reason = "") {
  const std::string text = w.Text(c);
  // low and high are in the typed unit and are compared before scaling: the cover is tested in mm
  // and stored in cm. The negated test also refuses NaN.
  const double value = Number(text, field, factor);
  if (!(value >= low && value <= high))
    ThrowOutOfRange(field, text, RangeText(low, high) + (*reason ? std::string(" (") + reason + ")" : ""));
  return float(value * factor);
}

// The program computes no section outside these sizes; such a one is refused, never changed.
void RequireSize(float value, const InputRange& range, const char* what) {
  const char* const comparison = value < range.low ? " cm jest mniejsza ni\u017C " : " cm jest wi\u0119ksza ni\u017C ";
  const char* const bound = value < range.low ? " cm \u2013 najmniejsza" : " cm \u2013 najwi\u0119ksza";
  // Both message parts are chosen before the test but are used only on failure. The message names
  // the bound that was crossed: the low bound for a value below it, the high bound otherwise.
  if (value >= range.low && value <= range.high) return;
  throw InputError(std::string(what) + " " + FormatFloat("0.###", value) + comparison +
                   FormatFloat("0.##", value < range.low ? range.low : range.high) + bound +
                   ", jak\u0105 program oblicza");
}

float ReadCover(const WindowPort& w, const DesignCode& code) {
  // The lower bound is the larger of the general cover low and the code's floor. CoverRange in the
  // input table uses the same expression, so the help and tooltip show the bound enforced here.
  const CoverFloor& floor = CoverFloorOf(code);
  return RangedField(w, Control::E_cnom, "cnom [mm]", std::max(kCoverRangeMm.low, floor.leastMm), kCoverRangeMm.high,
                     0.1, floor.reason);
}

// A T's flange, read only for a T. The flange is the compression face, so a T's design takes no
// negative moment; the capacity task reads none.
void ReadFlange(const WindowPort& w, SectionInputs& in) {
  const std::string shape = w.Text(Control::ComboPrzekroj);
  // Only these two exact texts are accepted. For a rectangle the function returns at once and
  // leaves hf and beff untouched.
  if (shape == "prostokatny") return;
  if (shape != "teowy")
    throw InputError("Przekr\u00F3j: \u201E" + shape + "\u201D \u2013 prostokatny albo teowy");
  // The check runs only for the design task, so the capacity task reads a flange even under a
  // negative moment.
  if (in.hogging && in.task == Task::Design)
    throw InputError("Moment zginaj\u0105cy [kNm]: dla momentu ujemnego p\u00F3\u0142ka jest rozci\u0105gana \u2013 "
                     "licz przekr\u00F3j prostok\u0105tny b \u00D7 h");
  const char* const widthField = "beff [cm]";
  const std::string widthText = w.Text(Control::E_beff);
  const double beff = Number(widthText, widthField, 1);
  // beff must exceed b strictly, so b must already be read; equal widths are sent to the
  // rectangle. The range message then gives b as its low bound.
  if (!(beff > in.b))
    throw InputError("beff musi by\u0107 wi\u0119ksze ni\u017C b \u2013 dla beff = b wybierz przekr\u00F3j prostok\u0105tny");
  if (!(beff <= kFlangeWidthRangeCm.high)) ThrowOutOfRange(widthField, widthText, RangeText(in.b, kFlangeWidthRangeCm.high));
  // The tension bars' row and its clear spacing stay below the flange.
  const double below = double(in.cnom) + in.fiS + in.fi1 + MinimumSpacing(in.dg, in.fi1);
  // The bound is h less cover, stirrup, bar and clear spacing, rounded to 0.01 cm. With h 40, cnom
  // 2.0, fiS 0.6 and fi1 2.0 it is 35.4 less the spacing. If it falls below the range's low, every
  // hf is refused.
  const double deepest = std::round((double(in.h) - below) * 100) / 100;
  in.hf = RangedField(w, Control::E_hf, "hf [cm]", kFlangeDepthRangeCm.low, deepest, 1,
                      "pr\u0119ty rozci\u0105gane pod p\u00F3\u0142k\u0105");
  in.beff = float(beff);
}

// The section's inputs in the order the window's fields are checked.
void ReadSection(const WindowPort& w, SectionInputs& in) {
  // The code comes first because the cover floor and both xi limits depend on it.
  const DesignCode& code = ChosenCode(w);
  in.code = &code;
  in.h = Field(w, Control::Wysokosc, "Wysoko\u015B\u0107 [cm]");
  RequireSize(in.h, kHeightRangeCm, "Wysoko\u015B\u0107 przekroju");
  in.b = Field(w, Control::Szerokosc, "Szeroko\u015B\u0107 [cm]");
  RequireSize(in.b, kWidthRangeCm, "Szeroko\u015B\u0107 przekroju");
  in.cnom = ReadCover(w, code);
  in.fiS = Field(w, Control::ComboStrzemiona, "Strzemiona [mm]", 0.1);
  in.fi1 = Field(w, Control::ComboSrednicaD, "Pr\u0119ty rozci\u0105gane [mm]", 0.1);
  in.fi2 = Field(w, Control::ComboSrednicaG, "Pr\u0119ty \u015Bciskane [mm]", 0.1);
  // A moment of -50 kNm is held as Msd 5000 with hogging set. hogging must be set before
  // ReadFlange reads it.
  const float moment = RangedField(w, Control::Moment_Msd, "Moment zginaj\u0105cy [kNm]", -kLargestMomentKNm,
                                   kLargestMomentKNm, 100);
  // A negative moment stretches the top face: the same design turned upside down.
  in.Msd = std::fabs(moment);
  in.hogging = moment < 0;
  in.fcd = Field(w, Control::wyt_bet, "fcd [MPa]", 0.1);
  in.fyd = Field(w, Control::Wyt_stal, "fyd [MPa]", 0.1);
  in.dg = RangedField(w, Control::MaxKruszywo, "dg [cm]", kAggregateRangeCm.low, kAggregateRangeCm.high);
  const std::string steel = w.Text(Control::ComboStal);
  // Both limits take the steel name and fyd, so fyd must be read before them.
  in.simplifiedKsiLimit = code.simplifiedKsiLimit(steel, in.fyd);
  in.generalKsiLimit = code.generalKsiLimit(steel, in.fyd);
  in.concreteClass.Assign(w.Text(Control::ComboBeton), code.concreteNameChars);
  in.steelClass.Assign(steel);
  // The flange comes last because its checks use b, h, cnom, fiS, fi1, dg and hogging.
  ReadFlange(w, in);
}

float ReadScale(const WindowPort& w) {
  const std::string text = w.Text(Control::ComboSkala);
  const double scale = StrToFloat(text, "Skala 1/");
  // A denominator of 5 gives 0.2. Zero is refused before the division.
  if (scale == 0) throw ConversionError("Skala 1/: \u201E" + text + "\u201D \u2013 dzielenie przez zero");
  const float inverse = float(1.0 / scale);
  RequireNumbers({{"Skala", inverse}});
  return inverse;
}

}  // namespace

const DesignCode& ChosenCode(const WindowPort& window) { return CodeOfListText(window.Text(Control::ComboNorma)); }

Task ChosenTask(const WindowPort& w) { return w.Checked(Control::RB_ObliczZbrojenie) ? Task::Design : Task::Capacity; }

SectionInputs ReadSectionInputs(const WindowPort& w) {
  SectionInputs in;
  // The task is set first because ReadFlange tests in.task.
  in.task = ChosenTask(w);
  in.scale = ReadScale(w);
  if (in.task == Task::Capacity) {
    // The area gets only StrToFloat's check, with no range.
    in.area = float(StrToFloat(w.Text(Control::L_PolePowierzchni), "Pole powierzchni [cm2]"));
    in.barCount = ReadBarCount(w);
  }
  ReadSection(w, in);
  return in;
}

SectionInputs ReadInputs(const WindowPort& w) {
  // The global ActiveCode is set before any field is read, and it stays set even when a later read
  // throws.
  ActiveCode = &ChosenCode(w);
  SectionInputs in;
  ReadSection(w, in);
  return in;
}

int ReadBarCount(const WindowPort& w) {
  const std::string text = w.Text(Control::E_IloscPretow);
  const char* const field = "Ilo\u015B\u0107 pr\u0119t\u00F3w";
  const int count = StrToInt(text, field);
  // Both bounds are inclusive.
  if (count < kBarCountRange.low || count > kBarCountRange.high)
    ThrowOutOfRange(field, text, RangeText(kBarCountRange.low, kBarCountRange.high));
  return count;
}

std::optional<Control> CheckControl(std::string CheckTexts::*member) {
  // The result is none both when no row has the member and when the matching row has no control.
  for (const InputRow& row : InputTable())
    if (row.check == member) return row.control;
  return std::nullopt;
}

CheckSheetsAsked AskedCheckSheets() {
  // Without a window nothing is asked for. Shear does not depend on the code; service and
  // deflection need the code's rules.
  if (Window == nullptr) return {};
  const DesignCode& code = CodeOfListText(Window->Text(Control::ComboNorma));
  return {Window->Checked(Control::CB_Arkusz3), Window->Checked(Control::CB_Sgu) && code.service != nullptr,
          Window->Checked(Control::CB_Ugiecie) && code.deflection != nullptr};
}

const char* CheckName(std::string CheckTexts::*member) {
  for (const InputRow& row : InputTable())
    if (row.check == member) return row.name;
  return "";
}

bool ChecksSheetAsked() { return AskedCheckSheets().Count() > 0; }

CheckTexts CaptureCheckTexts() {
  CheckTexts texts;
  const CheckSheetsAsked asked = AskedCheckSheets();
  texts.scinanie = asked.shear;
  texts.sgu = asked.service;
  texts.ugiecie = asked.deflection;
  for (const InputRow& row : InputTable()) {
    if (row.check == nullptr) continue;
    // A row with no control has its text fetched by name; an empty text falls back to the start
    // under PnEn1992, whatever code the window shows. This function dereferences Window, so a
    // window must be set.
    if (!row.control) {
      const std::string text = Window->UnheldText(row.name);
      texts.*row.check = text.empty() ? StartText(row, PnEn1992) : text;
    } else if (row.kind == InputKind::Switch) {
      texts.*row.check = Window->Checked(*row.control) ? "1" : "0";
    } else {
      texts.*row.check = Window->Text(*row.control);
    }
  }
  return texts;
}

}  // namespace korvante
