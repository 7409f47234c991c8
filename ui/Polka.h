#pragma once
// "z rozpiętości …": the effective width of a T's flange from the span, its position and the
// widths beside the web, with the working shown line by line.
#include <QDialog>
#include <optional>
#include <string>

#include "materials/flange_width.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvante {

class TPolka : public QDialog {
  Q_OBJECT

 public:
  explicit TPolka(QWidget* parent = nullptr);

  // The window's web width bw [cm], shown editable.
  void SetWeb(double bw);
  // beff [cm] rounded down to a whole centimetre, as "Wprowadź" puts it in the window; nothing
  // while an entry is not usable.
  std::optional<std::string> BeffText() const;
  // A dialog left without "Wprowadź" leaves every entry as it was when it opened.
  int exec() override;

  QLineEdit* E_l = nullptr;
  QComboBox* ComboPrzeslo = nullptr;
  QLineEdit* E_b1 = nullptr;
  QLineEdit* E_b2 = nullptr;
  QLineEdit* E_bw = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* Wprowadz = nullptr;
  QPushButton* Anuluj = nullptr;

 private:
  void Recompute();

  std::optional<double> beff_;
};

}  // namespace korvante
