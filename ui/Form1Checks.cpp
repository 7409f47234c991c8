// The group of the checks' inputs: shear and serviceability on the third sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "materials/cover_en.h"
#include "materials/design_code.h"
#include "ui/main_window.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QStringList ExposureItems() {
  QStringList items;
  for (const EnExposureClass& c : EnExposureClasses()) items << c.name;
  return items;
}

}  // namespace

// Fits under "Rysuj kratki" in the panel's designed height: the window keeps its size and the
// preview its width.
void TForm1::BuildGroupChecks(QWidget* p) {
  GB_Sprawdzenia = new QGroupBox("\u015ACINANIE I SGU", p);
  GB_Sprawdzenia->setObjectName("GB_Sprawdzenia");
  GB_Sprawdzenia->setGeometry(6, 716, 315, 92);
  GB_Sprawdzenia->setStyleSheet(
      "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");
  QWidget* g = GB_Sprawdzenia;
  CB_Arkusz3 = new QCheckBox("\u015Acinanie", g);
  CB_Arkusz3->setObjectName("CB_Arkusz3");
  CB_Arkusz3->setGeometry(8, 18, 80, 17);
  CB_Sgu = new QCheckBox("SGU", g);
  CB_Sgu->setObjectName("CB_Sgu");
  CB_Sgu->setGeometry(96, 18, 80, 17);
  StaticText(g, "Klasa ekspoz.", 186, 19);
  ComboEkspozycja = InputCombo(g, Control::ComboEkspozycja, ExposureItems(), 252, 15, 55, 21);
  StaticText(g, "VEd [kN]", 8, 44);
  E_VEd = InputEdit(g, Control::E_VEd, 54, 41, 44, 21);
  StaticText(g, "Ramiona", 106, 44);
  ComboRamiona = InputCombo(g, Control::ComboRamiona, {"2", "3", "4", "6"}, 152, 41, 40, 21);
  StaticText(g, "ctg \u03B8 max", 204, 44);
  E_CtgThetaMax = InputEdit(g, Control::E_CtgThetaMax, 263, 41, 44, 21);
  StaticText(g, "MEk [kNm]", 8, 69);
  E_MEk = InputEdit(g, Control::E_MEk, 62, 66, 36, 21);
  StaticText(g, "MEqp [kNm]", 102, 69);
  E_MEqp = InputEdit(g, Control::E_MEqp, 168, 66, 36, 21);
  StaticText(g, "\u03C6(\u221E,t0)", 212, 69);
  E_Phi = InputEdit(g, Control::E_Phi, 263, 66, 44, 21);
}

void TForm1::CB_Arkusz3Click() { Wszystko1Click(); }

void TForm1::CheckComboChange() { RecalculatePreview(); }

void TForm1::SetExposureClass(const std::string& name) { SetInputText(Control::ComboEkspozycja, name); }

}  // namespace korvante
