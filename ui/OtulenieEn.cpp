/*
 * Works out the nominal cover of the section's bars from the chosen exposure and structural
 * classes and the allowance for deviation, and shows the whole working in a read-only box. SetBars
 * and SetConcrete take the window's bar sizes, aggregate and concrete; every change of an input
 * runs Recompute, and a change of exposure class, service life, slab or quality control first sets
 * the recommended structural class through ApplyStructuralClass. Cnom holds a value exactly when
 * the last Recompute got through, and "Wprowadź" is enabled just then. exec restores the exposure
 * class and the settings unless the dialog is accepted.
 */
#include "ui/OtulenieEn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <cmath>
#include <cstdlib>

#include "materials/cover_en.h"
#include "text/errors.h"
#include "text/numtext.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
QString N(double value) { return Q(FloatToStr(value)); }

// The code's range of the allowance for deviation; beyond it, up to kDeltaCdevMaxMm, is the
// engineer's call.
constexpr double kDeltaCdevCodeMaxMm = 10, kDeltaCdevMaxMm = 30;

// Beyond this a length is a typing error, and the cover would not fit an int.
constexpr double kLongestMm = 1000;

// A length that the rule can work with: a number from 0 to `most` millimetres.
void RequireLength(double mm, const QString& shown, const char* field, double most = kLongestMm) {
  // The negated test also stops NaN, which fails both comparisons; e.g. 12 passes while -1 or 1200
  // throw a ConversionError that names the field and the text as shown.
  if (!(mm >= 0 && mm <= most))
    throw ConversionError(std::string(field) + ": \u201E" + shown.toStdString() +
                          "\u201D poza zakresem 0\u2013" + FloatToStr(most) + " mm");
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
  // Each item carries its class number 1–6 as data, so index = number − 1; Recompute reads the
  // data, not the index.
  for (int s = 1; s <= 6; ++s) ComboKlasaKonstrukcji->addItem(QString("S%1").arg(s), s);
  ComboKlasaKonstrukcji->setCurrentIndex(kStartStructuralClass - 1);
  ComboKlasaKonstrukcji->setGeometry(150, 48, 70, 24);

  ComboZywotnosc = new QComboBox(this);
  ComboZywotnosc->setObjectName("ComboZywotnosc");
  ComboZywotnosc->addItems({"50 lat", "100 lat"});
  ComboZywotnosc->setGeometry(232, 48, 84, 24);
  CB_Plyta = new QCheckBox("p\u0142yta", this);
  CB_Plyta->setObjectName("CB_Plyta");
  CB_Plyta->setGeometry(328, 50, 70, 20);
  CB_Kontrola = new QCheckBox("specjalna kontrola jako\u015Bci", this);
  CB_Kontrola->setObjectName("CB_Kontrola");
  CB_Kontrola->setGeometry(400, 50, 190, 20);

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
  ComboZywotnosc->setToolTip("Projektowy okres u\u017Cytkowania: 100 lat podnosi klas\u0119 konstrukcji o 2");
  CB_Plyta->setToolTip("Element o geometrii p\u0142yty: klasa konstrukcji o 1 ni\u017Csza");
  CB_Kontrola->setToolTip("Specjalna kontrola jako\u015Bci produkcji betonu: klasa konstrukcji o 1 ni\u017Csza");
  // The four inputs of the recommendation go to ApplyStructuralClass, which overwrites the
  // structural class; a class picked by hand lasts only until one of them changes.
  connect(ComboKlasa, &QComboBox::currentIndexChanged, this, &TOtulenieEn::ApplyStructuralClass);
  connect(ComboZywotnosc, &QComboBox::currentIndexChanged, this, &TOtulenieEn::ApplyStructuralClass);
  connect(CB_Plyta, &QCheckBox::toggled, this, &TOtulenieEn::ApplyStructuralClass);
  connect(CB_Kontrola, &QCheckBox::toggled, this, &TOtulenieEn::ApplyStructuralClass);
  // The structural class and the allowance only recompute, so a class picked by hand is kept.
  connect(ComboKlasaKonstrukcji, &QComboBox::currentIndexChanged, this, &TOtulenieEn::Recompute);
  connect(E_deltacdev, &QLineEdit::textChanged, this, &TOtulenieEn::Recompute);
  // Recompute runs once here so the working box and the button's state are set before any SetBars
  // or SetConcrete arrives.
  Recompute();
  startSettings_ = Settings();
}

void TOtulenieEn::SetBars(double stirrupMm, double largestBarMm, double aggregateCm) {
  // Each setter stores its values and recomputes, so SetBars and SetConcrete may come in either
  // order. A new fck from SetConcrete recomputes but does not go through ApplyStructuralClass, so
  // the selected structural class stays.
  stirrupMm_ = stirrupMm;
  largestBarMm_ = largestBarMm;
  aggregateCm_ = aggregateCm;
  Recompute();
}

