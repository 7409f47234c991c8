// The window at start, the preview bitmap, printing and the PDF file.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "ui/Podglad.h"

namespace korvante {
namespace {

using WindowTest = FormTest;

// The panel is 328 pixels wide, and the preview width is checked as 1280 less those 328 pixels.
TEST_F(WindowTest, OpensMaximisedWithItsCaptionAndProgramLine) {
  EXPECT_EQ(form->windowTitle(), "Bez nazwy – KORVANTE");
  EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(form->StatusPanel1->text().startsWith("KORVANTE " KORVANTE_VERSION));
  EXPECT_EQ(form->StatusPanel0->width(), 150);
  EXPECT_EQ(form->Panel1->width(), 328);
  EXPECT_EQ(form->PreviewWidth(), 1280 - 328);
}

// Only the rows above 120 may hold ink before the first recalculation. The centre pixel is
// compared with alpha masked off by & 0xFFFFFF.
TEST_F(WindowTest, BeforeAnyRecalculationThePreviewIsGreyWithTheTitleBlock) {
  const QImage& image = form->BuforImage();
  EXPECT_GT(InkPixels(20, 10, 400, 110), 200);  // five lines of text
  EXPECT_EQ(InkPixels(0, 120, form->PreviewWidth(), form->PreviewHeight()), 0);
  EXPECT_EQ(image.pixel(form->PreviewWidth() / 2, form->PreviewHeight() / 2) & 0xFFFFFF,
            0xDCDCDCu);
}

// Sheet y runs negative downward, from 0 to -SheetH. The 2-pixel inset counts only the inside of
// each sheet. ScreenHalfW must follow the preview width after drawing.
TEST_F(WindowTest, ObliczDrawsBothSheets) {
  form->Button1->click();
  const int x0 = SheetToScreenX(0), x1 = SheetToScreenX(SheetW);
  const int y0 = SheetToScreenY(0), y1 = SheetToScreenY(-SheetH);
  EXPECT_GT(InkPixels(x0 + 2, y0 + 2, x1 - 2, y1 - 2), 1000);
  const int gx = SheetToScreenX(Sheets[1].x);
  EXPECT_GT(InkPixels(gx + 2, y0 + 2, SheetToScreenX(Sheets[1].x + SheetW) - 2, y1 - 2), 1000);
  EXPECT_DOUBLE_EQ(ScreenHalfW, form->PreviewWidth() * 0.5);
}

// A repaint must neither redraw the buffer nor touch the zoom. What the widget shows equals the
// buffer cropped to the preview size.
TEST_F(WindowTest, RepaintOnlyCopiesTheBitmap) {
  form->Button1->click();
  const double zoom = ViewZoom;
  const QImage before = form->BuforImage().copy();
  form->PodgladBox->repaint();
  EXPECT_EQ(form->BuforImage(), before);
  EXPECT_EQ(ViewZoom, zoom);
  const QImage shown = form->PodgladBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, before.copy(0, 0, form->PreviewWidth(), form->PreviewHeight()));
}

// rfind(text, 0) == 0 checks that the message starts with the text. The preview is redrawn after
// the message, and focus stays on the button.
TEST_F(WindowTest, PrintWithoutAPrinterSaysSoAndRedrawsThePreview) {
  form->Druk->setFocus();
  form->Druk->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Brak drukarki", 0), 0u) << messages[0];
  const int x0 = SheetToScreenX(0), x1 = SheetToScreenX(SheetW);
  EXPECT_GT(InkPixels(x0 + 2, SheetToScreenY(0) + 2, x1 - 2, SheetToScreenY(-SheetH) - 2), 1000);
  EXPECT_EQ(FocusWidget(), form->Druk);
}

// The listing must hold only the PDF, so nothing else is left in the directory. The page count is
// read from the output of the pdfinfo tool.
TEST_F(WindowTest, PdfWritesBothSheetsIntoOneFileOfTwoPages) {
  QTemporaryDir dir;
  const QString path = dir.filePath("przekroj.pdf");
  form->AskPdfFileName = [&] { return path.toStdString(); };
  form->PDF->click();
  ASSERT_TRUE(messages.empty()) << messages[0];
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"przekroj.pdf"});
  QProcess info;
  info.start("pdfinfo", {path});
  ASSERT_TRUE(info.waitForFinished(30000));
  EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
  EXPECT_GT(InkPixels(0, 0, form->PreviewWidth(), form->PreviewHeight()), 1000);
}

// The subdirectory does not exist, so the file cannot be made. Exactly one message follows, no
// file or directory is created, and the preview is still drawn.
TEST_F(WindowTest, APdfThatCannotBeWrittenLeavesNoFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("brak/przekroj.pdf");
  form->AskPdfFileName = [&] { return path.toStdString(); };
  form->PDF->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_GT(InkPixels(0, 0, form->PreviewWidth(), form->PreviewHeight()), 1000);
}

// Each case expects the print failure first, then the redraw failure that quotes the bad height. A
// PDF whose path works reports only the height, once.
TEST_F(WindowTest, AFailedPrintIsReportedBeforeTheFailedRedrawAfterIt) {
  QTemporaryDir dir;
  const struct {
    QPushButton* button;
    const char* pdfName;
    std::vector<std::string> parts;  // a part of each message, in order
  } cases[] = {
      {form->Druk, nullptr, {"Brak drukarki", "„4x”"}},
      {form->PDF, "brak/przekroj.pdf", {"Nie można utworzyć pliku PDF", "„4x”"}},
      {form->PDF, "przekroj.pdf", {"„4x”"}},  // one fault, said once
  };
  // Set without typing, so the height counts only when the print's redraw recalculates.
  form->Wysokosc->setText("4x");
  for (const auto& c : cases) {
    messages.clear();
    // Druk asks for no file name, so its path stays empty.
    const std::string path = c.pdfName ? dir.filePath(c.pdfName).toStdString() : "";
    form->AskPdfFileName = [&] { return path; };
    c.button->click();
    ASSERT_EQ(messages.size(), c.parts.size()) << c.button->text().toStdString();
    for (size_t i = 0; i < messages.size(); ++i) {
      EXPECT_NE(messages[i].find(c.parts[i]), std::string::npos) << messages[i];
    }
  }
  // Even the case with a writable path leaves the directory empty.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// An empty name stands for a cancelled dialog: no message appears and nothing is drawn below row
// 120.
TEST_F(WindowTest, ACancelledPdfDialogDoesNothing) {
  form->AskPdfFileName = [] { return std::string(); };
  form->PDF->click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(InkPixels(0, 120, form->PreviewWidth(), form->PreviewHeight()), 0);
}

// Under a locale with a decimal point every start text and every result follows it.
class PointLocaleTest : public FormTest {
 protected:
  // Set in the constructor, which GoogleTest runs before SetUp.
  PointLocaleTest() { separator = '.'; }
};

TEST_F(PointLocaleTest, TheProgramWorksWithADecimalPoint) {
  EXPECT_EQ(form->wyt_bet->text(), "20.0");
  EXPECT_EQ(form->L_PolePowierzchni->text(), "6.28");
  form->SB_Msd->setValue(37);
  EXPECT_EQ(form->Moment_Msd->text(), "142.5");
  form->RB_ObliczNosnosc->click();
  form->SB_Rozciagane->setValue(8);
  EXPECT_EQ(form->L_PolePowierzchni->text(), "25.13");
  EXPECT_TRUE(messages.empty()) << messages[0];
}

}  // namespace
}  // namespace korvante
