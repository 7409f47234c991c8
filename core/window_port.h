#pragma once
// What the calculation and the recalculation cycle need of the main window.
// The controls stay the only store of the inputs; the real window and test fakes implement this.
#include <string>

namespace korvante {

// Each control has its row in the table of inputs (core/input_table.h): its name, start text and range.
enum class Control {
  Wysokosc, Szerokosc, E_cnom, MaxKruszywo,
  ComboBeton, wyt_bet, ComboStal, Wyt_stal, ComboStalStrzemiona, Wyt_StalStrzemiona,
  ComboSrednicaG, ComboSrednicaD, ComboStrzemiona,
  Moment_Msd, MsdMin, MsdMax,
  E_IloscPretow, L_PolePowierzchni, L_Fi_Sciskane, L_Fi_rozciagane,
  ComboSkala, ComboNorma,
  E_VEd, ComboRamiona, E_CtgThetaMax, E_MEk, E_MEqp, E_Phi, ComboEkspozycja,
  CB_Kratki,
  CB_Arkusz3,  // "Ścinanie": the shear sheet
  CB_Sgu,      // "SGU": the serviceability sheet, where the code has its rules
  RB_ObliczZbrojenie, RB_ObliczNosnosc,
};

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  virtual std::string Text(Control c) const = 0;  // UTF-8 text or caption of the control
  virtual bool Checked(Control c) const = 0;      // check box or radio button state
  virtual int PreviewWidth() const = 0;           // size of the paint box Podglad in bitmap pixels
  virtual int PreviewHeight() const = 0;
  virtual void ShowBitmap() = 0;                  // copy the visible part of Bufor onto Podglad
};

// The window the cycle works on; set by the program, by korvante-calc and by tests.
extern WindowPort* Window;

}  // namespace korvante
