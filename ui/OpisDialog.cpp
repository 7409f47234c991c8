/*
 * Builds the modal dialog of the four title-block texts and moves them to and from name–text
 * pairs. Fields pairs each edit box with its case-file name, and Texts, SetTexts and Clear all go
 * through it, so the four always come in the same order. exec copies the texts before the dialog
 * opens and puts the copy back unless "OK" ends it.
 */
#include "ui/OpisDialog.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Widgets.h"

namespace korvante {

TOpisDialog::TOpisDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("Opis");
  setWindowTitle("Opis arkuszy");
  setFont(SansFont(13));
  setFixedSize(420, 176);
  setModal(true);
  const struct {
    QLineEdit** edit;
    const char *name, *caption, *tip;
  } rows[] = {{&E_Projekt, "E_Projekt", "Projekt", "Nazwa projektu, w którego teczce leżą arkusze"},
              {&E_Element, "E_Element", "Element", "Oznaczenie elementu, np. belka B-1"},
              {&E_Projektant, "E_Projektant", "Projektant", "Imię i nazwisko projektanta"},
              {&E_Data, "E_Data", "Data", "Data obliczeń"}};
  // Rows stand 30 pixels apart from y 12, so after the four rows y is 132 and the buttons sit at
  // 136, just below the date.
  int y = 12;
  for (const auto& r : rows) {
    StaticText(this, r.caption, 12, y + 4);
    *r.edit = EditBox(this, r.name, "", 100, y, 308, 24);
    (*r.edit)->setToolTip(r.tip);
    y += 30;
  }
  OK = Button(this, "OK", "OK", 180, y + 4, 110, 28);
  Anuluj = Button(this, "Anuluj", "Anuluj", 298, y + 4, 110, 28);
  OK->setDefault(true);
  connect(OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
  Clear();
}

std::vector<std::pair<const char*, QLineEdit*>> TOpisDialog::Fields() const {
  return {{"projekt", E_Projekt}, {"element", E_Element}, {"projektant", E_Projektant}, {"data", E_Data}};
}

std::vector<std::pair<std::string, std::string>> TOpisDialog::Texts() const {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [name, edit] : Fields()) texts.emplace_back(name, edit->text().toStdString());
  return texts;
}

void TOpisDialog::SetTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
  // A name that is not among the four is skipped; a name given twice ends with its last text.
  for (const auto& [name, text] : texts)
    for (const auto& [field, edit] : Fields())
      if (name == field) edit->setText(QString::fromStdString(text));
}

void TOpisDialog::Clear() {
  for (const auto& [name, edit] : Fields()) edit->clear();
  // The date is written after the clear, in day.month.year form, e.g. 05.03.2024 style with
  // leading zeros.
  E_Data->setText(QDate::currentDate().toString("dd.MM.yyyy"));
}

int TOpisDialog::exec() {
  const auto texts = Texts();
  const int result = QDialog::exec();
  // Cancel, Esc and closing the window all end without Accepted, so whatever was typed meanwhile
  // is undone.
  if (result != QDialog::Accepted) SetTexts(texts);
  return result;
}

}  // namespace korvante
