#pragma once
// The main window's controls, by the object names that case files and korvante-calc use.

namespace korvante {

// Each control has its row in the table of inputs (core/input_table.h): its name, start text and range.
enum class Control {
  Wysokosc, Szerokosc, E_cnom, MaxKruszywo,
  ComboBeton, wyt_bet, ComboStal, Wyt_stal, ComboStalStrzemiona, Wyt_StalStrzemiona,
  ComboSrednicaG, ComboSrednicaD, ComboStrzemiona,
  Moment_Msd, MsdMin, MsdMax,
  E_IloscPretow, L_PolePowierzchni, L_Fi_Sciskane, L_Fi_rozciagane,
  ComboSkala, ComboNorma,
  ComboPrzekroj, E_beff, E_hf,  // the T-section
  E_VEd, ComboRamiona, E_CtgThetaMax, E_MEk, E_MEqp, E_Phi, ComboEkspozycja,
  CB_Kratki,
  CB_Arkusz3,  // "Ścinanie": the shear sheet
  CB_Sgu,      // "SGU": the serviceability sheet, where the code has its rules
  CB_Ugiecie,  // "Ugięcie": the deflection sheet, where the code has its rules
  E_Leff, ComboSchemat, ComboAlfaK, E_EpsCs, ComboGranica, CB_Scianki,
  RB_ObliczZbrojenie, RB_ObliczNosnosc,
};

}  // namespace korvante
