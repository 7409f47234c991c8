// The group of the checks' inputs: shear and serviceability on the third sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/input_capture.h"
#include "text/numtext.h"
#include "materials/cover_en.h"
#include "materials/design_code.h"
#include "ui/Druk_glowny.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QStringList ExposureItems() {
  QStringList items;
  for (const EnExposureClass& c : EnExposureClasses()) items << c.name;
  return items;
}

const char* const kServiceOffTip =
    "Pod t\u0105 norm\u0105 program nie sprawdza SGU (napr\u0119\u017Ce\u0144 i rys): "
    "to pole jest u\u017Cywane tylko wg PN-EN 1992-1-1";

}  // namespace

// Fits under "Rysuj kratki" in the panel's designed height: the window keeps its size and the
// preview its width.
void TForm1::BuildGroupChecks(QWidget* p) {
  const CheckTexts start = StartCheckTexts();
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
  ComboEkspozycja = ComboBox(g, "ComboEkspozycja", ExposureItems(), Q(start.ekspozycja), 252, 15, 55, 21);
  StaticText(g, "VEd [kN]", 8, 44);
  E_VEd = EditBox(g, "E_VEd", Q(start.VEd), 54, 41, 44, 21);
  StaticText(g, "Ramiona", 106, 44);
  ComboRamiona = ComboBox(g, "ComboRamiona", {"2", "3", "4", "6"}, Q(start.ramiona), 152, 41, 40, 21);
  StaticText(g, "ctg \u03B8 max", 204, 44);
  E_CtgThetaMax = EditBox(g, "E_CtgThetaMax", Q(start.ctgThetaMax), 263, 41, 44, 21);
  StaticText(g, "MEk [kNm]", 8, 69);
  E_MEk = EditBox(g, "E_MEk", Q(start.MEk), 62, 66, 36, 21);
  StaticText(g, "MEqp [kNm]", 102, 69);
  E_MEqp = EditBox(g, "E_MEqp", Q(start.MEqp), 168, 66, 36, 21);
  StaticText(g, "\u03C6(\u221E,t0)", 212, 69);
  E_Phi = EditBox(g, "E_Phi", Q(start.phiPelzania), 263, 66, 44, 21);
}

void TForm1::SetCheckToolTips() {
  const bool service = ActiveCode->service != nullptr;
  const QString top = Q(FloatToStr(ActiveCode->shear->ctgThetaMax));
  const struct {
    QWidget* widget;
    QString tip;
    bool isService;
  } tips[] = {
      {CB_Arkusz3, "Arkusz \u015Bcinania: no\u015Bno\u015B\u0107 na \u015Bcinanie ze strzemionami", false},
      {CB_Sgu, "Arkusz SGU: napr\u0119\u017Cenia i szeroko\u015B\u0107 rys", true},
      {E_VEd, "Obliczeniowa si\u0142a poprzeczna VEd [kN], \u2265 0", false},
      {ComboRamiona, "Liczba ramion strzemion: 2, 3, 4 lub 6", false},
      {E_CtgThetaMax, "Najwi\u0119ksze dopuszczone ctg \u03B8 krzy\u017Culc betonowych, 1\u2013" + top, false},
      {E_MEk, "Moment charakterystyczny MEk [kNm], \u2265 0", true},
      {E_MEqp, "Moment quasi-sta\u0142y MEqp [kNm], 0 \u2264 MEqp \u2264 MEk", true},
      {E_Phi, "Wsp\u00F3\u0142czynnik pe\u0142zania \u03C6(\u221E,t0), 0\u20136", true},
      {ComboEkspozycja, "Klasa ekspozycji (dopuszczalna szeroko\u015B\u0107 rys wmax); ta sama co otuliny", true},
  };
  for (const auto& t : tips) {
    t.widget->setEnabled(!t.isService || service);
    t.widget->setToolTip(t.isService && !service ? QString(kServiceOffTip) : t.tip);
  }
}

void TForm1::CB_Arkusz3Click() { Wszystko1Click(); }

void TForm1::CheckComboChange() { RecalculatePreview(); }

void TForm1::SetExposureClass(const std::string& name) { SetInputText(Control::ComboEkspozycja, name); }

}  // namespace korvante
