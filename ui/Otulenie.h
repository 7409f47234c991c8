#pragma once
// The cover dialog: the exposure classes with their descriptions and minimum cover.
#include <QDialog>
#include <array>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvante {

class TOtulenie : public QDialog {
  Q_OBJECT

 public:
  explicit TOtulenie(QWidget* parent = nullptr);

  // A click on the class button of the given number (0 is X0, 10 is XS3).
  void ClassButtonClick(int index);
  // Blank pages in the main window's bitmap while the dialog is up.
  void FormActivate();

  std::string CminText() const;
  std::string DeltacText() const;

  QPlainTextEdit* Memo1 = nullptr;
  std::array<QPushButton*, 11> ClassButtons{};
  QLineEdit* E_cmin = nullptr;
  QLineEdit* E_deltac = nullptr;
  QPushButton* Button12 = nullptr;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace korvante
