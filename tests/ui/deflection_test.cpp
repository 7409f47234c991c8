// The deflection's inputs in the window: the box and its sheet (PN-EN only), the scheme choosing the
// cantilever's coefficient, a listed coefficient counting by its number, the helper "z warunków …"
// and case files.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "form_fixture.h"
#include "ui/Warunki.h"

namespace korvante {
namespace {

class DeflectionTest : public FormTest {
 protected:
  QTemporaryDir dir;
};

TEST_F(DeflectionTest, TheBoxAddsItsSheetUnderPnEnOnly) {
  QWidget* deflection[] = {form->CB_Ugiecie, form->E_Leff, form->ComboSchemat, form->ComboAlfaK,
                           form->E_EpsCs,    form->ComboGranica, form->CB_Scianki};
  for (QWidget* w : deflection) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(w->toolTip().contains("tylko wg PN-EN 1992-1-1")) << w->objectName().toStdString();
  }
  EXPECT_FALSE(form->B_Warunki->isEnabled());
  UsePnEn();
  for (QWidget* w : deflection) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(form->B_Warunki->isEnabled());
  form->CB_Ugiecie->click();
  EXPECT_EQ(LastSheet, 2);
  form->CB_Sgu->click();
  EXPECT_EQ(LastSheet, 3);
  form->ComboNorma->setCurrentText("PN-B-03264");
  form->Wszystko1->trigger();
  EXPECT_EQ(LastSheet, 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DeflectionTest, ACantileverTakesItsCoefficientAndAListedOneCountsByItsNumber) {
  UsePnEn();
  form->CB_Ugiecie->click();
  form->ComboSchemat->setCurrentText("wspornik");
  EXPECT_EQ(form->ComboAlfaK->currentText(), "0,250 – wspornik, obciążenie równomierne");
  EXPECT_EQ(form->Text(Control::ComboAlfaK), "0,250");
  ViewCenterX = Sheets[2].x + SheetW / 2;
  ViewCenterY = -SheetH / 2;
  ViewZoom = 25;
  form->Button1->click();
  const QImage before = Preview();
  form->ComboAlfaK->setCurrentIndex(3);
  EXPECT_EQ(form->Text(Control::ComboAlfaK), "0,333");
  EXPECT_NE(Preview(), before);
  EXPECT_TRUE(form->ErrorBand->isHidden());
  // Another scheme keeps the chosen coefficient.
  form->ComboSchemat->setCurrentText("skrajne");
  EXPECT_EQ(form->Text(Control::ComboAlfaK), "0,333");
  EXPECT_TRUE(messages.empty());
}

// C30/37, RH 50 %, h0 150 mm, t0 28 days, class N: phi 2,47 and eps_cs 0,496 per mille.
TEST_F(DeflectionTest, TheHelperWritesPhiAndShrinkageOrLeavesThem) {
  UsePnEn();
  TWarunki* dialog = form->Warunki;
  QTimer::singleShot(0, dialog, [dialog] {
    // The section's own 2 b h / (b + h) = 133 mm is shown; the engineer may type another.
    EXPECT_EQ(dialog->E_h0->text(), "133");
    dialog->E_h0->setText("150");
    dialog->Wprowadz->click();
  });
  form->B_Warunki->click();
  EXPECT_EQ(form->E_Phi->text(), "2,47");
  EXPECT_EQ(form->E_EpsCs->text(), "0,496");
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->E_RH->setText("80");
    dialog->Anuluj->click();
  });
  form->B_Warunki->click();
  EXPECT_EQ(form->E_Phi->text(), "2,47");
  EXPECT_EQ(dialog->E_RH->text(), "50");
  // A humidity out of its range is named in red and cannot be entered.
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->E_RH->setText("120");
    EXPECT_FALSE(dialog->Wprowadz->isEnabled());
    EXPECT_TRUE(dialog->Memo->toPlainText().startsWith("RH [%]")) << dialog->Memo->toPlainText().toStdString();
    dialog->Anuluj->click();
  });
  form->B_Warunki->click();
  EXPECT_TRUE(messages.empty());
}

TEST_F(DeflectionTest, ACaseFileKeepsTheBoxAndTheInputs) {
  ASSERT_TRUE(dir.isValid());
  UsePnEn();
  form->CB_Ugiecie->click();
  form->E_Leff->setText("7,5");
  form->ComboSchemat->setCurrentText("skrajne");
  form->ComboGranica->setCurrentText("500");
  form->CB_Scianki->click();
  form->E_EpsCs->setText("0,35");
  const std::string path = dir.filePath("ugiecie.korvante").toStdString();
  form->AskSaveFileName = [&] { return path; };
  form->ZapiszJakoClick();
  form->NowyClick();
  EXPECT_FALSE(form->CB_Ugiecie->isChecked());
  EXPECT_TRUE(form->CB_Scianki->isChecked());
  EXPECT_EQ(form->E_Leff->text(), "6,0");
  form->OpenCaseFile(path);
  EXPECT_TRUE(form->CB_Ugiecie->isChecked());
  EXPECT_FALSE(form->CB_Scianki->isChecked());
  EXPECT_EQ(form->E_Leff->text(), "7,5");
  EXPECT_EQ(form->Text(Control::ComboSchemat), "skrajne");
  EXPECT_EQ(form->Text(Control::ComboGranica), "500");
  EXPECT_EQ(form->E_EpsCs->text(), "0,35");
  EXPECT_EQ(LastSheet, 2);
  EXPECT_FALSE(form->Modified());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace korvante
