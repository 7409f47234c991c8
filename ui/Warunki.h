#pragma once
// "z warunków …": the creep coefficient and the shrinkage strain of the window's concrete from the
// relative humidity, the age at loading, the cement class and the notional size, with the working
// shown line by line.
#include <QDialog>
#include <optional>
#include <string>

#include "materials/creep_shrinkage.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvante {

class TWarunki : public QDialog {
  Q_OBJECT

 public:
  explicit TWarunki(QWidget* parent = nullptr);

  // The window's concrete (fck, MPa) and the section's notional size 2 Ac / u (mm), shown editable.
  void SetSection(double fck, double h0Mm);
  // phi rounded to 0.01 and eps_cs [per mille] to 0.001, as "Wprowadź" puts them in the window;
  // nothing while an entry is not usable.
  std::optional<std::string> PhiText() const;
  std::optional<std::string> EpsCsText() const;
  // A dialog left without "Wprowadź" leaves every entry as it was when it opened.
  int exec() override;

  QLineEdit* E_RH = nullptr;
  QLineEdit* E_t0 = nullptr;
  QComboBox* ComboCement = nullptr;
  QLineEdit* E_h0 = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* Wprowadz = nullptr;
  QPushButton* Anuluj = nullptr;

 private:
  void Recompute();

  double fck_ = 30;
  std::optional<CreepShrinkage> result_;
};

}  // namespace korvante
