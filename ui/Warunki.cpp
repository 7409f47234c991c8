/*
 * Works out the creep coefficient and the shrinkage strain from the dialog's humidity, loading
 * age, cement class and h0, together with the fck the window sets. Recompute reads the texts
 * through ReadClimate and runs CreepAndShrinkage. It then writes the working and stores result_
 * only after success. PhiText and EpsCsText format result_ for the window. exec restores all
 * entries when the dialog is not accepted.
 */
#include "ui/Warunki.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "core/section_checks.h"
#include "text/errors.h"
#include "text/numtext.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string U(const QString& text) { return text.toStdString(); }
QString F(double value, int decimals) { return Q(FloatToStrFixed(value, decimals)); }

}  // namespace

TWarunki::TWarunki(QWidget* parent) : QDialog(parent) {
  setObjectName("Warunki");
  setWindowTitle("Pe\u0142zanie i skurcz z warunk\u00F3w");
  setFont(SansFont(13));
  setFixedSize(600, 382);
  setModal(true);

  StaticText(this, "RH [%]", 12, 18);
  E_RH = EditBox(this, "E_RH", "50", 80, 14, 60, 24);
  StaticText(this, "t0 [dni]", 160, 18);
  E_t0 = EditBox(this, "E_t0", "28", 228, 14, 60, 24);
  StaticText(this, "Cement", 308, 18);
  ComboCement = new QComboBox(this);
  ComboCement->setObjectName("ComboCement");
  for (CementClass c : {CementClass::S, CementClass::N, CementClass::R}) ComboCement->addItem(CementName(c));
  // The start class is chosen by its shown text. If no item shows "N", the first item stays
  // current.
  ComboCement->setCurrentText("N");
  ComboCement->setGeometry(368, 14, 60, 24);
  StaticText(this, "h0 [mm]", 12, 52);
  E_h0 = EditBox(this, "E_h0", "", 80, 48, 60, 24);
  StaticText(this, "h0 = 2\u00B7Ac/u, u \u2013 ca\u0142y obw\u00F3d przekroju", 160, 52);

  const WorkingControls working = WorkingArea(this);
  Memo = working.memo, Wprowadz = working.wprowadz, Anuluj = working.anuluj;

  E_RH->setToolTip("Wilgotno\u015B\u0107 wzgl\u0119dna otoczenia RH [%]");
  E_t0->setToolTip("Wiek betonu w chwili obci\u0105\u017Cenia t0 [dni]");
  ComboCement->setToolTip("Klasa cementu: S (wolno), N (normalnie), R (szybko twardniej\u0105cy)");
  E_h0->setToolTip("Miarodajny wymiar przekroju h0 = 2\u00B7Ac/u [mm]");
  Wprowadz->setToolTip("Wpisz \u03C6(\u221E,t0) i \u03B5cs do okna i przelicz");
  for (QLineEdit* edit : {E_RH, E_t0, E_h0}) connect(edit, &QLineEdit::textChanged, this, &TWarunki::Recompute);
  connect(ComboCement, &QComboBox::currentTextChanged, this, &TWarunki::Recompute);
  Recompute();
}

// fck_ is shown in no entry, so this is the only way to change it. The explicit Recompute is still
// needed because setText with an unchanged h0 emits no textChanged, and a new fck alone would
// otherwise leave the working stale.
void TWarunki::SetSection(double fck, double h0Mm) {
  fck_ = fck;
  E_h0->setText(F(h0Mm, 0));
  Recompute();
}

std::optional<std::string> TWarunki::PhiText() const {
  if (!result_) return std::nullopt;
  return FloatToStrFixed(result_->phi, 2);
}

std::optional<std::string> TWarunki::EpsCsText() const {
  if (!result_) return std::nullopt;
  // epsCs is held as a plain strain, and multiplying by 1000 gives per mille: 0.000385 becomes
  // 0.385.
  return FloatToStrFixed(1000 * result_->epsCs, 3);
}

int TWarunki::exec() {
  // The cement is saved by its text and restored with setCurrentText, so it comes back to the same
  // item.
  const QString rh = E_RH->text(), t0 = E_t0->text(), cement = ComboCement->currentText(), h0 = E_h0->text();
  const int result = QDialog::exec();
  if (result != QDialog::Accepted) {
    E_RH->setText(rh), E_t0->setText(t0), E_h0->setText(h0);
    ComboCement->setCurrentText(cement);
  }
  return result;
}

