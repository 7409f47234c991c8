#include "ui/OtulenieEn.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "materials/cover_en.h"
#include "text/errors.h"
#include "text/numtext.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
QString N(double value) { return Q(FloatToStr(value)); }

// Beyond this a length is a typing error, and the cover would not fit an int.
constexpr double kLongestMm = 1000;

// A length that the rule can work with: a number from 0 to kLongestMm millimetres.
void RequireLength(double mm, const QString& shown, const char* field) {
  if (!(mm >= 0 && mm <= kLongestMm))
    throw ConversionError(std::string(field) + ": \u201E" + shown.toStdString() +
                          "\u201D poza zakresem 0\u2013" + FloatToStr(kLongestMm) + " mm");
}

}  // namespace

TOtulenieEn::TOtulenieEn(QWidget* parent) : QDialog(parent) {
  setObjectName("OtulenieEn");
  setWindowTitle("Otulina nominalna wg PN-EN 1992-1-1");
  setFont(SansFont(13));
  setFixedSize(600, 382);
  setModal(true);

  StaticText(this, "Klasa ekspozycji", 12, 18);
  ComboKlasa = new QComboBox(this);
  ComboKlasa->setObjectName("ComboKlasa");
  for (const EnExposureClass& c : EnExposureClasses())
    ComboKlasa->addItem(Q(c.name) + " \u2013 " + Q(c.description), c.name);
  ComboKlasa->setGeometry(150, 14, 438, 24);

  StaticText(this, "Klasa konstrukcji", 12, 52);
  ComboKlasaKonstrukcji = new QComboBox(this);
  ComboKlasaKonstrukcji->setObjectName("ComboKlasaKonstrukcji");
  for (int s = 1; s <= 6; ++s) ComboKlasaKonstrukcji->addItem(QString("S%1").arg(s), s);
  ComboKlasaKonstrukcji->setCurrentIndex(kStartStructuralClass - 1);
  ComboKlasaKonstrukcji->setGeometry(150, 48, 70, 24);

  StaticText(this, "\u0394cdev [mm]", 12, 86);
  E_deltacdev = EditBox(this, "E_deltacdev", N(kStartDeltaCdevMm), 150, 82, 70, 24);
  StaticText(this, "odchyłka wykonawcza", 230, 86);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setGeometry(12, 118, 576, 216);

  Wprowadz = Button(this, "Wprowadz", "Wprowadź", 284, 342, 146, 30);
  Wprowadz->setFont(SansFont(13, true));
  Anuluj = Button(this, "Anuluj", "Anuluj", 442, 342, 146, 30);
  Wprowadz->setDefault(true);  // Enter takes the cover, Esc leaves everything as it was
  connect(Wprowadz, &QPushButton::clicked, this, &QDialog::accept);
  connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);

  ComboKlasa->setToolTip("Klasa ekspozycji: środowisko, w którym pracuje element");
  ComboKlasaKonstrukcji->setToolTip("Klasa konstrukcji S1–S6; S4 dla 50 lat użytkowania");
  E_deltacdev->setToolTip("Dodatek na odchyłkę wykonawczą \u0394cdev [mm], zwykle 10");
  Wprowadz->setToolTip("Wpisz cnom do pola otuliny i przelicz");
  connect(ComboKlasa, &QComboBox::currentIndexChanged, this, &TOtulenieEn::Recompute);
  connect(ComboKlasaKonstrukcji, &QComboBox::currentIndexChanged, this, &TOtulenieEn::Recompute);
  connect(E_deltacdev, &QLineEdit::textChanged, this, &TOtulenieEn::Recompute);
  Recompute();
}

void TOtulenieEn::SetBars(double stirrupMm, double largestBarMm, double aggregateCm) {
  stirrupMm_ = stirrupMm;
  largestBarMm_ = largestBarMm;
  aggregateCm_ = aggregateCm;
  Recompute();
}

std::optional<int> TOtulenieEn::Cnom() const { return cnom_; }

void TOtulenieEn::Recompute() {
  cnom_.reset();
  QStringList lines;
  try {
    RequireLength(stirrupMm_, N(stirrupMm_), "Strzemiona [mm]");
    RequireLength(largestBarMm_, N(largestBarMm_), "Pręty [mm]");
    RequireLength(aggregateCm_ * 10, N(aggregateCm_), "dg [cm]");
    EnCoverInput in;
    in.exposureClass = ComboKlasa->currentData().toString().toStdString();
    in.structuralClass = ComboKlasaKonstrukcji->currentData().toInt();
    const QString dev = E_deltacdev->text();
    in.deltaCdevMm = StrToFloat(dev.toStdString(), "\u0394cdev [mm]");
    RequireLength(in.deltaCdevMm, dev, "\u0394cdev [mm]");
    in.stirrupMm = stirrupMm_;
    in.largestBarMm = largestBarMm_;
    in.aggregateCm = aggregateCm_;
    const EnCoverWorking w = ComputeEnCover(in);

    const QString s = " mm", fs = N(stirrupMm_), fmax = N(largestBarMm_);
    const QString cdev = N(in.deltaCdevMm);
    lines << "Z okna: strzemiona \u03C6s = " + fs + s + ", największy pręt \u03C6 = " + fmax + s +
                 ", kruszywo dg = " + N(aggregateCm_) + " cm";
    lines << QString("Klasa ekspozycji %1, klasa konstrukcji S%2")
                 .arg(Q(in.exposureClass))
                 .arg(in.structuralClass);
    lines << "";
    lines << "cmin,dur = " + QString::number(w.cminDur) + s;
    lines << "cmin,b strzemion = \u03C6s = " + N(w.cminBStirrup) + s;
    lines << (w.cminBBar > largestBarMm_
                  ? "cmin,b pręta = \u03C6 + 5 mm (dg > 32 mm) = " + N(w.cminBBar) + s
                  : "cmin,b pręta = \u03C6 = " + N(w.cminBBar) + s);
    lines << "cmin strzemion = max(cmin,b; cmin,dur; 10 mm) = max(" + N(w.cminBStirrup) + "; " +
                 QString::number(w.cminDur) + "; 10) = " + N(w.cminStirrup) + s;
    lines << "cmin pręta = max(" + N(w.cminBBar) + "; " + QString::number(w.cminDur) +
                 "; 10) = " + N(w.cminBar) + s;
    lines << "c strzemion = cmin + \u0394cdev = " + N(w.cminStirrup) + " + " + cdev + " = " +
                 N(w.cnomStirrup) + s;
    lines << "c pręta = " + N(w.cminBar) + " + " + cdev + " = " + N(w.cnomBar) + s;
    lines << "";
    lines << "cnom = max(c strzemion; c pręta \u2212 \u03C6s) = max(" + N(w.cnomStirrup) + "; " +
                 N(w.cnomBar) + " \u2212 " + fs + ") = " + QString::number(w.cnom) + s +
                 " (do strzemion)";
    cnom_ = w.cnom;
  } catch (const std::exception& e) {
    lines = QStringList{Q(e.what())};
  }
  Memo->setStyleSheet(cnom_ ? QString() : QString("color: #c00000"));
  Memo->setPlainText(lines.join('\n'));
  Wprowadz->setEnabled(cnom_.has_value());
}

}  // namespace korvante
