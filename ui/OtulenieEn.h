#pragma once
// The cover dialog of PN-EN 1992-1-1: exposure class, structural class and the allowance for
// deviation give the nominal cover, with the working shown line by line.
#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvante {

class TOtulenieEn : public QDialog {
  Q_OBJECT

 public:
  explicit TOtulenieEn(QWidget* parent = nullptr);

  // The window's stirrup and largest bar diameters (mm) and aggregate size dg (cm).
  void SetBars(double stirrupMm, double largestBarMm, double aggregateCm);
  // The nominal cover of the choices in place (mm); nothing while an entry is not usable.
  std::optional<int> Cnom() const;

  QComboBox* ComboKlasa = nullptr;            // exposure class
  QComboBox* ComboKlasaKonstrukcji = nullptr; // S1 to S6
  QLineEdit* E_deltacdev = nullptr;
  QPlainTextEdit* Memo = nullptr;             // the working
  QPushButton* Wprowadz = nullptr;
  QPushButton* Anuluj = nullptr;

 private:
  // Recomputes the working from the choices; a bad entry is named in the working instead.
  void Recompute();

  double stirrupMm_ = 0, largestBarMm_ = 0, aggregateCm_ = 0;
  std::optional<int> cnom_;
};

}  // namespace korvante
