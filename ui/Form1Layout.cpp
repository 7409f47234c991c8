// The controls of the main window at the positions of its definition.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>

#include "core/input_table.h"
#include "ui/main_window.h"
#include "materials/design_code.h"
#include "materials/grades.h"
#include "ui/Podglad.h"
#include "ui/Polka.h"
#include "ui/Widgets.h"

namespace korvante {
namespace {

// Nine diameters, item indices 0 to 8; SetItem uses the bars' values as these indices.
const QStringList kBarDiameters = {"10", "12", "14", "16", "18", "20", "25", "32", "40"};
const QStringList kStirrupDiameters = {"6", "8", "10", "12"};
const QStringList kScales = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "15"};

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Group captions sit on the frame line, so the boxes' contents have their designed room.
QGroupBox* GroupBox(QWidget* parent, const char* name, const QString& title, int x, int y, int w,
                    int h) {
  // Same frame and caption style as GB_Sprawdzenia; the 6 px top margin leaves room for the
  // caption on the frame line.
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, h);
  box->setStyleSheet(
      "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");
  return box;
}

// Names are copied in order, so item indices follow the order of the given vector.
QStringList Items(const std::vector<std::string>& names) {
  QStringList items;
  for (const std::string& name : names) items << Q(name);
  return items;
}

}  // namespace

void TForm1::BuildPanel1() {
  // The window's centre is one row: the preview, which takes all the spare width, and the scroll
  // area holding the fixed-width panel.
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  PodgladBox = new Podglad(this, central);
  // ErrorBand lies over the preview, not in the row, and starts hidden.
  ErrorBand = new QLabel(PodgladBox);
  ErrorBand->setObjectName("PasekBledu");
  ErrorBand->setWordWrap(true);
  ErrorBand->setFont(PanelFont(14, true));
  ErrorBand->setStyleSheet("QLabel { background: #c00000; color: white; padding: 6px; }");
  ErrorBand->setAttribute(Qt::WA_TransparentForMouseEvents);  // the preview's navigation goes on under it
  // A column with a stretch under the band keeps it at the preview's top edge, as wide as the
  // preview.
  auto* bandColumn = new QVBoxLayout(PodgladBox);
  bandColumn->setContentsMargins(0, 0, 0, 0);
  bandColumn->addWidget(ErrorBand);
  bandColumn->addStretch(1);
  ErrorBand->hide();
  // Panel1 is made without a parent and handed to PanelScrollArea. Its 328 px width is fixed, and
  // its children are placed by absolute coordinates.
  Panel1 = new QWidget;
  Panel1->setObjectName("Panel1");
  Panel1->setFixedWidth(328);
  PanelScroll = new PanelScrollArea(Panel1, central);
  row->addWidget(PodgladBox, 1);
  row->addWidget(PanelScroll);
  setCentralWidget(central);

  QWidget* p = Panel1;
  // In Qt the default tab order is the order of construction, so the order of the builders below
  // is also the keyboard order.
  Otworz = Button(p, "Otworz", "Otwórz", 74, 0, 52, 25);
  Zapisz = Button(p, "Zapisz", "Zapisz", 126, 0, 52, 25);
  PDF = Button(p, "PDF", "PDF", 178, 0, 75, 25);
  Druk = Button(p, "Druk", "Druk", 253, 0, 75, 25);
  StaticText(p, "WYMIARY", 8, 8, PanelFont(11, true));
  StaticText(p, "Wysokość [cm].....", 6, 40);
  Wysokosc = InputEdit(p, Control::Wysokosc, 97, 32, 39, 21);
  // The bar shares Control::Wysokosc with the edit beside it; ScrollWysokoscChange copies the
  // bar's value into the edit.
  ScrollWysokosc = InputBar(p, Control::Wysokosc, 136, 33, 178, 19);
  StaticText(p, "Szerokość [cm].....", 6, 64);
  Szerokosc = InputEdit(p, Control::Szerokosc, 97, 56, 39, 21);
  ScrollSzerokosc = InputBar(p, Control::Szerokosc, 136, 57, 178, 19);
  StaticText(p, "cnom ....... [mm]", 5, 88);
  E_cnom = InputEdit(p, Control::E_cnom, 97, 81, 39, 21);
  Button3 = Button(p, "Button3", "z tabeli ...", 134, 81, 83, 21);
  StaticText(p, "dg............. [cm]", 5, 112);
  MaxKruszywo = InputEdit(p, Control::MaxKruszywo, 97, 104, 39, 21);
  // BuildNorma comes before BuildMaterials so the keyboard reaches the code just before the grade
  // lists.
  BuildNorma(p);
  BuildMaterials(p);
  BuildBars(p);
  BuildTask(p);
  StaticText(p, "Skala  1/", 6, 673);
  ComboSkala = InputCombo(p, Control::ComboSkala, kScales, 60, 669, 49, 21);
  CB_Kratki = new QCheckBox("Rysuj kratki", p);
  CB_Kratki->setObjectName("CB_Kratki");
  CB_Kratki->setGeometry(17, 696, 135, 17);
  B_Opis = Button(p, "B_Opis", "Opis \u2026", 170, 693, 80, 22);
  // The checks group sits under the scale and "Rysuj kratki" rows. BuildShape goes last so its
  // controls come last for the keyboard.
  BuildGroupChecks(p);
  BuildShape(p);
  // Runs once all controls exist, so the panel is fitted to their full extent.
  PanelScroll->FitPanelToControls();
}

