// What a PDF page shows, read back through pdftoppm and pdftotext: the colour of failed check
// lines and the page each sheet's drawing lands on.
#include <QImage>
#include <cstdio>

#include "materials/design_code.h"
#include "materials/grades.h"
#include "platform/PdfPrinter.h"
#include "tests/platform/render_support.h"

namespace korvante::testing {
namespace {

class PdfPixelsTest : public FileRenderTest {
 protected:
  void TearDown() override {
    ResetActiveCode();
    FileRenderTest::TearDown();
  }
  // The window under PN-EN with its start grades and both check boxes.
  void UseEnWithChecks() {
    ActiveCode = &PnEn1992;
    window->SetText(Control::ComboNorma, PnEn1992.listName);
    window->SetText(Control::ComboBeton, PnEn1992.startConcrete);
    window->SetText(Control::ComboStal, PnEn1992.startSteel);
    window->SetText(Control::ComboStalStrzemiona, PnEn1992.startStirrupSteel);
    window->SetText(Control::wyt_bet, *ConcreteStrengthText(PnEn1992.startConcrete));
    window->SetText(Control::Wyt_stal, *SteelStrengthText(PnEn1992.startSteel));
    window->SetText(Control::Wyt_StalStrzemiona, *SteelStrengthText(PnEn1992.startStirrupSteel));
    window->SetChecked(Control::CB_Arkusz3, true);
    window->SetChecked(Control::CB_Sgu, true);
  }
  std::string PrintPdf() {
    const std::string path = PathOf("arkusze.pdf");
    PdfPrinter pdf(path);
    Printer = &pdf;
    Recalculate(false, true);
    pdf.Finish();
    return path;
  }
  // One page at 40 dpi as pdftoppm draws it.
  QImage Page(const std::string& pdf, int page) {
    const std::string out = PathOf("strona"), n = std::to_string(page);
    const std::string command = "pdftoppm -r 40 -singlefile -png -f " + n + " -l " + n + " '" + pdf + "' '" + out + "'";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(out + ".png"));
  }
  static std::string PageText(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    FILE* pipe = popen(("pdftotext -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null").c_str(), "r");
    std::string text;
    char buf[4096];
    for (size_t got; pipe && (got = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, got);
    if (pipe) pclose(pipe);
    return text;
  }
  // Clearly red pixels in the rows from `fromHeight` (a share of the page's height) down.
  static int RedPixels(const QImage& image, double fromHeight) {
    int red = 0;
    for (int y = int(image.height() * fromHeight); y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        red += c.red() > 180 && c.green() < 100 && c.blue() < 100;
      }
    return red;
  }
  static int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
  }
};

// The working stands below the half of the page; above it the section's tension bars are red
// whatever the verdicts.
TEST_F(PdfPixelsTest, FailedCheckLinesAreRedInThePdf) {
  const struct {
    const char *VEd, *MEk, *MEqp;
    bool fails;
  } cases[] = {{"60", "36", "28", false}, {"900", "160", "150", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.VEd);
    UseEnWithChecks();
    window->SetText(Control::E_VEd, c.VEd);
    window->SetText(Control::E_MEk, c.MEk);
    window->SetText(Control::E_MEqp, c.MEqp);
    const std::string pdf = PrintPdf();
    ASSERT_EQ(PdfPages(pdf), 4);
    for (int page : {3, 4}) {
      const QImage image = Page(pdf, page);
      ASSERT_FALSE(image.isNull()) << "pdftoppm";
      EXPECT_EQ(RedPixels(image, 0.5) > 20, c.fails) << "page " << page << ": " << RedPixels(image, 0.5);
    }
    // The verdict is text in the PDF, with its sign.
    const std::string shear = PageText(pdf, 3);
    EXPECT_NE(shear.find(c.fails ? "VEd = 900,00 > VRd,max" : "VEd = 60,00 ≤ VRd,max"), std::string::npos) << shear;
  }
}

// Each page's text is its own sheet's: its title and working, none of another sheet's.
TEST_F(PdfPixelsTest, EachPageHoldsOnlyItsOwnSheet) {
  UseEnWithChecks();
  const std::string pdf = PrintPdf();
  const char* const own[][2] = {{"METODA UPROSZCZONA wg PN-EN 1992-1-1", "METODA UPROSZCZONA"},
                                {"METODA OGÓLNA wg PN-EN 1992-1-1", "METODA OGÓLNA"},
                                {"ŚCINANIE wg PN-EN 1992-1-1", "VRd,c = "},
                                {"SGU wg PN-EN 1992-1-1", "Mcr = "}};
  ASSERT_EQ(PdfPages(pdf), 4);
  for (int page = 1; page <= 4; ++page) {
    const std::string text = PageText(pdf, page);
    for (int sheet = 1; sheet <= 4; ++sheet)
      for (const char* mark : own[sheet - 1])
        EXPECT_EQ(text.find(mark) != std::string::npos, page == sheet) << "page " << page << ": " << mark;
  }
}

// The title block is text on every page, so that a search of the PDF finds the project and the sheet.
TEST_F(PdfPixelsTest, TitleBlockIsTextOnEveryPage) {
  UseEnWithChecks();
  SetTitleBlock({"Hala magazynowa Łódź", "Belka B-1 żelbetowa", "inż. Jan Świątek",
                 "15.12.2026"});
  const std::string pdf = PrintPdf();
  ResetTitleBlock();
  ASSERT_EQ(PdfPages(pdf), 4);
  for (int page = 1; page <= 4; ++page) {
    const std::string text = PageText(pdf, page);
    for (const std::string& field : std::vector<std::string>{"Projekt: Hala magazynowa Łódź", "Element: Belka B-1 żelbetowa",
                                    "Projektant: inż. Jan Świątek", "Data: 15.12.2026",
                                    "Arkusz " + std::to_string(page) + "/4"})
      EXPECT_NE(text.find(field), std::string::npos) << "page " << page << ": " << field << "\n" << text;
  }
}

// Lines are gathered until something else is drawn: those of a page's end must land on that page.
TEST_F(PdfPixelsTest, LinesDrawnLastStayOnTheirPage) {
  const std::string path = PathOf("linie.pdf");
  PdfPrinter pdf(path);
  pdf.BeginDoc();
  Canvas& c = pdf.Surface();
  c.SetPenColour(kBlack);
  c.SetPenWidth(20);
  c.MoveTo(300, 300);
  c.LineTo(2000, 3000);
  pdf.EndDoc();
  pdf.BeginDoc();
  pdf.EndDoc();
  pdf.Finish();
  ASSERT_EQ(PdfPages(path), 2);
  EXPECT_GT(DarkPixels(Page(path, 1)), 50);
  EXPECT_EQ(DarkPixels(Page(path, 2)), 0);
}

}  // namespace
}  // namespace korvante::testing
