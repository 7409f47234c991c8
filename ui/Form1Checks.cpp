// The group of the checks' inputs: shear and serviceability on the third sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QSignalBlocker>

#include <QPushButton>

#include "core/deflection.h"
#include "core/input_capture.h"
#include "core/input_table.h"
#include "materials/cover_en.h"
#include "materials/design_code.h"
#include "text/numtext.h"
#include "ui/Warunki.h"
#include "ui/main_window.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

// Items follow the order of EnExposureClasses(), so an item's index is its row in that table.
QStringList ExposureItems() {
  QStringList items;
  for (const EnExposureClass& c : EnExposureClasses()) items << c.name;
  return items;
}

// The value of an item is its number; what follows the dash says where it applies.
struct DeflectionFactorItem {
  // Shown as the item's leading number, written with three decimals.
  double alphaK;
  const char* use;
};
// DeflectionFactorItems adds the items in this order, so an entry's index here is also its item
// index in ComboAlfaK.
constexpr DeflectionFactorItem kDeflectionFactors[] = {
    {0.104, "belka, obci\u0105\u017Cenie r\u00F3wnomierne"},
    {0.083, "belka, si\u0142a skupiona w \u015Brodku"},
    {0.250, "wspornik, obci\u0105\u017Cenie r\u00F3wnomierne"},
    {0.333, "wspornik, si\u0142a na ko\u0144cu"},
};
// Index of the cantilever, uniform-load entry (0.250) in kDeflectionFactors and so also in
// ComboAlfaK. If that entry moves in the table, this index has to move with it.
constexpr size_t kCantileverFactor = 2;

// The group's own rows, and the deflection's three under them.
constexpr int kChecksGroupHeight = 92, kDeflectionRowsHeight = 76;

// The item text is the coefficient with three decimals, then an en dash, then the use. For
// example, the third entry reads as its 0.250 followed by " – wspornik, obciążenie równomierne".
QString FactorItem(const DeflectionFactorItem& item) {
  return QString::fromStdString(FloatToStrFixed(item.alphaK, 3)) + " \u2013 " + QString::fromUtf8(item.use);
}

QStringList DeflectionFactorItems() {
  QStringList items;
  for (const DeflectionFactorItem& item : kDeflectionFactors) items << FactorItem(item);
  return items;
}

// Items come in SpanSchemes() order; ComboSchematChange recognises the cantilever by this name
// text.
QStringList SchemeItems() {
  QStringList items;
  for (const SpanSchemeRow& row : SpanSchemes()) items << row.name;
  return items;
}

}  // namespace

// Fits under "Rysuj kratki" in the panel's designed height: the window keeps its size and the
// preview its width. The deflection's rows show only with its box, below the group's own.
void TForm1::BuildGroupChecks(QWidget* p) {
  GB_Sprawdzenia = new QGroupBox("\u015ACINANIE I SGU", p);
  GB_Sprawdzenia->setObjectName("GB_Sprawdzenia");
  // The top at 716 lies under the "Rysuj kratki" row at 696. The height starts with only the
  // group's own rows, and ShowDeflectionInputs adds the deflection's rows.
  GB_Sprawdzenia->setGeometry(6, 716, 315, kChecksGroupHeight);
  GB_Sprawdzenia->setStyleSheet(
      "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");
  QWidget* g = GB_Sprawdzenia;
  CB_Arkusz3 = new QCheckBox("\u015Acinanie", g);
  CB_Arkusz3->setObjectName("CB_Arkusz3");
  CB_Arkusz3->setGeometry(8, 18, 74, 17);
  CB_Sgu = new QCheckBox("SGU", g);
  CB_Sgu->setObjectName("CB_Sgu");
  CB_Sgu->setGeometry(84, 18, 50, 17);
  CB_Ugiecie = new QCheckBox("Ugi\u0119cie", g);
  CB_Ugiecie->setObjectName("CB_Ugiecie");
  CB_Ugiecie->setGeometry(136, 18, 68, 17);
  StaticText(g, "Ekspoz.", 206, 19);
  ComboEkspozycja = InputCombo(g, Control::ComboEkspozycja, ExposureItems(), 252, 15, 55, 21);
  StaticText(g, "VEd [kN]", 8, 44);
  E_VEd = InputEdit(g, Control::E_VEd, 54, 41, 44, 21);
  StaticText(g, "Ramiona", 106, 44);
  ComboRamiona = InputCombo(g, Control::ComboRamiona, {"2", "3", "4", "6"}, 152, 41, 40, 21);
  StaticText(g, "ctg \u03B8 max", 204, 44);
  E_CtgThetaMax = InputEdit(g, Control::E_CtgThetaMax, 263, 41, 44, 21);
  StaticText(g, "MEk [kNm]", 8, 69);
  E_MEk = InputEdit(g, Control::E_MEk, 62, 66, 36, 21);
  StaticText(g, "MEqp [kNm]", 102, 69);
  E_MEqp = InputEdit(g, Control::E_MEqp, 168, 66, 36, 21);
  StaticText(g, "\u03C6(\u221E,t0)", 212, 69);
  E_Phi = InputEdit(g, Control::E_Phi, 263, 66, 44, 21);
  // This runs after CB_Ugiecie exists, because the builder ends in ShowDeflectionInputs, which
  // reads that box.
  BuildDeflectionInputs(g);
}

