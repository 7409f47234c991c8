// What the user types reaches the sheets at once, and a failure of the user's work shows in the
// red band over the preview, never in a box that stops the work.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>

#include "form_fixture.h"
#include "materials/design_code.h"
#include "tools/case_file.h"

namespace korvante {
namespace {

class TypingTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Key by key over what the box held, as a user types.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

// The held arrow would step on every 50 ms after half a second; a failing step ends the press.
TEST_F(TypingTest, AFailingRecalculationDuringAutoRepeatMovesTheBarOneStep) {
  Type(form->E_cnom, "abc");
  ASSERT_NE(Band().find("cnom"), std::string::npos) << Band();
  QScrollBar* bar = form->ScrollWysokosc;
  const QPoint rightArrow(bar->width() - 4, bar->height() / 2);
  const int start = bar->value();
  QTest::mousePress(bar, Qt::LeftButton, {}, rightArrow);
  QTest::qWait(1500);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, rightArrow);
  QTest::qWait(300);
  EXPECT_EQ(bar->value(), start + 1);
  EXPECT_EQ(form->Wysokosc->text(), QString::number(start + 1));
  EXPECT_TRUE(messages.empty()) << messages[0];
  EXPECT_TRUE(form->SheetsStale());
  // Put right, the next step recalculates and the band goes.
  Type(form->E_cnom, "20");
  EXPECT_EQ(Band(), "");
  EXPECT_FALSE(form->SheetsStale());
  EXPECT_EQ(S.h, float(start + 1));
}

// A text that is no number leaves the last sheets in the preview, marked as not current.
TEST_F(TypingTest, TheLastSheetsStayInSightUnderTheBand) {
  form->Button1->click();
  const auto firstSheetInk = [&] {
    return InkPixels(SheetToScreenX(0) + 2, SheetToScreenY(0) + 2, SheetToScreenX(SheetW) - 2, SheetToScreenY(-SheetH) - 2);
  };
  const int drawn = firstSheetInk();
  ASSERT_GT(drawn, 1000);
  for (QLineEdit* edit : {form->Wysokosc, form->E_cnom, form->MaxKruszywo, form->Moment_Msd}) {
    const QString before = edit->text();
    Type(edit, "x");
    EXPECT_TRUE(form->SheetsStale()) << edit->objectName().toStdString();
    EXPECT_EQ(firstSheetInk(), drawn) << edit->objectName().toStdString();
    Type(edit, before);
    EXPECT_FALSE(form->SheetsStale());
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(TypingTest, EveryEditBoxRecalculatesAsItIsTyped) {
  const struct {
    QLineEdit* edit;
    const char* typed;
    std::function<bool()> done;
  } cases[] = {
      {form->Wysokosc, "55", [&] { return S.h == 55 && form->ScrollWysokosc->value() == 55; }},
      {form->Szerokosc, "30", [&] { return S.b == 30 && form->ScrollSzerokosc->value() == 30; }},
      {form->E_cnom, "25", [] { return S.cnom == 2.5f; }},
      {form->MaxKruszywo, "2,5", [] { return S.dg == 2.5f; }},
      {form->Moment_Msd, "175", [&] { return S.Msd == 17500 && form->SB_Msd->value() == 50; }},
      {form->MsdMax, "100", [&] { return S.Msd == 17500; }},  // the bounds leave the moment alone
  };
  for (const auto& c : cases) {
    Type(c.edit, c.typed);
    EXPECT_TRUE(c.done()) << c.edit->objectName().toStdString();
    EXPECT_EQ(Band(), "") << c.edit->objectName().toStdString();
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// Between the keys of "48" the box holds 4: the band says so until the number is whole.
TEST_F(TypingTest, APartOfANumberShowsInTheBandUntilTheNumberIsComplete) {
  const struct {
    QLineEdit* edit;
    const char* partial;
    const char* named;
    const char* complete;
  } cases[] = {{form->Wysokosc, "4", "Wysoko\u015B\u0107", "48"},
               {form->E_cnom, "2x", "cnom", "25"},
               {form->Moment_Msd, "-", "Moment", "-120"}};
  for (const auto& c : cases) {
    Type(c.edit, c.partial);
    EXPECT_NE(Band().find(c.named), std::string::npos) << Band();
    EXPECT_TRUE(form->SheetsStale());
    Type(c.edit, c.complete);
    EXPECT_EQ(Band(), "") << c.complete;
    EXPECT_FALSE(form->SheetsStale());
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// A text set without typing counts on Enter, on leaving the box, and at the tick of the grid box.
TEST_F(TypingTest, EnterLeavingAndTheGridBoxRecalculate) {
  const struct {
    const char* height;
    std::function<void()> act;
  } cases[] = {
      {"60", [&] { QTest::keyClick(form->Wysokosc, Qt::Key_Return); }},
      {"70", [&] { form->Szerokosc->setFocus(); }},
      {"80", [&] { form->CB_Kratki->click(); }},
  };
  for (const auto& c : cases) {
    form->Wysokosc->setFocus();
    form->Wysokosc->setText(c.height);
    ASSERT_NE(S.h, QString(c.height).toFloat());
    c.act();
    EXPECT_EQ(S.h, QString(c.height).toFloat()) << c.height;
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// The checks' boxes too, with the third sheet on.
TEST_F(TypingTest, TheChecksBoxesRecalculate) {
  form->CB_Arkusz3->click();
  Type(form->E_VEd, "abc");
  EXPECT_NE(Band().find("abc"), std::string::npos) << Band();
  Type(form->E_VEd, "80");
  EXPECT_EQ(Band(), "");
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// Never the strength of another grade: the box for the user's strength starts empty, and the
// sheets wait for it.
TEST_F(TypingTest, AGradeOffTheTableAsksForItsStrength) {
  form->ComboNorma->setCurrentText(PnEn1992.listName);
  const struct {
    QComboBox* combo;
    QLineEdit* strength;
    QLabel* label;
    const char* grade;
    const char* refusal;
    const char* typed;
    std::function<bool()> used;
    const char* listed;
    const char* listedStrength;
  } cases[] = {
      {form->ComboBeton, form->E_wyt_bet, form->wyt_bet, "C32/40",
       "klasa C32/40 nie jest w tabeli PN-EN 1992-1-1 \u2013 podaj fcd", "22", [] { return S.fcd == 2.2f; },
       "C30/37", "21,43"},
      {form->ComboStal, form->E_Wyt_stal, form->Wyt_stal, "B600",
       "stal B600 nie jest w tabeli PN-EN 1992-1-1 \u2013 podaj fyd", "500", [] { return S.fyd == 50; }, "B500SP",
       "434,78"},
  };
  for (const auto& c : cases) {
    const float fcd = S.fcd, fyd = S.fyd;
    Type(c.combo->lineEdit(), c.grade);
    EXPECT_TRUE(c.strength->isVisible());
    EXPECT_FALSE(c.label->isVisible());
    EXPECT_EQ(c.strength->text(), "");
    EXPECT_EQ(Band().rfind(c.refusal, 0), 0u) << Band();
    EXPECT_EQ(S.fcd, fcd);
    EXPECT_EQ(S.fyd, fyd);
    Type(c.strength, c.typed);
    EXPECT_EQ(Band(), "");
    EXPECT_TRUE(c.used()) << c.grade;
    Type(c.combo->lineEdit(), c.listed);
    EXPECT_FALSE(c.strength->isVisible());
    EXPECT_EQ(c.label->text(), c.listedStrength);
    EXPECT_EQ(Band(), "");
  }
  EXPECT_TRUE(messages.empty()) << messages[0];
}

// A case file gives the strength of its grade off the table, and keeps it when saved again.
TEST_F(TypingTest, ACaseFileCarriesTheStrengthOfAGradeOffTheTable) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("c32.korvante").toStdString();
  std::ofstream(path) << R"({"format": "korvante-case", "version": 1, "inputs": {"norma": "PN-EN", )"
                      << R"("ComboBeton": "C32/40", "wyt_bet": "22.5"}})";
  form->OpenCaseFile(path);
  EXPECT_TRUE(form->E_wyt_bet->isVisible());
  EXPECT_EQ(form->E_wyt_bet->text(), "22,5");
  EXPECT_EQ(S.fcd, 2.25f);
  const std::string again = dir.filePath("znowu.korvante").toStdString();
  form->AskSaveFileName = [&] { return again; };
  form->ZapiszJakoClick();
  const CaseInputs saved = ReadCaseFile(again, DecimalSeparator);
  EXPECT_NE(std::find(saved.begin(), saved.end(), std::pair<std::string, std::string>("wyt_bet", "22,5")), saved.end());
  EXPECT_TRUE(messages.empty()) << messages[0];
}

}  // namespace
}  // namespace korvante
