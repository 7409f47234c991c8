// The handlers of the input panel: companions kept in step, then one recalculation.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/bar_area.h"
#include "cycle/Recalculate.h"
#include "materials/concrete_properties.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "text/errors.h"
#include "text/numtext.h"
#include "ui/main_window.h"
#include "ui/Otulenie.h"
#include "ui/OtulenieEn.h"
#include "ui/Polka.h"

namespace korvante {
namespace {

// Converts between QString and the UTF-8 std::string that the core functions take.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string U(const QString& text) { return text.toStdString(); }

// Text set from code never raises the control's own handler.
void SetText(QLineEdit* edit, const QString& text) {
  // The edit is blocked so that mirroring a value does not run its handler and a second
  // recalculation. The cursor goes to 0 so a long text shows its start.
  const QSignalBlocker block(edit);
  edit->setText(text);
  edit->setCursorPosition(0);
}

// A scroll bar's value is used directly as the item index, so each bar's range must match its
// combo's item count.
void SetItem(QComboBox* combo, int index) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
  combo->setEditText(combo->itemText(index));  // also when the index stood there before an edit
}

void SetLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

// A grade list of the active code in place of the old one, with the start grade shown and its
// item current; the bar spans the new items and stands on the start grade; no handler runs.
void FillGrades(QComboBox* combo, QScrollBar* bar, const std::vector<std::string>& names,
                const char* start) {
  {
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& name : names) combo->addItem(Q(name));
    // findText gives -1 for a start grade that is not among the names. The max turns that into
    // item 0, while setCurrentText still shows the start name.
    combo->setCurrentIndex(std::max(combo->findText(start), 0));
    combo->setCurrentText(start);
  }
  const QSignalBlocker block(bar);
  // The range follows the new item count, e.g. nine grades give 0 to 8, so the bar stays in step
  // with SetItem.
  bar->setRange(0, combo->count() - 1);
  bar->setValue(std::max(combo->findText(start), 0));
}

}  // namespace

void TForm1::ScrollWysokoscChange() {
  SetText(Wysokosc, QString::number(ScrollWysokosc->value()));
  RecalculatePreview();
}

void TForm1::ScrollSzerokoscChange() {
  SetText(Szerokosc, QString::number(ScrollSzerokosc->value()));
  RecalculatePreview();
}

// The label in the capacity group mirrors the compression diameter's text.
void TForm1::SB_SciskaneChange() {
  SetItem(ComboSrednicaG, SB_Sciskane->value());
  SetLabel(L_Fi_Sciskane, ComboSrednicaG->currentText());
  RecalculatePreview();
}

void TForm1::ComboSrednicaGChange() {
  SetLabel(L_Fi_Sciskane, ComboSrednicaG->currentText());
  RecalculatePreview();
}

// The tension diameter feeds the bar area, so the area is rewritten before recalculating.
void TForm1::SB_RozciaganeChange() {
  SetItem(ComboSrednicaD, SB_Rozciagane->value());
  SetLabel(L_Fi_rozciagane, ComboSrednicaD->currentText());
  WriteBarArea();
  RecalculatePreview();
}

void TForm1::ComboSrednicaDChange() {
  SetLabel(L_Fi_rozciagane, ComboSrednicaD->currentText());
  WriteBarArea();
  RecalculatePreview();
}

void TForm1::SB_IloscPretowChange() {
  SetText(E_IloscPretow, QString::number(SB_IloscPretow->value()));
  WriteBarArea();
  RecalculatePreview();
}

// The area of the tension bars, as the capacity check reads it from L_PolePowierzchni.
void TForm1::WriteBarArea() {
  // This reads the label's text, not the combo, so callers must set L_Fi_rozciagane first.
  SetLabel(L_PolePowierzchni,
           Q(TensionBarAreaText(U(L_Fi_rozciagane->text()), U(E_IloscPretow->text()))));
}