void TOtulenieEn::SetConcrete(const std::string& name, double fck) {
  concrete_ = name;
  fck_ = fck;
  Recompute();
}

std::optional<int> TOtulenieEn::Cnom() const { return cnom_; }

StructuralClassInput TOtulenieEn::StructuralClassChoices() const {
  StructuralClassInput in;
  in.exposureClass = ExposureClass();
  in.fck = fck_;
  // Index 1 is "100 lat".
  in.life100Years = ComboZywotnosc->currentIndex() == 1;
  in.slab = CB_Plyta->isChecked();
  in.qualityControl = CB_Kontrola->isChecked();
  return in;
}

void TOtulenieEn::ApplyStructuralClass() {
  const int result = RecommendStructuralClass(StructuralClassChoices()).result;
  // The blocker keeps the combo's own change signal from running Recompute, so the call below runs
  // it once; index = result − 1, as the items are S1 to S6.
  const QSignalBlocker block(ComboKlasaKonstrukcji);
  ComboKlasaKonstrukcji->setCurrentIndex(result - 1);
  Recompute();
}

QStringList TOtulenieEn::StructuralClassLines() const {
  const StructuralClassInput in = StructuralClassChoices();
  const StructuralClassWorking w = RecommendStructuralClass(in);
  QString line = QString("Klasa konstrukcji zalecana: S%1").arg(kStartStructuralClass);
  // A step of 2 adds " + 2 (100 lat)", a step of −1 adds " − 1 (płyta)", and a zero step adds
  // nothing.
  const auto step = [&](int value, const QString& why) {
    if (value != 0) line += (value > 0 ? " + " : " \u2212 ") + QString::number(std::abs(value)) + " (" + why + ")";
  };
  step(w.life, "100 lat");
  step(w.strength, "beton " + Q(concrete_) + ", fck " + N(in.fck) + " \u2265 " + N(w.limitFck) + " MPa dla " +
                       Q(in.exposureClass));
  step(w.slab, "p\u0142yta");
  step(w.quality, "kontrola jako\u015Bci");
  // Only a class that the helpers change gets its sum.
  if (w.life != 0 || w.strength != 0 || w.slab != 0 || w.quality != 0) line += QString(" = S%1").arg(w.result);
  // The raw sum is checked, not w.result: e.g. steps of −1 and −1 from S2 give 0, so the note says
  // the class does not go below S1.
  if (kStartStructuralClass + w.life + w.strength + w.slab + w.quality < 1) line += " (nie ni\u017Cej ni\u017C S1)";
  return {line};
}

std::string TOtulenieEn::ExposureClass() const { return ComboKlasa->currentData().toString().toStdString(); }

void TOtulenieEn::SetExposureClass(const std::string& name) {
  // findData matches the class name kept as item data; an unknown name leaves the selection as it
  // was.
  const int index = ComboKlasa->findData(Q(name));
  if (index >= 0) ComboKlasa->setCurrentIndex(index);
}

std::vector<std::pair<std::string, std::string>> TOtulenieEn::Settings() const {
  const auto flag = [](const QCheckBox* box) { return std::string(box->isChecked() ? "1" : "0"); };
  return {{"OtulinaKlasaKonstrukcji", ComboKlasaKonstrukcji->currentText().toStdString()},
          {"OtulinaZywotnosc", ComboZywotnosc->currentIndex() == 1 ? "100" : "50"},
          {"OtulinaPlyta", flag(CB_Plyta)},
          {"OtulinaKontrola", flag(CB_Kontrola)},
          {"OtulinaDeltaCdev", E_deltacdev->text().toStdString()}};
}

// The helpers first: each of them sets the structural class, which a saved choice then overrides.
void TOtulenieEn::SetSettings(const std::vector<std::pair<std::string, std::string>>& settings) {
  // The structural class is set only after the loop, because setting the life or a flag runs
  // ApplyStructuralClass, which would overwrite it. Life and flags with any other value are
  // ignored; the allowance's text is taken as it is and checked by Recompute.
  std::string structural;
  for (const auto& [name, value] : settings) {
    if (name == "OtulinaZywotnosc" && (value == "50" || value == "100"))
      ComboZywotnosc->setCurrentIndex(value == "100" ? 1 : 0);
    else if ((name == "OtulinaPlyta" || name == "OtulinaKontrola") && (value == "0" || value == "1"))
      (name == "OtulinaPlyta" ? CB_Plyta : CB_Kontrola)->setChecked(value == "1");
    else if (name == "OtulinaDeltaCdev")
      E_deltacdev->setText(Q(value));
    else if (name == "OtulinaKlasaKonstrukcji")
      structural = value;
  }
  const int index = ComboKlasaKonstrukcji->findText(Q(structural));
  // An empty or unknown class leaves the one the helpers set.
  if (index >= 0) ComboKlasaKonstrukcji->setCurrentIndex(index);
}

