#pragma once
// "Opis ...": the title block's texts of the sheets (project, element, designer, date).
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;

namespace korvante {

class TOpisDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TOpisDialog(QWidget* parent = nullptr);

  // The four texts by the names of case files: projekt, element, projektant, data.
  std::vector<std::pair<std::string, std::string>> Texts() const;
  // Sets the texts that the list names; the others stay.
  void SetTexts(const std::vector<std::pair<std::string, std::string>>& texts);
  // Empty texts and today's date, as a new section starts.
  void Clear();
  // A dialog left without "OK" leaves every text as it was when it opened.
  int exec() override;

  QLineEdit *E_Projekt = nullptr, *E_Element = nullptr, *E_Projektant = nullptr, *E_Data = nullptr;
  QPushButton *OK = nullptr, *Anuluj = nullptr;

 private:
  std::vector<std::pair<const char*, QLineEdit*>> Fields() const;
};

}  // namespace korvante
