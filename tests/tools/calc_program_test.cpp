// The built korvante-calc as a user runs it: the sheet files through Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/run_command.h"

namespace korvante {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, runs the built tool there as a shell command with
// standard input from in.txt and standard error in err.txt, and deletes the whole folder in
// TearDown.
class CalcProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX of the pattern in place, so the same string then
    // holds the created folder's name; a null return stops the setup before dir_ is set.
    std::string pattern = (fs::temp_directory_path() / "korvante-calc-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // No display and no platform chosen: the tool picks the offscreen platform itself.
  CommandRun Calc(const std::string& args, const std::string& input = "") {
    // The input file is rewritten before every run, even when it is empty, so one test's runs
    // never see each other's input.
    std::ofstream(dir_ / "in.txt") << input;
    // Running from the temp folder makes relative output names like start.png land there. Only the
    // folder and the binary are quoted, so callers quote their own items that hold spaces.
    return RunCommand("cd '" + dir_.string() + "' && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" +
                      KORVANTE_CALC + "' " + args + " < in.txt 2> err.txt");
  }
  // err.txt is overwritten by each Calc, so this returns only the last run's standard error.
  std::string Err() { return ReadWholeFile(dir_ / "err.txt"); }

  fs::path dir_;
};

TEST_F(CalcProgramTest, PngAndPdfOfTheStartInputs) {
  const CommandRun r = Calc("--png start.png --pdf start.pdf");
  ASSERT_EQ(r.status, 0) << Err();
  EXPECT_EQ(Err(), "");
  // rfind at position 0 checks that the JSON output starts with this prefix.
  EXPECT_EQ(r.out.rfind("{\"simplified\": {\"X0\": 5, ", 0), 0u);

  const QImage image(QString::fromStdString((dir_ / "start.png").string()));
  // The PNG sheet must come out at exactly 1920 by 1080 pixels.
  ASSERT_EQ(image.size(), QSize(1920, 1080));
  int red = 0, dark = 0;
  // Only every second pixel in each direction is sampled, so the counts and the thresholds below
  // are about a quarter of the full-image figures.
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      // Only pure red matches; the comparison adds 0 or 1 to the count.
      red += c == QColor(255, 0, 0);
      dark += c.lightness() < 80;
    }
  }
  EXPECT_GT(red, 100);  // the tension bars and the steel forces
  EXPECT_GT(dark, 2000);

  const CommandRun info = RunCommand("pdfinfo '" + (dir_ / "start.pdf").string() + "'");
  const size_t pages = info.out.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info.out;
  // pdfinfo prints "Pages:" followed by spaces and the count; atoi starts 6 characters on, skips
  // the spaces and reads the number, which must be 2.
  EXPECT_EQ(std::atoi(info.out.c_str() + pages + 6), 2) << info.out;
}

TEST_F(CalcProgramTest, PnEnSheetsInThePdf) {
  const CommandRun r = Calc("norma=PN-EN Moment_Msd=250 --pdf en.pdf");
  ASSERT_EQ(r.status, 0) << Err();
  // The -layout option keeps each printed line together, so phrases like the strength line are
  // found whole.
  const CommandRun text = RunCommand("pdftotext -layout '" + (dir_ / "en.pdf").string() + "' -");
  for (const char* expected : {"METODA UPROSZCZONA wg PN-EN 1992-1-1", "METODA OGÓLNA wg PN-EN 1992-1-1",
                               "BETON C30/37; STAL B500SP", "fcd =21.43[MPa]; fyd =434.78[MPa]",
                               "Sprawdzenie zbrojenia", "As,min = 1.04 cm2 – spełniony"})
    EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;
}

// A design that falls short says so on its printed first page, as text; a sound one does not.
TEST_F(CalcProgramTest, TheShortfallWarningIsOnThePdfsFirstPage) {
  // warns tells whether the first page must carry the shortfall text; the third case is a larger
  // section that carries 250 kNm.
  const struct {
    const char* args;
    bool warns;
  } cases[] = {{"norma=PN-EN Moment_Msd=310", true}, {"Moment_Msd=300", true},
               {"Wysokosc=50 Szerokosc=30 Moment_Msd=250", false}};
  for (const auto& c : cases) {
    const CommandRun r = Calc(std::string(c.args) + " --pdf short.pdf");
    ASSERT_EQ(r.status, 0) << Err();
    const std::string pdf = (dir_ / "short.pdf").string();
    // Each page is extracted on its own, so the warning must be on page 1 and never on page 2.
    const CommandRun first = RunCommand("pdftotext -f 1 -l 1 '" + pdf + "' -");
    const CommandRun second = RunCommand("pdftotext -f 2 -l 2 '" + pdf + "' -");
    EXPECT_EQ(first.out.find("Zbyt ma\u0142e no\u015Bno\u015Bci") != std::string::npos, c.warns) << c.args;
    EXPECT_EQ(second.out.find("Zbyt ma\u0142e no\u015Bno\u015Bci"), std::string::npos) << c.args;
  }
}