// The shape beside dg, the flange's width beside the cover's table, last for the keyboard; the list
// shows Polish words for the files' values.
void TForm1::BuildShape(QWidget* p) {
  StaticText(p, "Przekr\u00F3j", 142, 112);
  // The combo is built empty and not editable, so only the two items below can be chosen.
  ComboPrzekroj = InputCombo(p, Control::ComboPrzekroj, {}, 190, 104, 86, 21);
  ComboPrzekroj->setEditable(false);
  // Each item shows a Polish word and carries the file's value as data; ShowFlangeHelper tests the
  // data.
  ComboPrzekroj->addItem("prostok\u0105tny", "prostokatny");
  ComboPrzekroj->addItem("teowy", "teowy");
  StaticText(p, "beff", 222, 88);
  E_beff = InputEdit(p, Control::E_beff, 248, 81, 39, 21);
  StaticText(p, "hf", 280, 112);
  E_hf = InputEdit(p, Control::E_hf, 294, 104, 30, 21);
  // The rest of beff's row is narrow: the button says "…" and its tip says what it does.
  B_Polka = Button(p, "B_Polka", "\u2026", 290, 81, 34, 21);
  // One TPolka is made here and reused by every B_PolkaClick.
  Polka = new TPolka(this);
  // Called after B_Polka exists, so the button's state and tip match the active code from the
  // start.
  ShowFlangeHelper();
}

// The design code, beside the materials heading; made before the grade lists, so that the
// keyboard reaches it just before them.
void TForm1::BuildNorma(QWidget* p) {
  QStringList names;
  // Names come in DesignCodes() order; ComboNormaChange maps the chosen text back to its code with
  // CodeOfListText.
  for (const DesignCode* code : DesignCodes()) names << code->listName;
  StaticText(p, "Norma", 160, 146);
  ComboNorma = InputCombo(p, Control::ComboNorma, names, 196, 142, 123, 21);
  // Not editable, so the text is always one of the codes' list names.
  ComboNorma->setEditable(false);
}

