#pragma once
// For the printer and file tests: a Qt application when none runs yet, a fresh window with the
// start inputs, and a scratch folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "core/text_window.h"
#include "core/window_port.h"
#include "core/zmienne.h"
#include "cycle/Recalculate.h"
#include "drawing/Rysowanie.h"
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