// The title block's texts given to the tool stand on every page of its PDF.
TEST_F(CalcProgramTest, TheTitleBlockIsOnEveryPage) {
  // Items with spaces are single-quoted for the shell; scinanie=1 makes a third sheet, which is
  // why every page must read "Arkusz n/3".
  const CommandRun r = Calc("'projekt=Hala magazynowa' 'element=Belka B-1' 'projektant=inż. Jan Nowak' "
                            "data=15.12.2026 scinanie=1 --pdf tytul.pdf");
  ASSERT_EQ(r.status, 0) << Err();
  // Each of the three pages must carry all four title fields and its own sheet number.
  for (int page = 1; page <= 3; ++page) {
    const std::string n = std::to_string(page);
    const CommandRun text = RunCommand("pdftotext -f " + n + " -l " + n + " '" + (dir_ / "tytul.pdf").string() + "' -");
    for (const std::string& field : std::vector<std::string>{"Projekt: Hala magazynowa", "Element: Belka B-1",
                                                             "Projektant: inż. Jan Nowak", "Data: 15.12.2026",
                                                             "Arkusz " + n + "/3"})
      EXPECT_NE(text.out.find(field), std::string::npos) << field << "\n" << text.out;
  }
}

TEST_F(CalcProgramTest, BatchFilesAreNumberedByLine) {
  const CommandRun r = Calc("--batch --png 'arkusz {n}.png'", "Moment_Msd=250\n\nWysokosc=x\nzadanie=nosnosc E_IloscPretow=8\n");
  EXPECT_EQ(r.status, 1) << Err();
  EXPECT_TRUE(fs::exists(dir_ / "arkusz 1.png"));
  EXPECT_FALSE(fs::exists(dir_ / "arkusz 3.png"));
  EXPECT_TRUE(fs::exists(dir_ / "arkusz 4.png"));
}

// One report of a batch: each case's two pages in order, every page headed with its case's line.
TEST_F(CalcProgramTest, ABatchIntoOnePdfIsAReportOfEveryCase) {
  const CommandRun r = Calc("--batch --pdf raport.pdf", "Moment_Msd=100\nWysokosc=x\nMoment_Msd=250\n");
  EXPECT_EQ(r.status, 1) << Err();
  const std::string pdf = (dir_ / "raport.pdf").string();
  const CommandRun info = RunCommand("pdfinfo '" + pdf + "'");
  ASSERT_NE(info.out.find("Pages:"), std::string::npos) << info.out;
  EXPECT_EQ(std::atoi(info.out.c_str() + info.out.find("Pages:") + 6), 4) << info.out;
  const char* const heads[] = {"Przypadek 1", "Przypadek 1", "Przypadek 3", "Przypadek 3"};
  for (int page = 1; page <= 4; ++page) {
    const std::string n = std::to_string(page);
    const CommandRun text = RunCommand("pdftotext -f " + n + " -l " + n + " '" + pdf + "' -");
    EXPECT_NE(text.out.find(heads[page - 1]), std::string::npos) << page << "\n" << text.out;
  }
}