void TWarunki::Recompute() {
  result_.reset();
  QStringList lines;
  try {
    CheckTexts texts;
    texts.RH = U(E_RH->text()), texts.t0 = U(E_t0->text()), texts.cement = U(ComboCement->currentText());
    texts.h0 = U(E_h0->text());
    // An empty h0 is rejected here, before ReadClimate, with a message that says what h0 is.
    if (texts.h0.empty()) throw ConversionError("h0 [mm]: podaj miarodajny wymiar przekroju");
    ClimateInput in = ReadClimate(texts);
    // fck comes from the window rather than from an entry, so it is filled in after ReadClimate
    // has read the texts.
    in.fck = fck_;
    const CreepShrinkage r = CreepAndShrinkage(in);
    const QString permille = " \u2030";
    lines << "fck = " + F(in.fck, 0) + " MPa, fcm = fck + 8 = " + F(r.fcm, 0) + " MPa; RH = " + F(in.RH, 0) +
                 " %; t0 = " + F(in.t0Days, 0) + " dni; cement " + CementName(in.cement) + "; h0 = " +
                 F(in.h0Mm, 0) + " mm";
    lines << "Za\u0142o\u017Cono 20 \u00B0C i t = \u221E (po stronie bezpiecznej warto\u015Bci po 50 latach).";
    lines << "";
    // The working shows one of two forms of φRH, chosen by the fcm that CreepAndShrinkage returns.
    // At 35 MPa or below it shows the plain form. Above that it shows the form with α1 and α2 and
    // prints their values.
    if (r.fcm <= 35)
      lines << "\u03C6RH = 1 + (1 \u2212 RH/100)/(" + F(0.1, 1) + "\u00B7h0^(1/3)) = " + F(r.phiRH, 3);
    else
      lines << "\u03C6RH = [1 + (1 \u2212 RH/100)/(" + F(0.1, 1) + "\u00B7h0^(1/3))\u00B7\u03B11]\u00B7\u03B12 = " + F(r.phiRH, 3) +
                   " (\u03B11 = " + F(r.alpha1, 3) + ", \u03B12 = " + F(r.alpha2, 3) + ")";
    lines << "\u03B2(fcm) = " + F(16.8, 1) + "/\u221Afcm = " + F(r.betaFcm, 3);
    lines << "t0 = t0,T\u00B7(9/(2 + t0,T^" + F(1.2, 1) + ") + 1)^\u03B1 = " + F(r.t0, 2) + " dni (\u2265 " + F(0.5, 1) + ")";
    lines << "\u03B2(t0) = 1/(" + F(0.1, 1) + " + t0^" + F(0.2, 2) + ") = " + F(r.betaT0, 3);
    // φ is printed to three decimals and then to the two decimals that PhiText hands to the
    // window.
    lines << "\u03C6(\u221E,t0) = \u03C6RH\u00B7\u03B2(fcm)\u00B7\u03B2(t0) = " + F(r.phi, 3) + " \u2192 " +
                 F(r.phi, 2);
    lines << "";
    lines << "\u03B5cd,0 = " + F(0.85, 2) + "\u00B7(220 + 110\u00B7\u03B1ds1)\u00B7exp(\u2212\u03B1ds2\u00B7fcm/10)\u00B710\u207B\u2076\u00B7" +
             F(1.55, 2) + "\u00B7[1 \u2212 (RH/100)\u00B3] = " + F(1000 * r.epsCd0, 4) + permille;
    lines << "kh = " + F(r.kh, 3) + " (h0 = " + F(in.h0Mm, 0) + " mm)";
    lines << "\u03B5ca = " + F(2.5, 1) + "\u00B7(fck \u2212 10)\u00B710\u207B\u2076 = " + F(1000 * r.epsCa, 4) + permille;
    // The unrounded per-mille value is shown first, then the three-decimal value that EpsCsText
    // returns.
    lines << "\u03B5cs = kh\u00B7\u03B5cd,0 + \u03B5ca = " + F(1000 * r.epsCs, 4) + permille + " \u2192 " +
                 F(1000 * r.epsCs, 3) + permille;
    result_ = r;
  } catch (const std::exception& e) {
    // An error replaces the whole working with its message alone, so a failing entry never leaves
    // part of a result on screen.
    lines = QStringList{Q(e.what())};
  }
  // Wprowadź is enabled only while result_ holds a value, so PhiText and EpsCsText have something
  // to format.
  ShowWorking({Memo, Wprowadz, Anuluj}, lines.join('\n'), result_.has_value());
}

}  // namespace korvante
