// The group of the checks in the window: the box and the third sheet, the inputs recalculating,
// the serviceability inputs under PN-B, the cover dialog's exposure class and case files.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "form_fixture.h"
#include "ui/OtulenieEn.h"

namespace korvante {
namespace {

class ChecksTest : public FormTest {
 protected:
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

  QTemporaryDir dir;
};

TEST_F(ChecksTest, TheBoxAddsTheThirdSheetAndTheViewFitsAllSheets) {
  form->Wszystko1->trigger();
  const double twoSheetsZoom = ViewZoom;
  form->CB_Arkusz3->click();
  EXPECT_EQ(LastSheet, 2);
  EXPECT_DOUBLE_EQ(ViewCenterX, 33.0);
  EXPECT_GT(ViewZoom, twoSheetsZoom);
  const int y0 = SheetToScreenY(0), y1 = SheetToScreenY(-SheetH);
  EXPECT_GT(InkPixels(SheetToScreenX(Sheets[2].x) + 2, y0 + 2, SheetToScreenX(Sheets[2].x + SheetW) - 2, y1 - 2), 500);
  form->CB_Arkusz3->click();
  EXPECT_EQ(LastSheet, 1);
  EXPECT_DOUBLE_EQ(ViewCenterX, 21.25);
  EXPECT_FLOAT_EQ(float(ViewZoom), float(twoSheetsZoom));
}

// Shear, then SGU, each its own sheet after the two of bending; the view fits all of them.
TEST_F(ChecksTest, EachBoxAddsItsOwnSheet) {
  UsePnEn();
  form->CB_Sgu->click();
  EXPECT_EQ(LastSheet, 2);
  form->CB_Arkusz3->click();
  EXPECT_EQ(LastSheet, 3);
  EXPECT_DOUBLE_EQ(ViewCenterX, (42.5 + 2 * 23.5) / 2);
  // Under PN-B the SGU box asks for nothing.
  form->ComboNorma->setCurrentText("PN-B-03264");
  form->Wszystko1->trigger();
  EXPECT_EQ(LastSheet, 2);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChecksTest, EachInputOfTheGroupChangesItsSheet) {
  UsePnEn();
  form->CB_Arkusz3->click();
  form->CB_Sgu->click();
  struct Change { QWidget* widget; const char* text; int sheet; };
  const Change changes[] = {{form->E_VEd, "120", 2}, {form->ComboRamiona, "4", 2}, {form->E_CtgThetaMax, "1,5", 2},
                            {form->E_MEk, "60", 3},  {form->E_MEqp, "50", 3},     {form->E_Phi, "3,0", 3},
                            {form->ComboEkspozycja, "XD1", 3}};
  for (const Change& c : changes) {
    // Near enough to the sheet that its working is text, not grey bars.
    ViewCenterX = Sheets[c.sheet].x + SheetW / 2;
    ViewCenterY = -SheetH / 2;
    ViewZoom = 25;
    form->Button1->click();
    const QImage before = Preview();
    if (auto* edit = qobject_cast<QLineEdit*>(c.widget)) {
      edit->setText(c.text);
      form->Button1->click();  // an edit box counts at "Oblicz", as the others do
    } else {
      qobject_cast<QComboBox*>(c.widget)->setCurrentText(c.text);  // a list counts at once
    }
    EXPECT_NE(Preview(), before) << c.widget->objectName().toStdString();
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChecksTest, PnBDisablesTheServiceabilityInputsAndSaysWhy) {
  QWidget* service[] = {form->CB_Sgu, form->E_MEk, form->E_MEqp, form->E_Phi, form->ComboEkspozycja};
  for (QWidget* w : service) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(w->toolTip().contains("tylko wg PN-EN 1992-1-1")) << w->objectName().toStdString();
  }
  EXPECT_TRUE(form->E_VEd->isEnabled());
  EXPECT_TRUE(form->ComboRamiona->isEnabled());
  UsePnEn();
  for (QWidget* w : service) {
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(w->toolTip().contains("tylko wg PN-EN 1992-1-1"));
  }
}

TEST_F(ChecksTest, TheCoverDialogSetsTheExposureClassOfTheCrackCheck) {
  UsePnEn();
  QTimer::singleShot(0, form->OtulenieEn, [this] {
    form->OtulenieEn->ComboKlasa->setCurrentIndex(form->OtulenieEn->ComboKlasa->findData("XD2"));
    form->OtulenieEn->Wprowadz->click();
  });
  form->Button3->click();
  EXPECT_EQ(form->ComboEkspozycja->currentText(), "XD2");
  // Cancelled, the dialog leaves the class as it was.
  QTimer::singleShot(0, form->OtulenieEn, [this] {
    form->OtulenieEn->ComboKlasa->setCurrentIndex(form->OtulenieEn->ComboKlasa->findData("XS3"));
    form->OtulenieEn->Anuluj->click();
  });
  form->Button3->click();
  EXPECT_EQ(form->ComboEkspozycja->currentText(), "XD2");
}

TEST_F(ChecksTest, ACaseFileKeepsTheBoxAndTheInputs) {
  ASSERT_TRUE(dir.isValid());
  UsePnEn();
  form->CB_Arkusz3->click();
  form->E_VEd->setText("75,5");
  form->ComboRamiona->setCurrentText("4");
  form->E_MEqp->setText("20");
  form->ComboEkspozycja->setCurrentText("XC3");
  const std::string path = Path("belka.korvante");
  form->AskSaveFileName = [&] { return path; };
  form->ZapiszJakoClick();
  form->NowyClick();
  EXPECT_FALSE(form->CB_Arkusz3->isChecked());
  EXPECT_EQ(form->E_VEd->text(), "60");
  form->OpenCaseFile(path);
  EXPECT_TRUE(form->CB_Arkusz3->isChecked());
  EXPECT_FALSE(form->CB_Sgu->isChecked());
  EXPECT_EQ(form->E_VEd->text(), "75,5");
  EXPECT_EQ(form->ComboRamiona->currentText(), "4");
  EXPECT_EQ(form->E_MEqp->text(), "20");
  EXPECT_EQ(form->ComboEkspozycja->currentText(), "XC3");
  EXPECT_EQ(LastSheet, 2);
  EXPECT_FALSE(form->Modified());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChecksTest, AnOlderCaseFileOpensWithTheStartValuesOfTheChecks) {
  ASSERT_TRUE(dir.isValid());
  form->CB_Arkusz3->click();
  form->E_VEd->setText("99");
  form->E_Phi->setText("4");
  const std::string path = Path("stary.korvante");
  std::ofstream(path) << R"({"format": "korvante-case", "version": 1, "inputs": {"Wysokosc": "50"}})";
  form->OpenCaseFile(path);
  EXPECT_EQ(form->Wysokosc->text(), "50");
  EXPECT_FALSE(form->CB_Arkusz3->isChecked());
  EXPECT_EQ(form->E_VEd->text(), "60");
  EXPECT_EQ(form->E_Phi->text(), "2,0");
  EXPECT_EQ(LastSheet, 1);
}

// A file from the time of the one box holds scinanie alone: it opens with both sheets, as it was saved.
TEST_F(ChecksTest, ACaseFileOfTheOneBoxOpensWithBothSheets) {
  ASSERT_TRUE(dir.isValid());
  const std::string path = Path("jedno_pole.korvante");
  std::ofstream(path) << R"({"format": "korvante-case", "version": 1, "inputs": {"norma": "PN-EN", "scinanie": "1"}})";
  form->OpenCaseFile(path);
  EXPECT_TRUE(form->CB_Arkusz3->isChecked());
  EXPECT_TRUE(form->CB_Sgu->isChecked());
  EXPECT_EQ(LastSheet, 3);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace korvante
