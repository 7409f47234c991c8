/*
 * Builds dialog and panel widgets at fixed positions with shared fonts. WorkingArea and
 * ShowWorking give each calculation dialog the same memo and two buttons: Wprowadź accepts and
 * Anuluj rejects. MoveBarQuietly lets a scroll bar follow its edit box without emitting signals.
 * The Input builders take object names, start texts and ranges from the input table for PnB03264.
 * PanelScrollArea sizes a panel to its children and widens itself while its vertical bar is shown.
 */
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "core/input_table.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

QFont SansFont(int pixelSize, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont PanelFont(int pixelSize, bool bold) {
  QFont font = SansFont(pixelSize, bold);
  font.setStretch(QFont::SemiCondensed);
  return font;
}

QLabel* StaticText(QWidget* parent, const QString& text, int x, int y) {
  return StaticText(parent, text, x, y, parent->font());
}

QLabel* StaticText(QWidget* parent, const QString& text, int x, int y, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  QLabel* label = StaticText(parent, text, x, y);
  label->setObjectName(name);
  return label;
}

QLineEdit* EditBox(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                   int h) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, w, h);
  edit->setCursorPosition(0);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                    int h) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, h);
  // With auto-default off, Enter presses only a button made default explicitly, as WorkingArea
  // does for Wprowadź.
  button->setAutoDefault(false);
  return button;
}

WorkingControls WorkingArea(QDialog* dialog) {
  auto* memo = new QPlainTextEdit(dialog);
  memo->setObjectName("Memo");
  memo->setReadOnly(true);
  memo->setGeometry(12, 84, 576, 250);
  QPushButton* wprowadz = Button(dialog, "Wprowadz", "Wprowad\u017A", 284, 342, 146, 30);
  wprowadz->setFont(SansFont(13, true));
  QPushButton* anuluj = Button(dialog, "Anuluj", "Anuluj", 442, 342, 146, 30);
  wprowadz->setDefault(true);
  QObject::connect(wprowadz, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(anuluj, &QPushButton::clicked, dialog, &QDialog::reject);
  return {memo, wprowadz, anuluj};
}

void ShowWorking(const WorkingControls& controls, const QString& text, bool usable) {
  // An unusable working is shown in red and its Wprowadź is disabled, so neither a click nor Enter
  // can accept the dialog with no result.
  controls.memo->setStyleSheet(usable ? QString() : QString("color: #c00000"));
  controls.memo->setPlainText(text);
  controls.wprowadz->setEnabled(usable);
}

QScrollBar* ScrollBar(QWidget* parent, const char* name, int min, int max, int position, int x,
                      int y, int w, int h) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  // A page step of 1 makes a click in the trough move one unit, just as the arrows do.
  bar->setPageStep(1);
  bar->setValue(position);
  bar->setGeometry(x, y, w, h);
  return bar;
}

void MoveBarQuietly(QScrollBar* bar, const QString& text) {
  double value = 0;
  try {
    value = StrToFloat(text.toStdString(), "");
  } catch (const ConversionError&) {
    // The early return also skips text that is not a number yet, such as a lone minus sign or an
    // empty field.
    return;  // a partial number: the bar waits for a whole one
  }
  // The ±0.5 margin accepts any value that rounds into the range. With a range of 0 to 10, 10.4
  // moves the bar to 10, but 10.5 leaves it alone. The negated form also rejects NaN.
  if (!(value >= bar->minimum() - 0.5 && value < bar->maximum() + 0.5)) return;
  // Blocking signals means no valueChanged handler reacts to a move that the edit itself caused.
  const QSignalBlocker block(bar);
  bar->setValue(int(std::lround(value)));
}

QComboBox* ComboBox(QWidget* parent, const char* name, const QStringList& items,
                    const QString& text, int x, int y, int w, int h) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  // The combo is editable but inserts nothing and has no completer, so typed text stays free and
  // never adds an item to the list.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(items);
  // The item of the shown text is the current one, so that the opened list marks it; a text
  // off the list leaves the current item alone.
  QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& shown) {
    const int index = combo->findText(shown);
    // A text that is already current, or that is not on the list, changes nothing. The blocker
    // keeps the index change from raising signals of its own.
    if (index < 0 || index == combo->currentIndex()) return;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
  });
  combo->setEditText(text);
  combo->setGeometry(x, y, w, h);
  return combo;
}

namespace {

// Every Input builder takes its start text from here, so one control's edit, combo or label starts
// with the same text under PnB03264.
QString StartOf(Control c) { return QString::fromStdString(StartText(c, PnB03264)); }

}  // namespace

QLineEdit* InputEdit(QWidget* parent, Control c, int x, int y, int w, int h) {
  return EditBox(parent, ObjectName(RowOf(c)), StartOf(c), x, y, w, h);
}

QComboBox* InputCombo(QWidget* parent, Control c, const QStringList& items, int x, int y, int w, int h) {
  return ComboBox(parent, ObjectName(RowOf(c)), items, StartOf(c), x, y, w, h);
}

QLabel* InputLabel(QWidget* parent, Control c, int x, int y) {
  return NamedLabel(parent, ObjectName(RowOf(c)), StartOf(c), x, y);
}

// The bar that moves with a control spans the values the program computes with, from the start value.
QScrollBar* InputBar(QWidget* parent, Control c, int x, int y, int w, int h) {
  const InputRow& row = RowOf(c);
  const InputRange range = row.range(PnB03264);
  // The range's ends are cut to int, and the bar starts at the control's start text read as an
  // integer.
  return ScrollBar(parent, row.bar, int(range.low), int(range.high), StrToInt(StartText(row, PnB03264)), x, y, w,
                   h);
}

PanelScrollArea::PanelScrollArea(QWidget* panel, QWidget* parent) : QScrollArea(parent) {
  setObjectName(panel->objectName() + "Scroll");
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(panel);
  // The bar shows and hides inside a holder of its own.
  verticalScrollBar()->parentWidget()->installEventFilter(this);
  setFixedWidth(panel->width());
}

// Call this once the panel's controls are placed, because the height comes from their geometry.
void PanelScrollArea::FitPanelToControls() {
  constexpr int kBottomMargin = 8;
  QWidget* panel = widget();
  int bottom = 0;
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, w->geometry().bottom() + 1);
  panel->setFixedHeight(bottom + kBottomMargin);
}

bool PanelScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalScrollBar()->parentWidget()) {
    // While the bar is visible, the area grows by the bar's width so that the panel is never
    // covered. It shrinks back when the bar hides.
    if (event->type() == QEvent::ShowToParent)
      setFixedWidth(widget()->width() + verticalScrollBar()->sizeHint().width());
    else if (event->type() == QEvent::HideToParent)
      setFixedWidth(widget()->width());
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace korvante