// PN-EN names and strengths are longer than the places of the PN-B window: under such a code the
// lists are wider, the captions and strengths follow them and the bars give way; PN-B gets the
// window's own places back.
void TForm1::LayOutGradeRows() {
  // Under a wide code, lists grow 10 px, captions and strengths move 10 px right, and bars move 24
  // px right and lose 24 px of width.
  constexpr int kWiderList = 10, kBarGivesWay = 24;
  // The first call records each widget's designed x and width, with its shift and growth. Later
  // calls work from these records, so switching codes back and forth never piles up offsets.
  if (gradeRowPlaces_.empty()) {
    auto keep = [this](QWidget* w, int shift, int grow) {
      gradeRowPlaces_.push_back({w, w->x(), w->width(), shift, grow});
    };
    for (QComboBox* combo : {ComboBeton, ComboStal, ComboStalStrzemiona}) keep(combo, 0, kWiderList);
    // Captions are found by their text, such as "fcd [MPa]=", among all of Panel1's labels.
    for (QLabel* caption : Panel1->findChildren<QLabel*>())
      if (caption->text().endsWith(" [MPa]=")) keep(caption, kWiderList, 0);
    for (QLabel* label : {wyt_bet, Wyt_stal, Wyt_StalStrzemiona}) keep(label, kWiderList, 0);
    for (QLineEdit* edit : {E_wyt_bet, E_Wyt_stal, E_Wyt_StalStrzemiona}) keep(edit, kWiderList, 0);
    for (QScrollBar* bar : {SB_beton, SB_Stal, SB_StalStrzemiona})
      keep(bar, kBarGivesWay, -kBarGivesWay);
  }
  // Every code other than PnB03264 takes the wide places.
  const bool wide = ActiveCode != &PnB03264;
  for (const GradeRowPlace& place : gradeRowPlaces_) {
    QWidget* w = place.widget;
    // A label keeps the width of its text.
    const int width = place.grow == 0 ? w->width() : place.width + (wide ? place.grow : 0);
    // Only x and width change; y and height stay as they are.
    w->setGeometry(place.x + (wide ? place.shift : 0), w->y(), width, w->height());
  }
}

void TForm1::BuildMaterials(QWidget* p) {
  StaticText(p, "DANE MATERIAŁOWE", 10, 144, PanelFont(11, true));
  StaticText(p, "Beton", 8, 174);
  ComboBeton = InputCombo(p, Control::ComboBeton, Items(ConcreteComboItems()), 40, 168, 57, 21);
  StaticText(p, "fcd [MPa]=", 98, 170);
  wyt_bet = InputLabel(p, Control::wyt_bet, 161, 170);
  SB_beton = ScrollBar(p, "SB_beton", 0, 8, 4, 188, 170, 131, 16);

  StaticText(p, "Stal", 12, 209);
  ComboStal = InputCombo(p, Control::ComboStal, Items(SteelComboItems()), 40, 205, 57, 21);
  StaticText(p, "fyd [MPa]=", 98, 207);
  Wyt_stal = InputLabel(p, Control::Wyt_stal, 162, 208);
  SB_Stal = ScrollBar(p, "SB_Stal", 0, 4, 3, 188, 205, 131, 16);

  StaticText(p, "Stal", 12, 232);
  StaticText(p, "(strzemiona)", 20, 258);
  ComboStalStrzemiona = InputCombo(p, Control::ComboStalStrzemiona, Items(SteelComboItems()), 40, 232, 57, 21);
  StaticText(p, "fydw [MPa]=", 98, 236);
  Wyt_StalStrzemiona = InputLabel(p, Control::Wyt_StalStrzemiona, 163, 236);
  SB_StalStrzemiona = ScrollBar(p, "SB_StalStrzemiona", 0, 4, 0, 188, 236, 131, 16);
  // Shown, over the bar, only for a name that the code's table does not hold.
  E_wyt_bet = EditBox(p, "E_wyt_bet", "", 161, 167, 52, 21);
  E_Wyt_stal = EditBox(p, "E_Wyt_stal", "", 162, 205, 52, 21);
  E_Wyt_StalStrzemiona = EditBox(p, "E_Wyt_StalStrzemiona", "", 163, 233, 52, 21);
  // The edits start hidden, with the warning colours and tip already set for when one is shown.
  for (QLineEdit* edit : {E_wyt_bet, E_Wyt_stal, E_Wyt_StalStrzemiona}) {
    edit->setStyleSheet("QLineEdit { background: #fff4c0; border: 1px solid #c00000; }");
    edit->setToolTip("Wytrzymałość obliczeniowa [MPa] gatunku spoza tabeli normy");
    edit->hide();
  }
}