void TForm1::SB_MsdChange() {
  const long double m0 = StrToFloat(U(MsdMin->text()), "Msd min");
  const long double m1 = StrToFloat(U(MsdMax->text()), "Msd max");
  // Linear between the two limits, with the bar's value taken as a percentage: min 10, max 50 and
  // value 25 give 10 + 40 × 0.25 = 20 kNm.
  const long double moment = m0 + (m1 - m0) * SB_Msd->value() * 0.01L;
  SetText(Moment_Msd, Q(FloatToStr(double(moment))));
  RecalculatePreview();
}

void TForm1::ComboStrzemionaChange() { RecalculatePreview(); }

void TForm1::ComboSkalaChange() { RecalculatePreview(); }

void TForm1::ComboNormaChange() {
  // The active code is switched first, because the grade lists, strengths, tips and layout below
  // all read it.
  ActiveCode = &CodeOfListText(U(ComboNorma->currentText()));
  fitWholeSheets_ = true;
  FillGrades(ComboBeton, SB_beton, ConcreteComboItems(), ActiveCode->startConcrete);
  FillGrades(ComboStal, SB_Stal, SteelComboItems(), ActiveCode->startSteel);
  FillGrades(ComboStalStrzemiona, SB_StalStrzemiona, SteelComboItems(),
             ActiveCode->startStirrupSteel);
  // Shows the strength of every grade row under the new code.
  for (const GradeRow& row : GradeRows()) ShowStrength(row);
  SetCodeToolTips();
  LayOutGradeRows();
  RecalculatePreview();
}

void TForm1::ComboPrzekrojChange() {
  ShowFlangeHelper();
  RecalculatePreview();
}

// The helper's rule is the Eurocode's; under PN-B beff stays the designer's.
void TForm1::ShowFlangeHelper() {
  // Does nothing until BuildShape has made the button.
  if (B_Polka == nullptr) return;
  const bool en = ActiveCode->norma == Norma::PN_EN_1992_1_1;
  // Tests the item data, not the Polish display text.
  B_Polka->setEnabled(en && ComboPrzekroj->currentData().toString() == "teowy");
  B_Polka->setToolTip(en ? "beff z rozpi\u0119to\u015Bci \u2026: l0 z rozpi\u0119to\u015Bci i po\u0142o\u017Cenia prz\u0119s\u0142a, "
                           "b1 i b2 obok \u017Cebra (przekr\u00F3j teowy)"
                         : "beff z rozpi\u0119to\u015Bci \u2013 tylko wg PN-EN 1992-1-1; wg PN-B beff przyjmuje projektant");
}

void TForm1::B_PolkaClick() {
  // The dialog gets the web width from Szerokosc.
  Polka->SetWeb(StrToFloat(Text(Control::Szerokosc), "Szeroko\u015B\u0107 [cm]"));
  if (Polka->exec() != QDialog::Accepted) return;
  const std::optional<std::string> beff = Polka->BeffText();
  if (!beff) return;
  SetInputText(Control::E_beff, *beff);
  RecalculatePreview();
}

void TForm1::Button3Click() {
  // Under the Eurocode the cover comes from the EN dialog instead.
  if (ActiveCode->norma == Norma::PN_EN_1992_1_1) {
    EnCoverClick();
    return;
  }
  // The dialog's result is not checked: its cmin and Δc are summed after any close, e.g. 25 and 10
  // give 35. Without the dialog the cover is 20.
  std::string cnom = "20";
  if (Otulenie != nullptr) {
    Otulenie->exec();
    try {
      const int64_t cmin = StrToInt(Otulenie->CminText());
      const int64_t deltac = StrToInt(Otulenie->DeltacText());
      cnom = std::to_string(cmin + deltac);
    } catch (const ConversionError&) {
      // A cover that is not a whole number falls back to 20 mm without a message.
    }
  }
  SetText(E_cnom, Q(cnom));
  RecalculatePreview();
}

