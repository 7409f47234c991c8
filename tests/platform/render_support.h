#pragma once
// For the printer and file tests: a Qt application when none runs yet, a fresh window with the
// start inputs, and a scratch folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "drawing/drawing_engine.h"
#include "text/numtext.h"

namespace korvante::testing {

inline void EnsureGuiApp() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);  // lives for the whole test program
}

// Pages of a PDF file as pdfinfo counts them; -1 when it cannot tell.
inline int PdfPages(const std::string& path) {
  const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  int pages = -1;
  char line[512];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    if (sscanf(line, "Pages: %d", &pages) == 1) break;
  }
  pclose(pipe);
  return pages;
}

// Whether two images differ only as a large label blended in from its image differs from Qt's
// filling it in place (Qt's antialiased edges change a little with the place): in at most
// maxPixels pixels, by at most 4 levels of any channel.
inline ::testing::AssertionResult NearlySame(const QImage& a, const QImage& b, int maxPixels) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  int pixels = 0, levels = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (p == q) continue;
      ++pixels;
      for (int shift : {0, 8, 16}) {
        levels = std::max(levels, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      }
    }
  }
  if (pixels <= maxPixels && levels <= 4) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << pixels << " pixels differ, by up to " << levels << " levels";
}

class FileRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    ResetSectionState();
    ResetDrawingState();
    DecimalSeparator = ',';
    window = std::make_unique<TextWindow>();
    Window = window.get();
    Printer = nullptr;
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    Window = nullptr;
    Printer = nullptr;
    Bufor = nullptr;
  }
  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  // Names in the scratch folder, to see that nothing half-written stays.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  std::unique_ptr<TextWindow> window;
  QTemporaryDir dir;
};

}  // namespace korvante::testing
