#pragma once
// The cover dialog of PN-EN 1992-1-1: exposure class, structural class and the allowance for
// deviation give the nominal cover, with the working shown line by line.
#include <QDialog>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "materials/cover_en.h"

class QCheckBox;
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
  // The window's concrete: its name and fck (MPa), for the structural class's reduction.
  void SetConcrete(const std::string& name, double fck);
  // The nominal cover of the choices in place (mm); nothing while an entry is not usable.
  std::optional<int> Cnom() const;
  // The exposure class chosen: "X0", "XC1", ...
  std::string ExposureClass() const;
  // Chooses the exposure class by its name; another name leaves the choice as it is.
  void SetExposureClass(const std::string& name);
  // The structural class, its helpers and Δcdev as texts by the names of case files; set back
  // the same way (a name or value the dialog does not know changes nothing).
  std::vector<std::pair<std::string, std::string>> Settings() const;
  void SetSettings(const std::vector<std::pair<std::string, std::string>>& settings);
  // The settings of a new dialog.
  const std::vector<std::pair<std::string, std::string>>& StartSettings() const { return startSettings_; }
  // A dialog left without "Wprowadź" leaves every choice as it was when it opened.
  int exec() override;

  QComboBox* ComboKlasa = nullptr;            // exposure class
  QComboBox* ComboKlasaKonstrukcji = nullptr; // S1 to S6
  // What chooses the structural class: working life, slab geometry, special quality control.
  QComboBox* ComboZywotnosc = nullptr;        // 50 or 100 years
  QCheckBox* CB_Plyta = nullptr;
  QCheckBox* CB_Kontrola = nullptr;
  QLineEdit* E_deltacdev = nullptr;
  QPlainTextEdit* Memo = nullptr;             // the working
  QPushButton* Wprowadz = nullptr;
  QPushButton* Anuluj = nullptr;

 private:
  // Recomputes the working from the choices; a bad entry is named in the working instead.
  void Recompute();
  // The structural class that the helpers give, into its list; then the working.
  void ApplyStructuralClass();
  QStringList StructuralClassLines() const;
  StructuralClassInput StructuralClassChoices() const;

  double stirrupMm_ = 0, largestBarMm_ = 0, aggregateCm_ = 0;
  std::string concrete_;
  double fck_ = 0;
  std::optional<int> cnom_;
  std::vector<std::pair<std::string, std::string>> startSettings_;
};

}  // namespace korvante
