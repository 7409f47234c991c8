/*
 * Shows eleven exposure-class buttons under a text box; a click fills the box with the class's
 * description lines and the two edit boxes with its minimum cover and allowance. "Wprowadź"
 * accepts the dialog, after which CminText and DeltacText hand on whatever the boxes hold. Every
 * activation of the window lays blank sheets out through the recalculation, and every show centres
 * the dialog on its screen.
 */
#include "ui/Otulenie.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "cycle/Recalculate.h"
#include "materials/MinimalnaGruboscOtulenia.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

TOtulenie::TOtulenie(QWidget* parent) : QDialog(parent) {
  setObjectName("Otulenie");
  setWindowTitle("Minimalna grubość otulenia w zależności od klasy ekspozycji");
  setFont(SansFont(13));
  setFixedSize(721, 373);
  setModal(true);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // An x of -6 puts the box's left frame beyond the dialog's edge; the box ends at 719, inside the
  // 721-pixel dialog.
  Memo1->setGeometry(-6, 0, 725, 260);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const auto& classes = ExposureClasses();
  // Button i stands at x 66·i and is 59 wide, so the eleventh, at 660, ends at 719. classes[i] is
  // read without a check, so the table must hold at least as many classes as there are buttons.
  for (int i = 0; i < int(ClassButtons.size()); ++i) {
    auto* button = Button(this, "", Q(classes[i].name), 66 * i, 268, 59, 30);
    button->setObjectName(QString("Button%1").arg(i + 1));
    button->setFont(SansFont(16, true));
    connect(button, &QPushButton::clicked, this, [this, i] { ClassButtonClick(i); });
    ClassButtons[i] = button;
  }

  const QFont subscript = SansFont(10);
  StaticText(this, "c        ......[mm]", 10, 310);
  StaticText(this, "min", 20, 316, subscript);
  // These starting values stand until a class button is clicked.
  E_cmin = EditBox(this, "E_cmin", "10", 114, 305, 72, 24);
  StaticText(this, "Δ", 10, 332, SansFont(15));
  StaticText(this, "c       ....[mm]", 24, 337);
  E_deltac = EditBox(this, "E_deltac", "5", 114, 334, 72, 24);
  Button12 = Button(this, "Button12", "Wprowadź", 563, 336, 146, 30);
  Button12->setFont(SansFont(13, true));
  connect(Button12, &QPushButton::clicked, this, &QDialog::accept);
}

void TOtulenie::ClassButtonClick(int index) {
  const ExposureClass& c = ExposureClasses()[index];
  // The numbers go in as text; CminText and DeltacText return the text, so a value typed after the
  // click wins.
  E_cmin->setText(QString::number(c.cminMm));
  E_deltac->setText(QString::number(c.deltaCMm));
  Memo1->clear();
  for (const std::string& line : c.lines) Memo1->appendPlainText(Q(line));
}

std::string TOtulenie::CminText() const { return E_cmin->text().toStdString(); }

std::string TOtulenie::DeltacText() const { return E_deltac->text().toStdString(); }

void TOtulenie::FormActivate() {
  // The pages stand where the recalculation puts the sheets, 2 cm apart.
  LayOutBlankSheets();
}

bool TOtulenie::event(QEvent* event) {
  // WindowActivate comes each time the dialog becomes active again, not only when it first opens,
  // so the blank sheets are laid out again each time.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TOtulenie::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred after the base show, when the size is final; with no screen the dialog stays where Qt
  // put it.
  if (QScreen* s = screen()) move(s->geometry().center() - rect().center());
}

}  // namespace korvante
