#include "core/input_capture.h"

#include <cmath>

#include "core/limit_tables.h"
#include "core/numtext.h"
#include "core/window_port.h"
#include "core/zmienne.h"

namespace korvante {

namespace {

double Number(Control c, const char* field) { return StrToFloat(Window->Text(c), field); }

}  // namespace

void ReadInputs() {
  S.h = float(Number(Control::Wysokosc, "Wysoko\u015B\u0107 [cm]"));
  if (S.h < 15) S.h = 15;
  S.b = float(Number(Control::Szerokosc, "Szeroko\u015B\u0107 [cm]"));
  if (S.b < 12) S.b = 12;
  S.cnom = float(Number(Control::E_cnom, "cnom [mm]") * 0.1);
  S.fiS = float(Number(Control::ComboStrzemiona, "Strzemiona [mm]") * 0.1);
  S.fi1 = float(Number(Control::ComboSrednicaD, "Pr\u0119ty rozci\u0105gane [mm]") * 0.1);
  S.fi2 = float(Number(Control::ComboSrednicaG, "Pr\u0119ty \u015Bciskane [mm]") * 0.1);
  S.Msd = float(std::fabs(Number(Control::Moment_Msd, "Moment zginaj\u0105cy [kNm]") * 100));
  S.a1 = float(double(S.cnom) + S.fiS + 0.5 * S.fi1);
  S.a2 = float(double(S.cnom) + S.fiS + 0.5 * S.fi2);
  S.d = float(double(S.h) - S.a1);
  S.fcd = float(Number(Control::wyt_bet, "fcd [MPa]") * 0.1);
  S.fyd = float(Number(Control::Wyt_stal, "fyd [MPa]") * 0.1);
  S.dg = float(Number(Control::MaxKruszywo, "dg [cm]"));
  if (S.SimplifiedPass) S.ksi_eff_lim = SimplifiedKsiLimit(Window->Text(Control::ComboStal));
  S.xeff_lim = float(double(S.d) * S.ksi_eff_lim);
  S.MrdC = 0;
  S.MrdY = 0;
  S.ConcreteClass.Assign(Window->Text(Control::ComboBeton));
  S.SteelClass.Assign(Window->Text(Control::ComboStal));
  S.SingleReinforced = true;
}

}  // namespace korvante
