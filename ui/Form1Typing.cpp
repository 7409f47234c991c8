// Typed values: every edit box recalculates as it is typed, on Enter and on leaving it, and moves
// its scroll bar; a grade name off the code's table asks for its strength.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "core/input_capture.h"
#include "core/input_table.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "text/errors.h"
#include "text/numtext.h"
#include "ui/main_window.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string U(const QString& text) { return text.toStdString(); }

}  // namespace

void TForm1::ConnectEditBoxes() {
  for (size_t i = 0; i < ControlCount(); ++i) {
    const Control c = Control(i);
    auto* edit = qobject_cast<QLineEdit*>(ControlWidget(c));
    if (edit == nullptr || edit->isReadOnly()) continue;
    connect(edit, &QLineEdit::textEdited, this, [this, c] {
      RunWork([&] { EditBoxChanged(c); });
      UpdateTitle();
    });
    // Enter and leaving the box: the sheets show what the box holds, whatever set it.
    connect(edit, &QLineEdit::editingFinished, this, [this] { Run(&TForm1::RecalculatePreview); });
  }
  for (const GradeRow& row : GradeRows())
    connect(row.edit, &QLineEdit::textEdited, this, [this] { Run(&TForm1::RecalculatePreview); });
}

void TForm1::EditBoxChanged(Control c) {
  if (const InputRow& row = RowOf(c); row.bar != nullptr && row.range != nullptr)
    MoveBarQuietly(BarOf(row), Q(Text(c)));
  switch (c) {
    case Control::E_IloscPretow: WriteBarArea(); break;
    case Control::Moment_Msd:
    case Control::MsdMin:
    case Control::MsdMax:
      try {
        // The moment's place between the bar's bounds, where it lies between them.
        const double m0 = StrToFloat(U(MsdMin->text())), m1 = StrToFloat(U(MsdMax->text()));
        const double m = StrToFloat(U(Moment_Msd->text()));
        if (m1 != m0) MoveBarQuietly(SB_Msd, QString::number(std::round((m - m0) / (m1 - m0) * 100)));
      } catch (const ConversionError&) {
        // The recalculation names the field that is not a number.
      }
      break;
    default: break;
  }
  RecalculatePreview();
}

std::vector<TForm1::GradeRow> TForm1::GradeRows() const {
  return {{ComboBeton, wyt_bet, E_wyt_bet, SB_beton, ConcreteStrengthText, "klasa", "fcd"},
          {ComboStal, Wyt_stal, E_Wyt_stal, SB_Stal, SteelStrengthText, "stal", "fyd"},
          {ComboStalStrzemiona, Wyt_StalStrzemiona, E_Wyt_StalStrzemiona, SB_StalStrzemiona,
           SteelStrengthText, "stal strzemion", "fydw"}};
}

QLineEdit* TForm1::StrengthEdit(Control c) const {
  switch (c) {
    case Control::wyt_bet: return E_wyt_bet;
    case Control::Wyt_stal: return E_Wyt_stal;
    case Control::Wyt_StalStrzemiona: return E_Wyt_StalStrzemiona;
    default: return nullptr;
  }
}

// A name off the table never keeps the strength of the grade before it: its box starts empty.
void TForm1::ShowStrength(const GradeRow& row) {
  const std::string name = U(row.combo->currentText());
  if (const auto strength = row.lookup(name)) {
    row.label->setText(Q(*strength));
    row.label->adjustSize();
    row.label->show();
    row.edit->hide();
    row.bar->show();
    return;
  }
  if (row.edit->isHidden()) {
    const QSignalBlocker block(row.edit);
    row.edit->clear();
  }
  row.edit->setToolTip(QString("%1 %2 nie jest w tabeli %3: podaj %4 [MPa]")
                           .arg(Q(row.what), Q(name), Q(ActiveCode->listName), Q(row.symbol)));
  row.label->hide();
  row.bar->hide();  // the edit box stands over it
  row.edit->show();
  row.edit->raise();
}

void TForm1::RequireWindowInputs() const {
  const std::vector<GradeRow> rows = GradeRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const GradeRow& row = rows[i];
    // The stirrups' steel counts only on the third sheet.
    if (i == 2 && !ChecksSheetAsked()) continue;
    if (row.edit->isHidden() || !row.edit->text().trimmed().isEmpty()) continue;
    throw InputError(std::string(row.what) + " " + U(row.combo->currentText()) + " nie jest w tabeli " +
                     ActiveCode->listName + " \u2013 podaj " + row.symbol);
  }
  // The capacity's bars: a whole count that a layout can take, never one bar laid out as two.
  if (RB_ObliczNosnosc->isChecked()) ReadBarCount(*Window);
}

}  // namespace korvante
