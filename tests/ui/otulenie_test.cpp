// The cover dialog and "z tabeli ...": classes, typed values, the fall-back, kept contents.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "form_fixture.h"

namespace korvante {
namespace {

class OtulenieTest : public FormTest {
 protected:
  // Opens the dialog by "z tabeli ...", does `inside` while it is up, closes it by "Wprowadź";
  // the focus is on the button, as after a click of the mouse.
  void UseDialog(const std::function<void()>& inside) {
    form->Button3->setFocus();
    // The click returns only once the dialog has closed, so the work is queued on a zero timer
    // that runs while the dialog is up. Button12 ends the dialog and applies its values.
    QTimer::singleShot(0, otulenie.get(), [this, inside] {
      EXPECT_TRUE(otulenie->isVisible());
      inside();
      otulenie->Button12->click();
    });
    form->Button3->click();
  }

  QString Cnom() const { return form->E_cnom->text(); }
  QStringList MemoLines() const { return otulenie->Memo1->toPlainText().split('\n'); }
};

TEST_F(OtulenieTest, StartsHiddenWithTheStartValues) {
  EXPECT_FALSE(otulenie->isVisible());
  EXPECT_EQ(otulenie->E_cmin->text(), "10");
  EXPECT_EQ(otulenie->E_deltac->text(), "5");
  EXPECT_EQ(otulenie->Memo1->toPlainText(), "");
  EXPECT_EQ(otulenie->ClassButtons[0]->text(), "X0");
  EXPECT_EQ(otulenie->ClassButtons[10]->text(), "XS3");
}

// A class button fills cmin while Δc stays at 5, so button 1 gives 15 + 5 = 20.
TEST_F(OtulenieTest, AClassGivesCminPlusDeltaC) {
  const struct {
    int button;
    const char* cnom;
  } cases[] = {{1, "20"}, {5, "45"}, {0, "15"}};
  for (const auto& c : cases) {
    UseDialog([&] { otulenie->ClassButtons[c.button]->click(); });
    EXPECT_EQ(Cnom(), c.cnom) << c.button;
    EXPECT_FALSE(otulenie->isVisible());
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FocusWidget(), form->Button3);
}

TEST_F(OtulenieTest, TypedValuesAreTakenAsTheyAre) {
  const struct {
    const char* cmin;
    const char* deltac;
    const char* cnom;
  } cases[] = {{"30", "5", "35"}, {"25,5", "5", "20"}, {"", "5", "20"},
               {"2147483647", "5", "2147483652"}};
  for (const auto& c : cases) {
    UseDialog([&] {
      otulenie->ClassButtons[1]->click();
      otulenie->E_cmin->setText(c.cmin);
      otulenie->E_deltac->setText(c.deltac);
    });
    EXPECT_EQ(Cnom(), c.cnom) << c.cmin;
  }
}

TEST_F(OtulenieTest, ClosingByTheCloseBoxCountsTheSame) {
  QTimer::singleShot(0, otulenie.get(), [this] {
    otulenie->ClassButtons[5]->click();
    // Closing with the close box applies the chosen class just as Button12 does: class 5 gives 45.
    otulenie->close();
  });
  form->Button3->click();
  EXPECT_EQ(Cnom(), "45");
}

TEST_F(OtulenieTest, TheTextStaysBetweenOpenings) {
  UseDialog([&] { otulenie->ClassButtons[9]->click(); });
  QStringList seen;
  // `seen` is read during the second opening and compared after it closes, which shows the text
  // stays in the memo.
  UseDialog([&] { seen = MemoLines(); });
  EXPECT_EQ(seen, MemoLines());
  ASSERT_GE(seen.size(), 4);
  EXPECT_EQ(seen[0], "Rodzaj korozji : korozja wywołana chlorkami z wody morskiej ");
  EXPECT_EQ(seen[1], "");
  EXPECT_EQ(seen[2], "Opis środowiska : ");
  EXPECT_EQ(seen[3], "Stałe zanużenie");
  EXPECT_EQ(seen.back(), "Zalecana minimalna klasa betonu : B45");
  EXPECT_EQ(otulenie->E_cmin->text(), "40");
}

TEST_F(OtulenieTest, X0HasItsOwnFifteenLines) {
  // The class handler is called directly, without opening the dialog, and fills the memo all the
  // same.
  otulenie->ClassButtonClick(0);
  const QStringList lines = MemoLines();
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines[0], "Rodzaj korozji : Brak ryzyka korozji lub agresji środowiska.");
  EXPECT_EQ(lines[14], "Zalecana minimalna klasa betonu : B15");
}

TEST_F(OtulenieTest, ActivationBlanksThePagesWhereTheSheetsStand) {
  form->Button1->click();
  const auto insideTheFrames = [&] {
    int ink = 0;
    // Each sheet's area is shrunk by 2 pixels on every side, so the frame lines are not counted. A
    // sheet reaches down from its `y` by `SheetH`.
    for (int i = 0; i <= LastSheet; ++i)
      ink += InkPixels(SheetToScreenX(Sheets[i].x) + 2, SheetToScreenY(Sheets[i].y) + 2,
                       SheetToScreenX(Sheets[i].x + SheetW) - 2, SheetToScreenY(Sheets[i].y - SheetH) - 2);
    return ink;
  };
  EXPECT_GT(insideTheFrames(), 1000);
  otulenie->FormActivate();
  // After activation the second sheet stands at SheetW + 2, beside the first one.
  EXPECT_FLOAT_EQ(Sheets[1].x, float(SheetW + 2.0));
  // Only frames remain: the sheets' contents are painted over with white.
  EXPECT_EQ(insideTheFrames(), 0);
}

}  // namespace
}  // namespace korvante
