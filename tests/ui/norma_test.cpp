// The design-code list: PN-EN 1992-1-1 grades and labels, the way back to PN-B-03264 pixel for
// pixel, the keyboard, and the PN-EN cover dialog behind "z tabeli ...".
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "form_fixture.h"
#include "materials/design_code.h"
#include "ui/OtulenieEn.h"

namespace korvante {
namespace {

using OtulenieSettings = std::vector<std::pair<std::string, std::string>>;

class NormaTest : public FormTest {
 protected:
  // Selecting everything first makes the typed text replace the whole entry instead of being added
  // to it, and `keyClicks` sends one key event per character, so the edit's handlers see the input
  // as typing.
  static void Type(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  // Index 1 is "PN-EN 1992-1-1" and index 0 is "PN-B-03264", the order that
  // StartsAtPnBWithBothCodesListed checks.
  void ChooseEn() { form->ComboNorma->setCurrentIndex(1); }
  void ChoosePnB() { form->ComboNorma->setCurrentIndex(0); }

  // Everything of the grade controls that a switch of code touches, tooltips included.
  std::string GradeState() const {
    // Builds one line per value: for each of the three grade rows, the items joined by '|', the
    // current text and index, the strength label, both tooltips and the bar as "min..max@value".
    // Comparing two of these strings shows any difference in any of them.
    QStringList state;
    const struct {
      QComboBox* combo;
      QScrollBar* bar;
      QLabel* label;
    } grades[] = {{form->ComboBeton, form->SB_beton, form->wyt_bet},
                  {form->ComboStal, form->SB_Stal, form->Wyt_stal},
                  {form->ComboStalStrzemiona, form->SB_StalStrzemiona, form->Wyt_StalStrzemiona}};
    for (const auto& g : grades) {
      QStringList items;
      for (int i = 0; i < g.combo->count(); ++i) items << g.combo->itemText(i);
      state << items.join('|') << g.combo->currentText() << QString::number(g.combo->currentIndex())
            << g.label->text() << g.combo->toolTip() << g.bar->toolTip()
            << QString("%1..%2@%3").arg(g.bar->minimum()).arg(g.bar->maximum()).arg(g.bar->value());
    }
    // The cover button's tooltip and the cover entry end the state, so a switch of code that
    // leaves either one altered also makes the comparison fail.
    state << form->Button3->toolTip() << form->E_cnom->text();
    return state.join('\n').toStdString();
  }

  // Opens "z tabeli ...", does `inside` while the PN-EN dialog is up, then `close` ends it.
  void UseEnDialog(const std::function<void()>& inside, const std::function<void()>& close) {
    // Focus is put on the button as a mouse click would leave it, so later checks can expect the
    // focus back on Button3 after the dialog closes.
    form->Button3->setFocus();
    // The click returns only after the dialog has closed, so the work inside is queued on a zero
    // timer. The timer fires from the event loop that runs while the dialog is up. With the dialog
    // as context, the call is dropped if the dialog object no longer exists.
    QTimer::singleShot(0, form->OtulenieEn, [this, inside, close] {
      EXPECT_TRUE(form->OtulenieEn->isVisible());
      inside();
      // `close` has to end the dialog, because otherwise the click at the end does not return.
      // Tests that close by an action that may do nothing add a `reject()` after it.
      close();
    });
    form->Button3->click();
  }
};

TEST_F(NormaTest, StartsAtPnBWithBothCodesListed) {
  EXPECT_EQ(form->ComboNorma->currentText(), "PN-B-03264");
  ASSERT_EQ(form->ComboNorma->count(), 2);
  EXPECT_EQ(form->ComboNorma->itemText(1), "PN-EN 1992-1-1");
  EXPECT_FALSE(form->ComboNorma->isEditable());
  EXPECT_FALSE(form->ComboNorma->toolTip().isEmpty());
  // The fixture's lookup by `Control` id must give the same text as the combo itself.
  EXPECT_EQ(form->Text(Control::ComboNorma), "PN-B-03264");
}

// There and back gives the program-start window and the very same preview, for both tasks.
TEST_F(NormaTest, SwitchingToPnEnAndBackGivesTodaysWindowAndPreview) {
  // Each of the two task buttons is tested in turn, and the second one starts from the window that
  // the first one left behind.
  for (QRadioButton* task : {form->RB_ObliczZbrojenie, form->RB_ObliczNosnosc}) {
    task->click();
    // A calculation is run first, so the preview and the buffer hold a drawing before the
    // snapshots are taken.
    form->Button1->click();
    const std::string state = GradeState();
    // `copy()` makes a separate image, so redrawing into the buffer later cannot change the
    // reference it is compared against.
    const QImage before = form->BuforImage().copy();
    const QImage panel = form->Panel1->grab().toImage();
    ChooseEn();
    // These inequalities show that the switch really changed the grades, the panel and the
    // preview. Without them, the equalities after switching back could pass when nothing had
    // changed at all.
    EXPECT_NE(GradeState(), state);
    EXPECT_NE(form->Panel1->grab().toImage(), panel);
    EXPECT_NE(form->BuforImage(), before);
    ChoosePnB();
    EXPECT_EQ(ActiveCode, &PnB03264);
    EXPECT_EQ(GradeState(), state);
    EXPECT_TRUE(form->Panel1->grab().toImage() == panel) << task->text().toStdString();
    EXPECT_TRUE(form->BuforImage() == before) << task->text().toStdString();
  }
  // `messages[0]` is only read when the check fails, which means the list is not empty at that
  // point.
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(NormaTest, PnEnFillsItsListsStartGradesLabelsAndRecalculatesOnce) {
  // Filled behind blockers: no grade handler runs, the one recalculation is the code's own.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  // The spies are attached before the switch, so any signal sent by a grade combo or bar while the
  // lists are filled gets counted.
  for (QComboBox* combo : {form->ComboBeton, form->ComboStal, form->ComboStalStrzemiona})
    spies.push_back(std::make_unique<QSignalSpy>(combo, &QComboBox::currentTextChanged));
  for (QScrollBar* bar : {form->SB_beton, form->SB_Stal, form->SB_StalStrzemiona})
    spies.push_back(std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged));
  // Focus is put on the code combo here so that the check at the end shows switching the code does
  // not move the focus.
  form->ComboNorma->setFocus();
  ChooseEn();
  for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);
  const struct {
    QComboBox* combo;
    QScrollBar* bar;
    QLabel* label;
    int count;
    const char* first;
    const char* last;
    const char* start;
    int startIndex;
    // Each strength uses the comma as decimal separator. The numbers equal the characteristic
    // value divided by 1,4 for concrete (30/1,4 = 21,43) and by 1,15 for steel (500/1,15 =
    // 434,78).
    const char* strength;
  } cases[] = {
      {form->ComboBeton, form->SB_beton, form->wyt_bet, 9, "C12/15", "C50/60", "C30/37", 4, "21,43"},
      {form->ComboStal, form->SB_Stal, form->Wyt_stal, 7, "B500SP", "B400C", "B500SP", 0, "434,78"},
      {form->ComboStalStrzemiona, form->SB_StalStrzemiona, form->Wyt_StalStrzemiona, 7, "B500SP",
       "B400C", "B500SP", 0, "434,78"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.combo->count(), c.count) << c.start;
    EXPECT_EQ(c.combo->itemText(0), c.first);
    EXPECT_EQ(c.combo->itemText(c.count - 1), c.last);
    EXPECT_EQ(c.combo->currentText(), c.start);
    // The bar's range matches the list, so bar value n selects item n. For example, C30/37 is item
    // 4 of the 9 concrete grades, C12/15 … C50/60.
    EXPECT_EQ(c.bar->maximum(), c.count - 1);
    EXPECT_EQ(c.bar->value(), c.startIndex);
    EXPECT_EQ(c.label->text(), c.strength);
  }
  EXPECT_TRUE(form->ComboBeton->toolTip().startsWith("Klasa betonu C12/15–C50/60"));
  // The preview was recalculated under the code, without a click on "Oblicz".
  EXPECT_EQ(ActiveCode, &PnEn1992);
  // `S` holds the strengths at one tenth of the label values: 21,43 is shown while 2.143 is
  // stored, and 434,78 is shown while 43.478 is stored.
  EXPECT_FLOAT_EQ(S.fcd, 2.143f);
  EXPECT_FLOAT_EQ(S.fyd, 43.478f);
  EXPECT_EQ(S.ConcreteClass.str(), "C30/37");
  EXPECT_EQ(S.SteelClass.str(), "B500SP");
  EXPECT_GT(InkPixels(0, 120, form->PreviewWidth(), form->PreviewHeight()), 1000);
  EXPECT_EQ(FocusWidget(), form->ComboNorma);
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// All cases run in order on one window, so each case starts from the state the one before it left.
// The A-III case therefore expects the 434,78 that "b500c" set just before.
TEST_F(NormaTest, TheGradeHandlersWorkOnThePnEnLists) {
  ChooseEn();
  const struct {
    std::function<void()> act;
    QComboBox* combo;
    QLabel* label;
    const char* grade;
    const char* strength;
  } cases[] = {
      {[&] { form->SB_beton->setValue(8); }, form->ComboBeton, form->wyt_bet, "C50/60", "35,71"},
      {[&] { form->SB_beton->setValue(0); }, form->ComboBeton, form->wyt_bet, "C12/15", "8,57"},
      {[&] { form->SB_Stal->setValue(4); }, form->ComboStal, form->Wyt_stal, "B400A", "347,83"},
      {[&] { form->ComboStal->setEditText("b500c"); }, form->ComboStal, form->Wyt_stal, "b500c", "434,78"},
      // A grade of the other code is unknown here: the label keeps its value.
      {[&] { form->ComboStal->setEditText("A-III"); }, form->ComboStal, form->Wyt_stal, "A-III", "434,78"},
      {[&] { form->SB_StalStrzemiona->setValue(6); }, form->ComboStalStrzemiona,
       form->Wyt_StalStrzemiona, "B400C", "347,83"},
  };
  for (const auto& c : cases) {
    c.act();
    EXPECT_EQ(c.combo->currentText(), c.grade);
    EXPECT_EQ(c.label->text(), c.strength) << c.grade;
  }
  // The concrete was last set by the second case, C12/15, so `S.fcd` is its label 8,57 divided by
  // ten.
  EXPECT_FLOAT_EQ(S.fcd, 0.857f);
}

TEST_F(NormaTest, TheKeyboardReachesAndChangesTheCode) {
  form->MaxKruszywo->setFocus();
  // The tab order runs from the aggregate entry to the code combo and then on to the concrete
  // combo.
  QTest::keyClick(form->MaxKruszywo, Qt::Key_Tab);
  ASSERT_EQ(FocusWidget(), form->ComboNorma);
  QTest::keyClick(form->ComboNorma, Qt::Key_Tab);
  // The concrete combo is editable, so the focus may land on the line edit inside it;
  // `isAncestorOf` accepts that case as well.
  EXPECT_TRUE(form->ComboBeton->isAncestorOf(FocusWidget()) || FocusWidget() == form->ComboBeton);
  form->ComboNorma->setFocus();
  // On the combo that cannot be edited, Down moves to the next item, index 1, and that switches
  // the code.
  QTest::keyClick(form->ComboNorma, Qt::Key_Down);
  EXPECT_EQ(ActiveCode, &PnEn1992);
  EXPECT_EQ(form->wyt_bet->text(), "21,43");
}

// The working of one case, line by line, as the engineer reads it; the dialog opens at the
// window's exposure class (XC1 at start).
TEST_F(NormaTest, TheCoverDialogShowsTheWorking) {
  ChooseEn();
  QString working;
  // The working is read while the dialog is up, and Anuluj then closes it without writing anything
  // back to the window.
  UseEnDialog([&] { working = form->OtulenieEn->Memo->toPlainText(); },
              [&] { form->OtulenieEn->Anuluj->click(); });
  EXPECT_EQ(working.toStdString(),
            "Z okna: strzemiona φs = 6 mm, największy pręt φ = 20 mm, kruszywo dg = 1 cm\n"
            "Klasa konstrukcji zalecana: S4 − 1 (beton C30/37, fck 30 ≥ 30 MPa dla XC1) = S3\n"
            "Klasa ekspozycji XC1, klasa konstrukcji S3\n"
            "\n"
            "cmin,dur = 10 mm\n"
            "cmin,b strzemion = φs = 6 mm\n"
            "cmin,b pręta = φ = 20 mm\n"
            "cmin strzemion = max(cmin,b; cmin,dur; 10 mm) = max(6; 10; 10) = 10 mm\n"
            "cmin pręta = max(20; 10; 10) = 20 mm\n"
            "c strzemion = cmin + Δcdev = 10 + 10 = 20 mm\n"
            "c pręta = 20 + 10 = 30 mm\n"
            "\n"
            "cnom = max(c strzemion; c pręta − φs) = max(20; 30 − 6) = 24 mm (do strzemion)");
}

// Enter in the dialog is "Wprowadź" (the last cases close by it).
TEST_F(NormaTest, WprowadzWritesTheNominalCoverAndRecalculates) {
  form->ScrollSzerokosc->setValue(40);  // room for two 40 mm bars at any of these covers
  ChooseEn();
  const struct {
    int exposure;  // index in the class list
    int structural;
    const char* deltaCdev;
    const char* compression;
    const char* tension;
    const char* stirrup;
    const char* dg;
    const char* cnom;
  } cases[] = {
      {0, 4, "10", "20", "20", "6", "1", "24"},     // the bar governs: 30 - 6
      {3, 4, "10", "20", "20", "6", "1", "35"},     // XC3: durability governs
      {10, 6, "5", "20", "20", "6", "1", "60"},     // XS3 at S6: 55 + 5
      {1, 1, "10", "20", "32", "8", "4", "39"},     // dg over 32 mm: 32 + 5 + 10 - 8
      {0, 4, "0", "40", "20", "12", "1", "28"},     // the compression bar is the largest
      {2, 4, "7,5", "20", "20", "6", "1", "33"},    // 32,5 rounded up
  };
  for (const auto& c : cases) {
    // The bars, stirrups and aggregate size are set before the dialog opens, because the dialog
    // takes them from the window (its working starts with "Z okna:").
    form->ComboSrednicaG->setEditText(c.compression);
    form->ComboSrednicaD->setEditText(c.tension);
    form->ComboStrzemiona->setEditText(c.stirrup);
    form->MaxKruszywo->setText(c.dg);
    UseEnDialog(
        [&] {
          form->OtulenieEn->ComboKlasa->setCurrentIndex(c.exposure);
          // The structural class is counted from 1 in the table but from 0 in the combo, so S4 is
          // index 3.
          form->OtulenieEn->ComboKlasaKonstrukcji->setCurrentIndex(c.structural - 1);
          form->OtulenieEn->E_deltacdev->setText(c.deltaCdev);
        },
        [&] {
          // `&c - cases` is the number of the case. The first three cases close by clicking
          // Wprowadź; the rest press Return in the Δcdev entry, which checks that Enter acts as
          // that button.
          if (&c - cases < 3) {
            form->OtulenieEn->Wprowadz->click();
          } else {
            QTest::keyClick(form->OtulenieEn->E_deltacdev, Qt::Key_Return);
          }
        });
    EXPECT_EQ(form->E_cnom->text(), c.cnom) << c.exposure << " " << c.deltaCdev;
    // The window shows the cover in millimetres, while `S.cnom` holds it at one tenth, so "24" is
    // stored as 2.4.
    EXPECT_FLOAT_EQ(S.cnom, QString(c.cnom).toFloat() / 10) << c.exposure;
    EXPECT_EQ(FocusWidget(), form->Button3);
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(NormaTest, ClosingWithoutWprowadzOrWithABadEntryChangesNothing) {
  ChooseEn();
  const QImage before = form->BuforImage().copy();
  // Every case starts from the start cover of 20 in the window. Only the entries "abc", "-5" and
  // "" are bad; the two "15" cases are good but are closed without Wprowadź.
  const struct {
    const char* deltaCdev;
    const char* message;  // shown in the working; empty when the entry is good
    std::function<void()> close;
  } cases[] = {
      {"15", "", [&] { form->OtulenieEn->Anuluj->click(); }},
      {"15", "", [&] { form->OtulenieEn->close(); }},
      {"abc", "Δcdev [mm]: „abc” nie jest liczbą", [&] { form->OtulenieEn->Wprowadz->click(); }},
      {"-5", "Δcdev [mm]: „-5” poza zakresem 0–30 mm", [&] { form->OtulenieEn->Wprowadz->click(); }},
      {"", "Δcdev [mm]: „” nie jest liczbą", [&] { form->OtulenieEn->close(); }},
  };
  for (const auto& c : cases) {
    QString working;
    bool enabled = false;
    UseEnDialog(
        [&] {
          form->OtulenieEn->ComboKlasa->setCurrentIndex(7);
          form->OtulenieEn->E_deltacdev->setText(c.deltaCdev);
          working = form->OtulenieEn->Memo->toPlainText();
          enabled = form->OtulenieEn->Wprowadz->isEnabled();
        },
        [&] {
          c.close();
          // When the entry is bad, Wprowadź is disabled and clicking it does nothing, so the
          // dialog is still open. `reject()` then ends it so that the click that opened it can
          // return.
          if (form->OtulenieEn->isVisible()) form->OtulenieEn->reject();
        });
    // `*c.message` is non-zero only for a bad entry. In that case the whole working must consist
    // of the error text alone.
    if (*c.message) {
      EXPECT_EQ(working, c.message);
    }
    // Wprowadź must be enabled exactly when the entry is good.
    EXPECT_EQ(enabled, !*c.message) << c.deltaCdev;
    EXPECT_EQ(form->E_cnom->text(), "20") << c.deltaCdev;
    EXPECT_TRUE(form->BuforImage() == before) << c.deltaCdev;
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// One exposure class for cover and cracks: the dialog starts from the window's; "Anuluj" leaves
// every choice as it found it.
TEST_F(NormaTest, TheCoverDialogOpensAtTheWindowsClassAndAnulujRestoresIt) {
  ChooseEn();
  form->ComboEkspozycja->setCurrentText("XC3");
  std::string exposure;
  OtulenieSettings found;
  UseEnDialog(
      [&] {
        // These values are read when the dialog first opens, before any change, and serve as the
        // reference for the second opening.
        exposure = form->OtulenieEn->ExposureClass();
        found = form->OtulenieEn->Settings();
        form->OtulenieEn->ComboKlasa->setCurrentIndex(0);
        form->OtulenieEn->ComboKlasaKonstrukcji->setCurrentIndex(1);
        form->OtulenieEn->CB_Plyta->click();
        Type(form->OtulenieEn->E_deltacdev, "15");
      },
      [&] { form->OtulenieEn->Anuluj->click(); });
  EXPECT_EQ(exposure, "XC3");
  OtulenieSettings again;
  // The comma operator carries out both assignments in one expression. The second opening closes
  // with Escape and must show the same class and settings as before the cancelled changes.
  UseEnDialog([&] { exposure = form->OtulenieEn->ExposureClass(), again = form->OtulenieEn->Settings(); },
              [&] { QTest::keyClick(form->OtulenieEn, Qt::Key_Escape); });
  EXPECT_EQ(exposure, "XC3");
  EXPECT_EQ(again, found);
  EXPECT_EQ(form->ComboEkspozycja->currentText(), "XC3");
  EXPECT_EQ(form->E_cnom->text(), "20");
}

// A warning stands first, in view, in red; put right, the working is black again.
TEST_F(NormaTest, TheWorkingTurnsBlackWhenTheEntryIsPutRight) {
  ChooseEn();
  const QColor red(0xC0, 0, 0);
  // Collects the text of each block that holds a fragment in the warning red. A memo with a style
  // sheet of its own counts as "(all)", meaning the whole working is coloured that way.
  const auto redLines = [&] {
    QStringList lines;
    for (QTextBlock b = form->OtulenieEn->Memo->document()->begin(); b.isValid(); b = b.next())
      for (auto f = b.begin(); !f.atEnd(); ++f)
        if (f.fragment().charFormat().foreground().color() == red) lines << b.text();
    if (!form->OtulenieEn->Memo->styleSheet().isEmpty()) lines << "(all)";
    return lines;
  };
  const struct {
    const char* deltaCdev;
    QStringList red;
    bool usable;
  } cases[] = {
      {"50", {"(all)"}, false},
      {"20", {"\u0394cdev = 20 mm poza zakresem normy 0\u201310 mm (decyzja projektanta)"}, true},
      {"10", {}, true},
      {"30", {"\u0394cdev = 30 mm poza zakresem normy 0\u201310 mm (decyzja projektanta)"}, true},
      {"31", {"(all)"}, false},
      {"0", {}, true},
  };
  UseEnDialog(
      [&] {
        for (const auto& c : cases) {
          Type(form->OtulenieEn->E_deltacdev, c.deltaCdev);
          const QStringList lines = redLines();
          EXPECT_EQ(lines, c.red) << c.deltaCdev;
          if (!c.red.isEmpty() && c.red[0] != "(all)") {
            EXPECT_EQ(form->OtulenieEn->Memo->document()->firstBlock().text(), c.red[0]);
          }
          if (!c.usable) {
            EXPECT_TRUE(form->OtulenieEn->Memo->toPlainText().contains("poza zakresem 0\u201330 mm")) << c.deltaCdev;
          }
          EXPECT_EQ(form->OtulenieEn->Wprowadz->isEnabled(), c.usable) << c.deltaCdev;
        }
      },
      [&] { form->OtulenieEn->Anuluj->click(); });
}

// The class that the helpers leave as it is has no sum.
TEST_F(NormaTest, TheStructuralClassLineShowsOnlyWhatChangesIt) {
  ChooseEn();
  const struct {
    const char* concrete;
    const char* line;
  } cases[] = {{"C20/25", "Klasa konstrukcji zalecana: S4"},
               {"C30/37", "Klasa konstrukcji zalecana: S4 \u2212 1 (beton C30/37, fck 30 \u2265 30 MPa dla XC1) = S3"}};
  for (const auto& c : cases) {
    form->ComboBeton->setEditText(c.concrete);
    QString line;
    // Block 1 is the second line of the working, the line with the recommended structural class.
    UseEnDialog([&] { line = form->OtulenieEn->Memo->document()->findBlockByNumber(1).text(); },
                [&] { form->OtulenieEn->Anuluj->click(); });
    EXPECT_EQ(line.toStdString(), c.line);
  }
}

// The dialog's choices go into the case file and come back from it; a file without them (an
// older one) gives the start choices.
TEST_F(NormaTest, ACaseFileKeepsTheCoverDialogsChoices) {
  // The temporary folder and the files in it are removed when the test ends.
  QTemporaryDir dir;
  const std::string path = dir.filePath("belka.korvante").toStdString();
  ChooseEn();
  OtulenieSettings chosen;
  UseEnDialog(
      [&] {
        form->OtulenieEn->ComboZywotnosc->setCurrentIndex(1);
        form->OtulenieEn->CB_Kontrola->click();
        form->OtulenieEn->ComboKlasaKonstrukcji->setCurrentIndex(4);
        Type(form->OtulenieEn->E_deltacdev, "12,5");
        chosen = form->OtulenieEn->Settings();
      },
      [&] { form->OtulenieEn->Wprowadz->click(); });
  // Replacing the file name prompt lets "save as" write to `path` without opening a dialog.
  form->AskSaveFileName = [&] { return path; };
  form->ZapiszJakoClick();
  form->NowyClick();
  EXPECT_EQ(form->OtulenieEn->Settings(), form->OtulenieEn->StartSettings());
  // The chosen settings must differ from the start settings. Otherwise the save and load round
  // trip would prove nothing.
  EXPECT_NE(chosen, form->OtulenieEn->StartSettings());
  form->OpenCaseFile(path);
  EXPECT_EQ(form->OtulenieEn->Settings(), chosen);
  const std::string older = dir.filePath("stary.korvante").toStdString();
  // The temporary stream is closed at the end of the statement, so the file is complete before it
  // is opened. Its inputs hold nothing but the code.
  std::ofstream(older) << R"({"format": "korvante-case", "version": 1, "inputs": {"norma": "PN-EN"}})";
  form->OpenCaseFile(older);
  EXPECT_EQ(form->OtulenieEn->Settings(), form->OtulenieEn->StartSettings());
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(NormaTest, ABadBarInTheWindowIsNamedAndNoDialogOpens) {
  ChooseEn();
  form->ComboStrzemiona->setEditText("6x");
  // Earlier messages are cleared, so only what the click reports is counted.
  messages.clear();
  form->Button3->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Strzemiona [mm]: „6x” nie jest liczbą");
  EXPECT_FALSE(form->OtulenieEn->isVisible());
  EXPECT_EQ(form->E_cnom->text(), "20");
}

TEST_F(NormaTest, BackUnderPnBTheOldDialogOpens) {
  ChooseEn();
  ChoosePnB();
  // `enUp` starts as true and `oldUp` as false, so the checks pass only if the timer really ran
  // while the old dialog was open.
  bool oldUp = false, enUp = true;
  QTimer::singleShot(0, otulenie.get(), [&] {
    oldUp = otulenie->isVisible();
    enUp = form->OtulenieEn->isVisible();
    otulenie->ClassButtons[1]->click();
    otulenie->Button12->click();
  });
  form->Button3->click();
  EXPECT_TRUE(oldUp);
  EXPECT_FALSE(enUp);
  EXPECT_EQ(form->E_cnom->text(), "20");  // XC1 of the old table: 15 + 5
}

}  // namespace
}  // namespace korvante
