// The input panel: companions kept in step, lookups, the moment bar, the task, errors, focus.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/input_table.h"
#include "core/text_window.h"
#include "form_fixture.h"

namespace korvante {
namespace {

using InputsTest = FormTest;

// One reading of the shown text for each widget kind. For an editable combo, currentText is the
// typed text even when it matches no item.
QString T(const QLineEdit* e) { return e->text(); }
QString T(const QLabel* l) { return l->text(); }
QString T(const QComboBox* c) { return c->currentText(); }

// The start labels are derived from the start inputs. For example, 6,28 cm² is two 20 mm bars at
// 3,14 each.
TEST_F(InputsTest, StartTextsAgreeWithTheirCompanions) {
  EXPECT_EQ(T(form->wyt_bet), "20,0");
  EXPECT_EQ(T(form->Wyt_stal), "350");
  EXPECT_EQ(T(form->Wyt_StalStrzemiona), "190");
  EXPECT_EQ(T(form->L_PolePowierzchni), "6,28");
  EXPECT_EQ(form->SB_beton->value(), 4);
  EXPECT_EQ(T(form->ComboSkala), "5");
  EXPECT_EQ(form->ComboSkala->count(), 13);
  EXPECT_EQ(form->ComboSkala->itemText(12), "15");
  EXPECT_TRUE(form->RB_ObliczZbrojenie->isChecked());
  EXPECT_FALSE(form->GB_Nosnosc->isVisibleTo(form.get()));
  EXPECT_TRUE(form->GB_Zbrojenie->isVisibleTo(form.get()));
  EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
  EXPECT_FALSE(form->Button2->isVisibleTo(form.get()));
}

// The window and the in-memory windows of korvante-calc and the tests start alike, control by control.
TEST_F(InputsTest, EveryControlStartsAsTheInMemoryWindow) {
  // A default-constructed TextWindow gives the start values. Each control is compared by index:
  // switches by their checked state, all others by text.
  const TextWindow start;
  for (size_t i = 0; i < ControlCount(); ++i) {
    const Control c = Control(i);
    if (RowOf(c).kind == InputKind::Switch)
      EXPECT_EQ(form->Checked(c), start.Checked(c)) << ObjectName(RowOf(c));
    else
      EXPECT_EQ(form->Text(c), start.Text(c)) << ObjectName(RowOf(c));
  }
}

// A bar spans the values the program computes with and says so as its box does.
TEST_F(InputsTest, ABarSpansItsInputsRangeAndSharesItsTip) {
  EXPECT_EQ(form->ScrollSzerokosc->minimum(), 12);
  EXPECT_EQ(form->ScrollSzerokosc->maximum(), 200);
  EXPECT_EQ(form->Szerokosc->toolTip(), "Szerokość przekroju b [cm], 12–200");
  // Rows without a bar are skipped. For the rest, the bar is found by its object name and must
  // share its box's tooltip. Rows with a range must have bar bounds equal to that range under
  // ActiveCode, truncated to int.
  for (const InputRow& row : InputTable()) {
    if (row.bar == nullptr) continue;
    auto* bar = form->findChild<QScrollBar*>(row.bar);
    ASSERT_NE(bar, nullptr) << row.bar;
    EXPECT_EQ(bar->toolTip(), form->findChild<QWidget*>(ObjectName(row))->toolTip()) << row.bar;
    if (!row.range) continue;
    EXPECT_EQ(bar->minimum(), int(row.range(*ActiveCode).low)) << row.bar;
    EXPECT_EQ(bar->maximum(), int(row.range(*ActiveCode).high)) << row.bar;
  }
}

TEST_F(InputsTest, DimensionBarsWriteTheirEditBoxes) {
  const struct {
    QScrollBar* bar;
    QLineEdit* edit;
    int position;
    const char* text;
  } cases[] = {{form->ScrollWysokosc, form->Wysokosc, 15, "15"},
               {form->ScrollWysokosc, form->Wysokosc, 100, "100"},
               {form->ScrollSzerokosc, form->Szerokosc, 40, "40"},
               {form->SB_IloscPretow, form->E_IloscPretow, 7, "7"}};
  for (const auto& c : cases) {
    // A bar writes its position to its box as a whole number.
    c.bar->setValue(c.position);
    EXPECT_EQ(T(c.edit), c.text) << c.position;
  }
  // At a height of 15 cm two rows of 20 mm bars do not fit: the layout says so in the band, and
  // no message box stops the bar.
  EXPECT_TRUE(messages.empty()) << messages[0];
  // Width 20 with height 15 is set only after the earlier cases. The layout failure appears only
  // in the band, and SheetsStale stays true because the sheets were not recalculated.
  form->ScrollSzerokosc->setValue(20);
  form->ScrollWysokosc->setValue(15);
  EXPECT_EQ(Band().rfind("Przekrój za niski", 0), 0u) << Band();
  EXPECT_TRUE(form->SheetsStale());
}

// Position 8 gives 40 mm: 2 × π·4,0²/4 = 25,13 cm². Position 5 with 15 bars gives 15 × π·2,0²/4 =
// 47,12.
TEST_F(InputsTest, BarDiameterBarsSetComboLabelAndArea) {
  form->SB_Rozciagane->setValue(8);
  EXPECT_EQ(T(form->ComboSrednicaD), "40");
  EXPECT_EQ(T(form->L_Fi_rozciagane), "40");
  EXPECT_EQ(T(form->L_PolePowierzchni), "25,13");

  form->SB_Rozciagane->setValue(5);
  form->SB_IloscPretow->setValue(15);
  EXPECT_EQ(T(form->L_PolePowierzchni), "47,12");

  form->SB_Sciskane->setValue(0);
  EXPECT_EQ(T(form->ComboSrednicaG), "10");
  EXPECT_EQ(T(form->L_Fi_Sciskane), "10");
}

// A typed 22 mm gives 2 × π·2,2²/4 = 7,60 cm².
TEST_F(InputsTest, ATypedDiameterOffTheListIsUsedAsItStands) {
  form->ComboSrednicaD->setEditText("22");
  EXPECT_EQ(T(form->L_Fi_rozciagane), "22");
  EXPECT_EQ(T(form->L_PolePowierzchni), "7,60");
  // The bar still stands on its item; moving it back there restores the listed text.
  form->SB_Rozciagane->setValue(6);
  form->SB_Rozciagane->setValue(5);
  EXPECT_EQ(T(form->ComboSrednicaD), "20");
}

TEST_F(InputsTest, TheCurrentItemOfAListIsTheOneShown) {
  for (QComboBox* combo : {form->ComboBeton, form->ComboStal, form->ComboStalStrzemiona,
                           form->ComboSrednicaG, form->ComboSrednicaD, form->ComboStrzemiona,
                           form->ComboSkala}) {
    EXPECT_EQ(combo->itemText(combo->currentIndex()), T(combo)) << combo->objectName().toStdString();
  }
  // Typing "16" selects its item, index 3, and the area 2 × π·1,6²/4 = 4,02 shows the handler ran.
  form->ComboSrednicaD->setEditText("16");
  EXPECT_EQ(form->ComboSrednicaD->currentIndex(), 3);
  EXPECT_EQ(T(form->L_PolePowierzchni), "4,02");  // the typed diameter reached the handler
  // Text off the list leaves the index where it was.
  form->ComboSrednicaD->setEditText("22");  // off the list
  EXPECT_EQ(form->ComboSrednicaD->currentIndex(), 3);
  form->ComboBeton->setEditText("b45");  // not the item "B45", though read as that grade
  EXPECT_EQ(form->ComboBeton->currentIndex(), 4);
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// Typed, moved by its bar or set by a file: the area is always that of the count shown.
TEST_F(InputsTest, TheAreaFollowsATypedCount) {
  // Switching the task first, to "nośność". Typing then replaces the selected count; each typed
  // count sets the area of 20 mm bars, the bar position and S.n1. For example, 12 × 3,1416 =
  // 37,70.
  form->RB_ObliczNosnosc->click();
  const struct {
    const char* typed;
    const char* area;
    int bar;
  } cases[] = {{"4", "12,57", 4}, {"3", "9,42", 3}, {"12", "37,70", 12}};
  for (const auto& c : cases) {
    form->E_IloscPretow->selectAll();
    QTest::keyClicks(form->E_IloscPretow, c.typed);
    EXPECT_EQ(T(form->L_PolePowierzchni), c.area) << c.typed;
    EXPECT_EQ(form->SB_IloscPretow->value(), c.bar) << c.typed;
    EXPECT_EQ(S.n1, c.bar) << c.typed;
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
  EXPECT_EQ(Band(), "");
  // A count that no layout of the task takes is refused by name and range.
  for (const char* typed : {"1", "0", "-2", "101"}) {
    form->E_IloscPretow->selectAll();
    QTest::keyClicks(form->E_IloscPretow, typed);
    EXPECT_EQ(Band().rfind(std::string("Ilo\u015B\u0107 pr\u0119t\u00F3w: \u201E") + typed + "\u201D poza zakresem 2\u2013100", 0), 0u)
        << Band();
  }
}

// A bar writes its companion combo or edit box without that widget emitting its change signal, so
// its own handler does not run a second time.
TEST_F(InputsTest, SettingACompanionDoesNotRaiseItsHandler) {
  QSignalSpy comboSpy(form->ComboSrednicaG, &QComboBox::currentTextChanged);
  QSignalSpy editSpy(form->Wysokosc, &QLineEdit::textChanged);
  form->SB_Sciskane->setValue(2);
  form->ScrollWysokosc->setValue(50);
  EXPECT_EQ(comboSpy.count(), 0);
  EXPECT_EQ(editSpy.count(), 0);
}

// Each bar position selects a grade in its combo and the matching strength in its label.
TEST_F(InputsTest, GradeBarsSetComboAndStrength) {
  const struct {
    QScrollBar* bar;
    int position;
    QComboBox* combo;
    QLabel* label;
    const char* grade;
    const char* strength;
  } cases[] = {{form->SB_beton, 0, form->ComboBeton, form->wyt_bet, "B15", "8,0"},
               {form->SB_beton, 8, form->ComboBeton, form->wyt_bet, "B60", "33,3"},
               {form->SB_Stal, 4, form->ComboStal, form->Wyt_stal, "A-IIIN", "420"},
               {form->SB_StalStrzemiona, 2, form->ComboStalStrzemiona, form->Wyt_StalStrzemiona,
                "A-II", "310"}};
  for (const auto& c : cases) {
    c.bar->setValue(c.position);
    EXPECT_EQ(T(c.combo), c.grade);
    EXPECT_EQ(T(c.label), c.strength);
  }
}

TEST_F(InputsTest, StirrupSteelLeavesTheMainSteelAlone) {
  // The stirrup combo changes only its own label; the main steel keeps 350.
  form->ComboStalStrzemiona->setCurrentIndex(2);
  EXPECT_EQ(T(form->Wyt_StalStrzemiona), "310");
  EXPECT_EQ(T(form->Wyt_stal), "350");
}

TEST_F(InputsTest, GradeLookupMatchesWholeNamesInCapitals) {
  // "before" first sets a known grade, so text that is not recognised shows up as that label being
  // left as it was.
  const struct {
    QComboBox* combo;
    QLabel* label;
    const char* before;  // a known grade typed first
    const char* typed;
    const char* strength;
  } cases[] = {{form->ComboBeton, form->wyt_bet, "B15", "b37", "20,0"},
               {form->ComboBeton, form->wyt_bet, "B15", "B37 ", "8,0"},
               {form->ComboBeton, form->wyt_bet, "B15", "B65", "36,7"},
               {form->ComboBeton, form->wyt_bet, "B15", "B70", "40,0"},
               {form->ComboBeton, form->wyt_bet, "B20", "B40", "10,6"},
               {form->ComboBeton, form->wyt_bet, "B20", "", "10,6"},
               {form->ComboStal, form->Wyt_stal, "A-0", "a-iiin", "420"},
               {form->ComboStal, form->Wyt_stal, "A-0", "A-IV", "190"}};
  for (const auto& c : cases) {
    c.combo->setEditText(c.before);
    c.combo->setEditText(c.typed);
    EXPECT_EQ(T(c.label), c.strength) << c.typed;
    EXPECT_EQ(T(c.combo), c.typed);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(InputsTest, AComboPickDoesNotMoveItsBar) {
  // Picking item 1 updates the strength but leaves the bar at 4. Moving the bar to 5 then gives
  // B45.
  form->ComboBeton->setCurrentIndex(1);
  EXPECT_EQ(T(form->wyt_bet), "10,6");
  EXPECT_EQ(form->SB_beton->value(), 4);
  form->SB_beton->setValue(5);
  EXPECT_EQ(T(form->ComboBeton), "B45");
  EXPECT_EQ(T(form->wyt_bet), "23,3");
}

TEST_F(InputsTest, MomentBarRunsBetweenTheBounds) {
  // The bar maps 0–100 linearly onto MsdMin..MsdMax. With 50 and 300, position 37 gives 50 +
  // 0,37·250 = 142,5.
  const struct {
    int position;
    const char* moment;
  } cases[] = {{37, "142,5"}, {0, "50"}, {100, "300"}};
  for (const auto& c : cases) {
    form->SB_Msd->setValue(c.position);
    EXPECT_EQ(T(form->Moment_Msd), c.moment) << c.position;
  }
  // With the bounds reversed it still interpolates: 300 + 0,20·(50 − 300) = 250.
  form->MsdMin->setText("300");
  form->MsdMax->setText("50");
  form->SB_Msd->setValue(20);
  EXPECT_EQ(T(form->Moment_Msd), "250");
}

TEST_F(InputsTest, TaskButtonsSwapTheGroupBoxes) {
  form->RB_ObliczNosnosc->click();
  EXPECT_TRUE(form->GB_Nosnosc->isVisibleTo(form.get()));
  EXPECT_FALSE(form->GB_Zbrojenie->isVisibleTo(form.get()));
  form->RB_ObliczZbrojenie->click();
  EXPECT_FALSE(form->GB_Nosnosc->isVisibleTo(form.get()));
  EXPECT_TRUE(form->GB_Zbrojenie->isVisibleTo(form.get()));
  EXPECT_TRUE(messages.empty());
}

// Each key goes to the widget that has the focus after the key before: a recalculation that
// took the focus away would send the second step or letter elsewhere.
TEST_F(InputsTest, TheFocusStaysWhereTheUserStepsOrTypes) {
  // keyClick needs an active window for the focus to mean anything.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const struct {
    QWidget* widget;
    std::vector<int> keys;
    std::function<bool()> done;
  } cases[] = {
      {form->ComboSrednicaD, {Qt::Key_Down, Qt::Key_Down}, [] { return S.fi1 == 3.2f; }},
      {form->ComboBeton, {Qt::Key_Up, Qt::Key_Up}, [&] { return S.ConcreteClass.str() == form->ComboBeton->itemText(2).toStdString(); }},
      {form->ScrollWysokosc, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
       [&] { return std::abs(form->ScrollWysokosc->value() - 40) == 3 && S.h == float(form->ScrollWysokosc->value()); }},
      {form->ComboSkala, {Qt::Key_1, Qt::Key_0}, [] { return Placement.Skala == 0.1f; }},
      {form->RB_ObliczZbrojenie, {Qt::Key_Down}, [&] { return form->GB_Nosnosc->isVisible(); }},
  };
  for (const auto& c : cases) {
    c.widget->setFocus();
    // Selecting the line edit's text makes typed digits replace the old scale instead of appending
    // to it.
    if (auto* combo = qobject_cast<QComboBox*>(c.widget); combo && combo->lineEdit())
      combo->lineEdit()->selectAll();
    // Down on a radio button moves the focus to the next button in the group, so that button is
    // the one the user ends on.
    QWidget* const user = c.widget == form->RB_ObliczZbrojenie ? form->RB_ObliczNosnosc : c.widget;
    for (int key : c.keys) QTest::keyClick(FocusWidget(), Qt::Key(key));
    EXPECT_EQ(FocusWidget(), user) << c.widget->objectName().toStdString();
    EXPECT_TRUE(c.done()) << c.widget->objectName().toStdString();
  }
  // Only "Oblicz" moves the focus, to "z tabeli ...".
  form->Button1->setFocus();
  // Space clicks the focused button, the same as a mouse click on "Oblicz".
  QTest::keyClick(form->Button1, Qt::Key_Space);
  EXPECT_EQ(FocusWidget(), form->Button3);
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// A bar's failure is in the band, "Oblicz"'s in a message box as well.
TEST_F(InputsTest, ABadInputShowsItsMessageAndTheProgramGoesOn) {
  // Text in MsdMin that cannot be read stops the bar's handler before it writes the moment. The
  // failure goes to the band, not to a message box.
  form->MsdMin->setText("abc");
  form->SB_Msd->setValue(50);
  EXPECT_TRUE(messages.empty()) << messages[0];
  EXPECT_NE(Band().find("abc"), std::string::npos) << Band();
  EXPECT_EQ(T(form->Moment_Msd), "50");  // stopped before writing the moment

  // "4O" ends in a letter O. "Oblicz" reports it both in a message box and in the band.
  form->Wysokosc->setText("4O");
  form->Button1->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("4O"), std::string::npos);
  EXPECT_NE(Band().find("4O"), std::string::npos) << Band();

  // With valid inputs restored, position 80 gives 50 + 0,8·250 = 250. The band clears and fresh
  // sheets are drawn, while the message count stays 1.
  form->Wysokosc->setText("40");
  form->MsdMin->setText("50");
  form->SB_Msd->setValue(80);
  EXPECT_EQ(T(form->Moment_Msd), "250");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Band(), "");
  EXPECT_FALSE(form->SheetsStale());
  EXPECT_GT(InkPixels(0, 0, form->PreviewWidth(), form->PreviewHeight()), 1000);
}

// The window refuses a section below the smallest size; no position of a size bar gives one.
TEST_F(InputsTest, ASectionBelowTheSmallestSizeIsRefusedByName) {
  // The bars cannot go below 15 and 12, so only typed text can give a smaller section.
  EXPECT_EQ(form->ScrollWysokosc->minimum(), 15);
  EXPECT_EQ(form->ScrollSzerokosc->minimum(), 12);
  const struct {
    QLineEdit* edit;
    const char *text, *message;
  } cases[] = {
      {form->Wysokosc, "12", "Wysoko\u015B\u0107 przekroju 12 cm jest mniejsza ni\u017C 15 cm"},
      {form->Szerokosc, "10", "Szeroko\u015B\u0107 przekroju 10 cm jest mniejsza ni\u017C 12 cm"},
  };
  for (const auto& c : cases) {
    messages.clear();
    c.edit->setText(c.text);
    form->Button1->click();
    ASSERT_EQ(messages.size(), 1u) << c.text;
    EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
    // The 40 is restored so the next case carries only its own error.
    c.edit->setText("40");
  }
}

// A scale of 0 is reported in the band instead of being drawn; a valid scale clears the band
// again.
TEST_F(InputsTest, AScaleOfZeroIsReportedNotDrawn) {
  form->ComboSkala->setEditText("0");
  EXPECT_NE(Band(), "");
  form->ComboSkala->setEditText("5");
  EXPECT_EQ(Band(), "");
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(InputsTest, ConcretePanelIsFilledButStaysHidden) {
  form->ComboBeton->setEditText("b37");
  // Button2 is hidden, so its handler is called directly. It fills the B37 values without showing
  // Panel2.
  form->Button2Click();
  const struct {
    QLineEdit* edit;
    const char* text;
  } cases[] = {{form->E_Fccube, "37"},  {form->E_Fck, "30"},      {form->E_Fctk, "2,0"},
               {form->E_Fctm, "2,9"},   {form->E_Fcd, "20,0"},    {form->E_Fctd, "1,33"},
               {form->E_Fcd_Bet, "16,7"}, {form->E_Ecm, "32000"}};
  for (const auto& c : cases) EXPECT_EQ(T(c.edit), c.text);
  EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
}

}  // namespace
}  // namespace korvante