void TForm1::BuildBars(QWidget* p) {
  StaticText(p, "Pręty ściskane", 6, 281);
  ComboSrednicaG = InputCombo(p, Control::ComboSrednicaG, kBarDiameters, 94, 277, 49, 21);
  StaticText(p, "[mm]", 149, 281);
  SB_Sciskane = ScrollBar(p, "SB_Sciskane", 0, 8, 5, 188, 277, 131, 16);
  StaticText(p, "Pręty rozciągane", 5, 308);
  ComboSrednicaD = InputCombo(p, Control::ComboSrednicaD, kBarDiameters, 94, 304, 49, 21);
  StaticText(p, "[mm]", 149, 308);
  SB_Rozciagane = ScrollBar(p, "SB_Rozciagane", 0, 8, 5, 188, 308, 131, 16);
  StaticText(p, "Strzemiona", 6, 335);
  ComboStrzemiona = InputCombo(p, Control::ComboStrzemiona, kStirrupDiameters, 94, 331, 49, 21);
  StaticText(p, "[mm]", 150, 335);
}

void TForm1::BuildTask(QWidget* p) {
  // The frame is parented to Panel1, like the radio buttons, Oblicz and both task groups.
  RadioGroup1 = GroupBox(p, "RadioGroup1", "WYBÓR ZADANIA", 6, 361, 315, 112);
  // The radio buttons lie over the frame but are not its items.
  RB_ObliczZbrojenie = new QRadioButton("Obliczenie zbrojenia As1 (i As2)", p);
  RB_ObliczZbrojenie->setObjectName("RB_ObliczZbrojenie");
  RB_ObliczZbrojenie->setFont(PanelFont(13, true));
  RB_ObliczZbrojenie->setGeometry(32, 385, 281, 17);
  // Only the first radio button takes its start state from the input table.
  RB_ObliczZbrojenie->setChecked(RowOf(Control::RB_ObliczZbrojenie).startChecked);
  RB_ObliczNosnosc = new QRadioButton("Obliczenie nośności MRd  (i As2)", p);
  RB_ObliczNosnosc->setObjectName("RB_ObliczNosnosc");
  RB_ObliczNosnosc->setFont(PanelFont(13, true));
  RB_ObliczNosnosc->setGeometry(32, 408, 281, 17);
  Button1 = Button(p, "Button1", "Oblicz", 40, 431, 233, 29);
  Button1->setFont(PanelFont(11, true));
  // Both task groups are built here. BuildGroupNosnosc hides its own, so the reinforcement group
  // is the one shown at start.
  BuildGroupNosnosc();
  BuildGroupZbrojenie();
}

void TForm1::BuildGroupNosnosc() {
  // Lies under the task frame at 479, with GB_Zbrojenie at 579 below it.
  GB_Nosnosc = GroupBox(Panel1, "GB_Nosnosc", "Dane do obliczeń nośności", 6, 479, 315, 94);
  QWidget* g = GB_Nosnosc;
  const QFont label13 = PanelFont(13);
  StaticText(g, "Pręty ściskane", 15, 24);
  L_Fi_Sciskane = InputLabel(g, Control::L_Fi_Sciskane, 103, 23);
  L_Fi_Sciskane->setFont(label13);
  StaticText(g, "Ilość prętów", 182, 19);
  StaticText(g, "Pręty rozciągane", 14, 47);
  L_Fi_rozciagane = InputLabel(g, Control::L_Fi_rozciagane, 103, 45);
  L_Fi_rozciagane->setFont(label13);
  StaticText(g, "[mm] x", 142, 45);
  E_IloscPretow = InputEdit(g, Control::E_IloscPretow, 182, 42, 28, 21);
  // The bar shares Control::E_IloscPretow with the count edit; SB_IloscPretowChange copies the
  // bar's value there.
  SB_IloscPretow = InputBar(g, Control::E_IloscPretow, 208, 42, 97, 20);
  StaticText(g, "Pole powierzchni", 13, 70);
  L_PolePowierzchni = InputLabel(g, Control::L_PolePowierzchni, 103, 67);
  L_PolePowierzchni->setFont(label13);
  StaticText(g, "[cm2] ", 136, 68);
  // Sized to their starting text; SetLabel resizes them again on each change.
  for (QLabel* label : {L_Fi_Sciskane, L_Fi_rozciagane, L_PolePowierzchni}) label->adjustSize();
  GB_Nosnosc->hide();
}

