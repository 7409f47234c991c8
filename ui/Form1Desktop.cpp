// What a desktop program is expected to have: keyboard shortcuts and tooltips with units.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStringList>

#include "core/input_table.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "ui/main_window.h"

namespace korvante {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QString WithKeys(const char* tip, const QKeySequence& keys) {
  return QString(tip) + " (" + keys.toString(QKeySequence::NativeText) + ")";
}

const char* const kServiceOffTip =
    "Pod t\u0105 norm\u0105 program nie sprawdza SGU (napr\u0119\u017Ce\u0144 i rys): "
    "to pole jest u\u017Cywane tylko wg PN-EN 1992-1-1";

}  // namespace

// Window-wide, so that a key works wherever the focus is; a key does what a click on its button
// or menu item does, through the same guarded handler.
void TForm1::BuildShortcuts() {
  const struct {
    QPushButton* button;
    QKeySequence keys;
    const char* tip;
  } buttons[] = {
      {Druk, QKeySequence(Qt::CTRL | Qt::Key_P), "Drukuj oba arkusze na drukarce domyślnej"},
      {PDF, QKeySequence(Qt::CTRL | Qt::Key_E), "Zapisz oba arkusze do jednego pliku PDF"},
      {Otworz, QKeySequence(Qt::CTRL | Qt::Key_O), "Otwórz przekrój z pliku .korvante"},
      {Zapisz, QKeySequence(Qt::CTRL | Qt::Key_S), "Zapisz dane przekroju do pliku .korvante"},
      {Button1, QKeySequence(Qt::Key_F5), "Przelicz i narysuj oba arkusze"}};
  for (const auto& b : buttons) {
    windowKeys_ << b.keys;
    auto* shortcut = new QShortcut(b.keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, b.button, &QPushButton::click);
    b.button->setToolTip(WithKeys(b.tip, b.keys));
  }
  // Keys without a button of their own.
  const struct {
    QKeySequence keys;
    void (TForm1::*handler)();
  } keys[] = {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::ZapiszJakoClick},
              {QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::NowyClick}};
  for (const auto& k : keys) {
    windowKeys_ << k.keys;
    auto* shortcut = new QShortcut(k.keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, handler = k.handler] { Run(handler); });
  }
  Zapisz->setToolTip(Zapisz->toolTip() + "; " + WithKeys("jako nowy plik", keys[0].keys) + ", " +
                     WithKeys("nowy przekrój", keys[1].keys));
  // The menu items keep their keys, so the menu shows them; the window holds them as well,
  // because the menu is hidden except while it is open.
  Wszystko1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  Powiksz1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  Pomniejsz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  for (QAction* action : {Wszystko1, Powiksz1, Pomniejsz1}) {
    windowKeys_ << action->shortcuts();
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
}

// The inputs' tips come from the table of inputs; these are the window's own.
void TForm1::SetToolTips() {
  const struct {
    QWidget* widget;
    QString tip;
  } tips[] = {
      {SB_Msd, "Moment zginający MSd [kNm] między wartościami z lewej i prawej"},
      {B_Opis, "Projekt, element, projektant i data do tabliczki arkuszy"},
  };
  for (const auto& t : tips) t.widget->setToolTip(t.tip);
  SetCodeToolTips();
}

void TForm1::SetCodeToolTips() {
  const std::vector<GradeStrength>& table = *ActiveCode->concrete;
  QStringList typed;  // grades that are not in the list but are known when typed
  for (const GradeStrength& row : table)
    if (!row.listed) typed << row.name;
  QString concrete = QString("Klasa betonu %1–%2").arg(table.front().name, table.back().name);
  if (!typed.isEmpty()) concrete += " (" + typed.join(" i ") + " wpisuje się)";
  concrete += "; obok fcd [MPa]";
  QStringList steels;
  for (const std::string& name : SteelComboItems()) steels << QString::fromStdString(name);
  const QString steel = "Stal zbrojenia głównego " + steels.join(", ") + "; obok fyd [MPa]";
  const QString stirrupSteel = "Stal strzemion " + steels.join(", ") + "; obok fydw [MPa]";
  const bool en = ActiveCode->norma == Norma::PN_EN_1992_1_1;
  const QString cover = en ? "Otulina cnom [mm] wg PN-EN 1992-1-1: klasa ekspozycji, klasa "
                             "konstrukcji i Δcdev, z prętów i kruszywa tego okna"
                           : "Otulina cnom [mm] z tabeli klas ekspozycji: cmin + Δc";
  const struct {
    QWidget* widget;
    QString tip;
  } tips[] = {{ComboBeton, concrete},  {SB_beton, concrete},
              {ComboStal, steel},      {SB_Stal, steel},
              {ComboStalStrzemiona, stirrupSteel}, {SB_StalStrzemiona, stirrupSteel},
              {Button3, cover}};
  for (const auto& t : tips) t.widget->setToolTip(t.tip);
  SetInputToolTips();
}

void TForm1::SetInputToolTips() {
  const bool service = ActiveCode->service != nullptr;
  for (const InputRow& row : InputTable()) {
    if (!row.control || row.tip == nullptr) continue;
    QWidget* const w = ControlWidget(*row.control);
    const QString tip = row.service && !service ? QString(kServiceOffTip) : Q(ToolTip(row, *ActiveCode));
    if (row.service) w->setEnabled(service);
    w->setToolTip(tip);
    if (row.bar != nullptr) BarOf(row)->setToolTip(tip);
  }
  B_Warunki->setEnabled(ActiveCode->deflection != nullptr);
  ShowFlangeHelper();
}

}  // namespace korvante
