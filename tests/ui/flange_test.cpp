// "z rozpiętości …" beside beff: a T under PN-EN only; the helper's beff goes into the window and
// the sheets are recalculated with it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "form_fixture.h"
#include "ui/Polka.h"

namespace korvante {
namespace {

using FlangeTest = FormTest;

TEST_F(FlangeTest, TheHelperOpensForATUnderPnEnOnly) {
  EXPECT_FALSE(form->B_Polka->isEnabled());
  form->ComboPrzekroj->setCurrentText("teowy");
  EXPECT_FALSE(form->B_Polka->isEnabled());
  UsePnEn();
  EXPECT_TRUE(form->B_Polka->isEnabled());
  form->ComboPrzekroj->setCurrentText("prostok\u0105tny");
  EXPECT_FALSE(form->B_Polka->isEnabled());
  EXPECT_TRUE(messages.empty());
}

// An interior span of 6 m: l0 = 420 cm, each side min(20 + 42, 84, 100) = 62 cm, beff = 144 cm.
TEST_F(FlangeTest, TheHelperWritesBeffAndTheSheetsFollowOrItLeavesIt) {
  UsePnEn();
  form->ComboPrzekroj->setCurrentText("teowy");
  ASSERT_TRUE(form->ErrorBand->isHidden());
  ASSERT_FLOAT_EQ(S.beff, 60);
  const QImage before = Preview();
  TPolka* dialog = form->Polka;
  QTimer::singleShot(0, dialog, [dialog] {
    EXPECT_EQ(dialog->E_bw->text(), "20");
    EXPECT_FALSE(dialog->Wprowadz->isEnabled());  // b1 and b2 not yet given
    dialog->ComboPrzeslo->setCurrentIndex(2);
    dialog->E_l->setText("6");
    dialog->E_b1->setText("100");
    dialog->E_b2->setText("100");
    const QString memo = dialog->Memo->toPlainText();
    EXPECT_TRUE(memo.contains("l0 = 0,70\u00B7l2 = 0,70\u00B7600 = 420,0 cm")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("2/3 do 1,5")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("= min(62,0; 84,0; 100,0) = 62,0 cm")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("= 62,0 + 62,0 + 20,0 = 144,0 cm")) << memo.toStdString();
    dialog->Wprowadz->click();
  });
  form->B_Polka->click();
  EXPECT_EQ(form->E_beff->text(), "144");
  EXPECT_FLOAT_EQ(S.beff, 144);
  EXPECT_NE(Preview(), before);
  EXPECT_TRUE(form->ErrorBand->isHidden());
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->E_b1->setText("0");
    dialog->Anuluj->click();
  });
  form->B_Polka->click();
  EXPECT_EQ(form->E_beff->text(), "144");
  EXPECT_EQ(dialog->E_b1->text(), "100");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace korvante
