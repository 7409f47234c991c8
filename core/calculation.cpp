#include "core/calculation.h"

#include "core/errors.h"
#include "core/general_method.h"
#include "core/limit_tables.h"
#include "core/numtext.h"
#include "core/simplified_method.h"
#include "core/window_port.h"
#include "core/zmienne.h"

namespace korvante {

Task ChosenTask() { return Window->Checked(Control::RB_ObliczZbrojenie) ? Task::Design : Task::Capacity; }

void SetFirstSheetOrigin() {
  S.X0 = 5.0f;
  S.Y0 = 7.5f;
  const std::string text = Window->Text(Control::ComboSkala);
  const double scale = StrToFloat(text, "Skala 1/");
  if (scale == 0) throw ConversionError("Skala 1/: \u201E" + text + "\u201D \u2013 dzielenie przez zero");
  S.Skala = float(1.0 / scale);
}

void CalculateSimplified(Task task) {
  if (task == Task::Design) {
    DesignReinforcement();
    return;
  }
  const double area = StrToFloat(Window->Text(Control::L_PolePowierzchni), "Pole powierzchni [cm2]");
  const int count = StrToInt(Window->Text(Control::E_IloscPretow), "Ilo\u015B\u0107 pr\u0119t\u00F3w");
  CheckCapacity(count, float(area));
}

bool Shortfall(Task task) { return task == Task::Design && (S.MrdC < S.Msd || S.MrdY < S.Msd); }

void SetSecondSheetOrigin() {
  S.X0 = float(Sheets[1].x + 4.0);
  S.Y0 = float(Sheets[1].y + 6.0 + 1.5);
}

void PrepareGeneralPass() {
  S.SimplifiedPass = false;
  S.ksi_eff_lim = GeneralKsiLimit(Window->Text(Control::ComboStal));
  S.xeff_lim = float(double(S.ksi_eff_lim) * S.d);
}

void CalculateGeneral(Task task) {
  if (task == Task::Design)
    GeneralDesign();
  else
    GeneralCapacity();
}

}  // namespace korvante