void TForm1::EnCoverClick() {
  const double stirrup = StrToFloat(U(ComboStrzemiona->currentText()), "Strzemiona [mm]");
  const double compression = StrToFloat(U(ComboSrednicaG->currentText()), "Pręty ściskane [mm]");
  const double tension = StrToFloat(U(ComboSrednicaD->currentText()), "Pręty rozciągane [mm]");
  const double aggregate = StrToFloat(U(MaxKruszywo->text()), "dg [cm]");
  // Only the larger main bar diameter is passed, e.g. 16 and 20 give 20.
  OtulenieEn->SetBars(stirrup, std::max(compression, tension), aggregate);
  const std::string concrete = U(ComboBeton->currentText());
  const double fcd = StrToFloat(Text(Control::wyt_bet), "fcd [MPa]");
  OtulenieEn->SetConcrete(concrete, CharacteristicStrength(*ActiveCode->concrete, concrete, fcd, ActiveCode->concreteFactor));
  // One exposure class for the cover and the crack check: the dialog starts from the window's.
  OtulenieEn->SetExposureClass(Text(Control::ComboEkspozycja));
  // A cancelled dialog, or one without cnom, leaves both the cover and the exposure class
  // unchanged.
  if (OtulenieEn->exec() != QDialog::Accepted) return;
  const std::optional<int> cnom = OtulenieEn->Cnom();
  if (!cnom) return;
  SetText(E_cnom, QString::number(*cnom));
  // The dialog's class is written back to the window's combo.
  SetExposureClass(OtulenieEn->ExposureClass());
  RecalculatePreview();
}

void TForm1::ComboBetonChange() {
  // These handlers use GradeRows() row 0 for concrete, row 1 for main steel and row 2 for stirrup
  // steel.
  ShowStrength(GradeRows()[0]);
  RecalculatePreview();
}

void TForm1::SB_betonChange() {
  // The item is set before ShowStrength so that it reads the grade the bar now points at.
  SetItem(ComboBeton, SB_beton->value());
  ShowStrength(GradeRows()[0]);
  RecalculatePreview();
}

void TForm1::ComboStalChange() {
  ShowStrength(GradeRows()[1]);
  RecalculatePreview();
}

void TForm1::SB_StalChange() {
  SetItem(ComboStal, SB_Stal->value());
  ShowStrength(GradeRows()[1]);
  RecalculatePreview();
}

void TForm1::ComboStalStrzemionaChange() {
  ShowStrength(GradeRows()[2]);
  RecalculatePreview();
}

void TForm1::SB_StalStrzemionaChange() {
  SetItem(ComboStalStrzemiona, SB_StalStrzemiona->value());
  ShowStrength(GradeRows()[2]);
  RecalculatePreview();
}

// Only "Oblicz" moves the focus: to "z tabeli ...", the next thing a user on the panel may want.
void TForm1::Button1Click() {
  RecalculatePreview();
  Button3->setFocus(Qt::OtherFocusReason);
}

void TForm1::RB_ObliczZbrojenieClick() {
  // Only one of the two task groups is shown; fitWholeSheets_ is set before the recalculation.
  GB_Zbrojenie->show();
  GB_Nosnosc->hide();
  fitWholeSheets_ = true;
  RecalculatePreview();
}

void TForm1::RB_ObliczNosnoscClick() {
  GB_Zbrojenie->hide();
  GB_Nosnosc->show();
  fitWholeSheets_ = true;
  RecalculatePreview();
}

void TForm1::Button2Click() { ShowConcreteProperties(U(ComboBeton->currentText())); }

void TForm1::ShowConcreteProperties(const std::string& className) {
  // The computed properties are kept in ConcreteProperties as well as shown.
  ConcreteProperties = ComputeConcreteProperties(className);
  const std::array<std::string, 8> texts = ConcretePropertyTexts(ConcreteProperties);
  // The order of these edits must match the order of ConcretePropertyTexts' eight texts.
  QLineEdit* const edits[] = {E_Fccube, E_Fck, E_Fctk, E_Fctm, E_Fcd, E_Fctd, E_Fcd_Bet, E_Ecm};
  for (size_t i = 0; i < texts.size(); ++i) SetText(edits[i], Q(texts[i]));
}

}  // namespace korvante