// A section too large for its sheet at 1:5 is drawn smaller, says so on both pages and keeps every
// mark 5 mm inside the paper; the JSON keeps the scale the user gave.
TEST_F(CalcProgramTest, ALargeSectionIsDrawnAtAScaleThatKeepsItsSheetOnThePaper) {
  // note is the scale remark that both pages must show for each oversized section, including one
  // with a negative moment.
  const struct {
    const char *args, *note;
  } cases[] = {
      {"norma=PN-EN Wysokosc=60 Szerokosc=25 Moment_Msd=180", "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
      {"Wysokosc=60 Szerokosc=25 Moment_Msd=-180", "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
      {"Wysokosc=20 Szerokosc=100 Moment_Msd=40", "skala 1:20 (1:5 nie mie\u015Bci si\u0119)"},
      {"Wysokosc=200 Szerokosc=200 Moment_Msd=3000", "skala 1:50 (1:5 nie mie\u015Bci si\u0119)"},
  };
  for (const auto& c : cases) {
    const CommandRun r = Calc(std::string(c.args) + " --pdf duzy.pdf");
    ASSERT_EQ(r.status, 0) << c.args << Err();
    // The JSON always reports the requested scale 1:5 as the float 0.2, whatever scale the sheet
    // was drawn at.
    EXPECT_NE(r.out.find("\"Skala\": 0.200000003"), std::string::npos) << c.args;
    const std::string pdf = (dir_ / "duzy.pdf").string();
    for (const char* page : {"1", "2"}) {
      const CommandRun text = RunCommand(std::string("pdftotext -f ") + page + " -l " + page + " '" + pdf + "' -");
      EXPECT_NE(text.out.find(c.note), std::string::npos) << c.args << " page " << page;
      // -singlefile writes strona.png with no page suffix, so each page's image replaces the last
      // one.
      ASSERT_EQ(RunCommand(std::string("pdftoppm -r 100 -png -f ") + page + " -l " + page + " -singlefile '" + pdf +
                           "' '" + (dir_ / "strona").string() + "'")
                    .status,
                0);
      const QImage image =
          QImage(QString::fromStdString((dir_ / "strona.png").string())).convertToFormat(QImage::Format_Grayscale8);
      ASSERT_FALSE(image.isNull());
      // 0.5 cm / 2.54 * 100 dpi = 19.7, so the margin is 19 pixels.
      const int margin = int(0.5 / 2.54 * 100);  // 5 mm at 100 dpi
      int outside = 0;
      for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        const bool band = y < margin || y >= image.height() - margin;
        for (int x = 0; x < image.width(); ++x)
          if (row[x] < 200 && (band || x < margin || x >= image.width() - margin)) ++outside;
      }
      EXPECT_EQ(outside, 0) << c.args << " page " << page;
    }
  }
}

// The example case file as a user runs it; its grid shows on the sheets unless overridden.
TEST_F(CalcProgramTest, ACaseFileGivesTheSameAsItsNamesAndDrawsItsGrid) {
  const std::string example = std::string(KORVANTE_SOURCE_DIR) + "/examples/belka-B1.korvante";
  const CommandRun file = Calc("--case '" + example + "' --png grid.png");
  ASSERT_EQ(file.status, 0) << Err();
  // The same inputs given as items must produce byte-identical output to the example case file.
  const CommandRun names = Calc("Wysokosc=50 Szerokosc=30 E_cnom=25 MaxKruszywo=1.6 ComboBeton=B30 ComboStal=A-IIIN "
                                "ComboSrednicaG=16 ComboSrednicaD=20 ComboStrzemiona=8 Moment_Msd=250.5 ComboSkala=10 "
                                "zadanie=zbrojenie");
  EXPECT_EQ(file.out, names.out);
  // CB_Kratki=false after --case overrides the file's grid setting; the grid and plain images must
  // be the same size but differ.
  ASSERT_EQ(Calc("--case '" + example + "' CB_Kratki=false --png plain.png").status, 0) << Err();
  const QImage grid(QString::fromStdString((dir_ / "grid.png").string()));
  const QImage plain(QString::fromStdString((dir_ / "plain.png").string()));
  ASSERT_EQ(grid.size(), plain.size());
  EXPECT_NE(grid, plain);

  // A file of format version 3 must be refused with exit status 66 and this exact message.
  std::ofstream(dir_ / "zly.korvante") << "{\"format\": \"korvante-case\", \"version\": 3, \"inputs\": {}}";
  const CommandRun bad = Calc("--case zly.korvante");
  EXPECT_EQ(bad.status, 66);
  EXPECT_EQ(Err(), "korvante-calc: Nie mo\u017Cna otworzy\u0107 pliku \u201Ezly.korvante\u201D: plik jest w wersji 3, a ten "
                   "program czyta wersj\u0119 1; potrzebna jest nowsza wersja programu KORVANTE\n");
}

TEST_F(CalcProgramTest, AFileThatCannotBeWrittenIsReportedInPolish) {
  // The folder "brak" does not exist in the temp folder, so the save fails; exit status 2 marks an
  // output file that cannot be written.
  const CommandRun r = Calc("--png brak/start.png");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(Err().find("korvante-calc: Nie mo\u017Cna zapisa\u0107 pliku \u201Ebrak/start.png\u201D"), std::string::npos)
      << Err();
}

}  // namespace
}  // namespace korvante