// The deflection's rows under the serviceability inputs, whose moments and creep it reads too.
void TForm1::BuildDeflectionInputs(QWidget* group) {
  W_Ugiecie = new QWidget(group);
  W_Ugiecie->setObjectName("W_Ugiecie");
  // The rows start 4 px above the group's own bottom edge, at 88, and reach 164. With them shown
  // the group is 92 + 76 = 168 high.
  W_Ugiecie->setGeometry(0, kChecksGroupHeight - 4, 315, kDeflectionRowsHeight);
  QWidget* g = W_Ugiecie;
  StaticText(g, "leff [m]", 8, 6);
  E_Leff = InputEdit(g, Control::E_Leff, 54, 3, 44, 21);
  StaticText(g, "Schemat", 106, 6);
  ComboSchemat = InputCombo(g, Control::ComboSchemat, SchemeItems(), 160, 3, 90, 21);
  StaticText(g, "\u03B1k", 8, 31);
  ComboAlfaK = InputCombo(g, Control::ComboAlfaK, DeflectionFactorItems(), 26, 28, 72, 21);
  // Only the open list is widened, so the long uses fit while the closed combo stays 72 px wide.
  ComboAlfaK->view()->setMinimumWidth(270);
  StaticText(g, "\u03B5cs [\u2030]", 104, 31);
  E_EpsCs = InputEdit(g, Control::E_EpsCs, 157, 28, 37, 21);
  B_Warunki = Button(g, "B_Warunki", "z warunk\u00F3w \u2026", 200, 28, 107, 21);
  StaticText(g, "a \u2264 leff/", 8, 56);
  ComboGranica = InputCombo(g, Control::ComboGranica, {"250", "500"}, 62, 53, 50, 21);
  CB_Scianki = new QCheckBox("\u015Bcianki dzia\u0142owe", g);
  CB_Scianki->setObjectName("CB_Scianki");
  CB_Scianki->setGeometry(124, 56, 150, 17);
  CB_Scianki->setChecked(RowOf(Control::CB_Scianki).startChecked);
  B_Warunki->setToolTip("\u03C6(\u221E,t0) i \u03B5cs z wilgotno\u015Bci, wieku betonu, cementu i h0");
  // The dialog is made once here and reused by every B_WarunkiClick.
  Warunki = new TWarunki(this);
  // Applies CB_Ugiecie's state at build time: while it is unchecked, the rows are hidden and the
  // group stays short.
  ShowDeflectionInputs();
}

// The group is 92 high without the rows and 168 with them. The scroll area is refitted to the new
// height only when it exists.
void TForm1::ShowDeflectionInputs() {
  const bool shown = CB_Ugiecie->isChecked();
  W_Ugiecie->setVisible(shown);
  GB_Sprawdzenia->resize(GB_Sprawdzenia->width(), kChecksGroupHeight + (shown ? kDeflectionRowsHeight : 0));
  if (PanelScroll != nullptr) PanelScroll->FitPanelToControls();
}

// The rows and the group's height change before Wszystko1Click runs.
void TForm1::CB_UgiecieClick() {
  ShowDeflectionInputs();
  Wszystko1Click();
}

void TForm1::CB_Arkusz3Click() { Wszystko1Click(); }

// A cantilever takes the cantilever's coefficient; any other scheme leaves the chosen one.
void TForm1::ComboSchematChange() {
  // The cantilever is matched by the scheme's name text. The blocker keeps ComboAlfaK's own change
  // handler from running, so only the RecalculatePreview below recalculates.
  if (Text(Control::ComboSchemat) == SchemeRow(SpanScheme::Cantilever).name) {
    const QSignalBlocker block(ComboAlfaK);
    ComboAlfaK->setCurrentIndex(int(kCantileverFactor));
  }
  RecalculatePreview();
}

void TForm1::B_WarunkiClick() {
  // fck is derived from the concrete name and the fcd text, using the active code's table and
  // factor.
  const double fcd = StrToFloat(Text(Control::wyt_bet), "fcd [MPa]");
  const std::string concrete = Text(Control::ComboBeton);
  const double fck = CharacteristicStrength(*ActiveCode->concrete, concrete, fcd, ActiveCode->concreteFactor);
  // The section as the calculation reads it: a T's flange counts in its area and perimeter.
  const SectionInputs in = ReadInputs(*Window);
  Warunki->SetSection(fck, NotionalSizeMm(SectionShape::Of(in.b, in.h, in.beff, in.hf)));
  // A cancelled dialog leaves φ and εcs as they were.
  if (Warunki->exec() != QDialog::Accepted) return;
  const std::optional<std::string> phi = Warunki->PhiText(), epsCs = Warunki->EpsCsText();
  // Both values are needed; if either is missing, neither field is written.
  if (!phi || !epsCs) return;
  SetInputText(Control::E_Phi, *phi);
  SetInputText(Control::E_EpsCs, *epsCs);
  RecalculatePreview();
}

void TForm1::CheckComboChange() { RecalculatePreview(); }

// EnCoverClick writes the EN dialog's class back through this, so the window and the dialog keep
// one exposure class.
void TForm1::SetExposureClass(const std::string& name) { SetInputText(Control::ComboEkspozycja, name); }

}  // namespace korvante