void TForm1::BuildGroupZbrojenie() {
  GB_Zbrojenie = GroupBox(Panel1, "GB_Zbrojenie", "Dane do obliczań zbrojenia", 6, 579, 315, 84);
  QWidget* g = GB_Zbrojenie;
  ST_Msd = NamedLabel(g, "ST_Msd", "Moment zginający [kNm].", 67, 32);
  // Shows the moment large and right-aligned, with the limits MsdMin and MsdMax on either side of
  // SB_Msd below.
  Moment_Msd = InputEdit(g, Control::Moment_Msd, 196, 16, 85, 32);
  Moment_Msd->setFont(PanelFont(19, true));
  Moment_Msd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MsdMin = InputEdit(g, Control::MsdMin, 10, 54, 38, 21);
  // SB_MsdChange reads this bar's value times 0.01 as the fraction of the way from MsdMin to
  // MsdMax.
  SB_Msd = ScrollBar(g, "SB_Msd", 0, 100, 0, 46, 55, 221, 19);
  MsdMax = InputEdit(g, Control::MsdMax, 266, 54, 38, 21);
}

void TForm1::BuildPanel2() {
  QWidget* host = centralWidget();
  // Panel2 is a group on the central widget at fixed coordinates, outside the row layout, and
  // starts hidden.
  auto* box = new QGroupBox("Parametry betonu", host);
  box->setObjectName("Panel2");
  box->setGeometry(666, 0, 161, 242);
  Panel2 = box;
  struct Row {
    QLineEdit** edit;
    const char* name;
    const char* caption;
    int top;
  };
  const Row rows[] = {{&E_Fccube, "E_Fccube", "fc,cube", 34},   {&E_Fck, "E_Fck", "fck.........", 60},
                      {&E_Fctk, "E_Fctk", "fctk........", 86},  {&E_Fctm, "E_Fctm", "fctm.......", 112},
                      {&E_Fcd, "E_Fcd", "fcd........", 138},    {&E_Fctd, "E_Fctd", "fctd.......", 164},
                      {&E_Fcd_Bet, "E_Fcd_Bet", "fcd*......", 190}, {&E_Ecm, "E_Ecm", "Ecm......", 216}};
  // Each row gets a caption and a read-only edit, named and first filled with its own name.
  // ShowConcreteProperties later writes the values in this same order.
  for (const Row& r : rows) {
    StaticText(box, r.caption, 3, r.top + 3);
    *r.edit = EditBox(box, r.name, r.name, 54, r.top, 56, 21);
    (*r.edit)->setReadOnly(true);
    (*r.edit)->setStyleSheet("background: #dfe8f4");
  }
  NamedLabel(box, "L_Jednostki", "[MPa]", 116, 40);
  Panel2->hide();
  // Button2 stays hidden; its handler Button2Click fills Panel2's edits from the chosen concrete.
  Button2 = Button(host, "Button2", "Button2", 896, 755, 75, 25);
  Button2->hide();
}

void TForm1::BuildStatusBar() {
  // Two sunken panels: the first is 150 px wide and the second takes the rest.
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(19);
  StatusPanel0 = new QLabel(bar);
  StatusPanel0->setObjectName("StatusPanel0");
  StatusPanel0->setFixedWidth(150);
  StatusPanel1 = new QLabel(bar);
  StatusPanel1->setObjectName("StatusPanel1");
  for (QLabel* panel : {StatusPanel0, StatusPanel1}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(2, 0, 2, 0);
  }
  bar->addWidget(StatusPanel0);
  bar->addWidget(StatusPanel1, 1);
}

void TForm1::BuildMenu() {
  // BuildShortcuts later gives keys to Wszystko1, Powiksz1 and Pomniejsz1, so the menu must be
  // built before it.
  MenuZoom = new QMenu(this);
  MenuZoom->setObjectName("MenuZoom");
  Przesu1 = MenuZoom->addAction("Przesuń");
  Okno1 = MenuZoom->addAction("Okno");
  Wszystko1 = MenuZoom->addAction("Wszystko");
  MenuZoom->addSeparator();
  Powiksz1 = MenuZoom->addAction("Powiększ");
  Pomniejsz1 = MenuZoom->addAction("Pomniejsz");
}

}  // namespace korvante