int TOtulenieEn::exec() {
  // Both copies are taken before the dialog opens. On a reject the exposure class goes back first,
  // since its change runs ApplyStructuralClass, and SetSettings then restores the saved structural
  // class over it.
  const std::string exposure = ExposureClass();
  const auto settings = Settings();
  const int result = QDialog::exec();
  if (result != QDialog::Accepted) {
    SetExposureClass(exposure);
    SetSettings(settings);
  }
  return result;
}

void TOtulenieEn::Recompute() {
  // Emptied first, so a throw anywhere below leaves no cover and disables the button.
  cnom_.reset();
  QStringList lines;
  QString outside;  // a value the engineer may choose outside the code's range, named in red
  try {
    RequireLength(stirrupMm_, N(stirrupMm_), "Strzemiona [mm]");
    RequireLength(largestBarMm_, N(largestBarMm_), "Pręty [mm]");
    // The aggregate in cm is checked in mm: 3.2 cm becomes 32 mm against the 1000 mm bound, while
    // the message shows the text in cm.
    RequireLength(aggregateCm_ * 10, N(aggregateCm_), "dg [cm]");
    EnCoverInput in;
    in.exposureClass = ComboKlasa->currentData().toString().toStdString();
    in.structuralClass = ComboKlasaKonstrukcji->currentData().toInt();
    const QString dev = E_deltacdev->text();
    // A text that is not a number throws a ConversionError named after the field; the catch below
    // shows its message in place of the working.
    in.deltaCdevMm = StrToFloat(dev.toStdString(), "\u0394cdev [mm]");
    // Up to 30 mm is accepted; above 10 the value is flagged in red but still used.
    RequireLength(in.deltaCdevMm, dev, "\u0394cdev [mm]", kDeltaCdevMaxMm);
    in.stirrupMm = stirrupMm_;
    in.largestBarMm = largestBarMm_;
    in.aggregateCm = aggregateCm_;
    const EnCoverWorking w = ComputeEnCover(in);

    const QString s = " mm", fs = N(stirrupMm_), fmax = N(largestBarMm_);
    const QString cdev = N(in.deltaCdevMm);
    lines << "Z okna: strzemiona \u03C6s = " + fs + s + ", największy pręt \u03C6 = " + fmax + s +
                 ", kruszywo dg = " + N(aggregateCm_) + " cm";
    lines << StructuralClassLines();
    lines << QString("Klasa ekspozycji %1, klasa konstrukcji S%2")
                 .arg(Q(in.exposureClass))
                 .arg(in.structuralClass);
    lines << "";
    lines << "cmin,dur = " + QString::number(w.cminDur) + s;
    // A cmin,b above φs means the 5 mm for aggregate over 32 mm was added, e.g. φs 8 gives 13.
    lines << (w.cminBStirrup > stirrupMm_ ? "cmin,b strzemion = \u03C6s + 5 mm (dg > 32 mm) = " + N(w.cminBStirrup) + s
                                          : "cmin,b strzemion = \u03C6s = " + N(w.cminBStirrup) + s);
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
    // E.g. with 25 for the stirrups, 35 for the bar and φs 8 the line reads max(25; 35 − 8); the
    // result shown is w.cnom, rounded by the working to a whole number of millimetres.
    lines << "cnom = max(c strzemion; c pręta \u2212 \u03C6s) = max(" + N(w.cnomStirrup) + "; " +
                 N(w.cnomBar) + " \u2212 " + fs + ") = " + QString::number(w.cnom) + s +
                 " (do strzemion)";
    cnom_ = w.cnom;
    if (in.deltaCdevMm > kDeltaCdevCodeMaxMm) outside = "\u0394cdev = " + cdev + " mm poza zakresem normy 0\u2013" +
                                                    N(kDeltaCdevCodeMaxMm) + " mm (decyzja projektanta)";
  } catch (const std::exception& e) {
    // Only the error's message remains, and with cnom_ empty the style sheet below shows it in
    // red.
    lines = QStringList{Q(e.what())};
  }
  // Plain black text again after a red line: the edit would carry its last format on.
  Memo->setCurrentCharFormat(QTextCharFormat());
  // The style sheet colours the whole text red on failure; an empty sheet gives plain text on
  // success.
  Memo->setStyleSheet(cnom_ ? QString() : QString("color: #c00000"));
  Memo->setPlainText(lines.join('\n'));
  if (!outside.isEmpty()) {
    // First, where it is in view whatever the length of the working.
    QTextCharFormat red;
    red.setForeground(QColor(0xC0, 0, 0));
    QTextCursor top(Memo->document());
    top.insertText(outside + "\n", red);
  }
  // Enabled only with a cover, so accepting can never take a failed working.
  Wprowadz->setEnabled(cnom_.has_value());
}

}  // namespace korvante
