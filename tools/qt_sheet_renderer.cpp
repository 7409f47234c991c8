#include "tools/qt_sheet_renderer.h"

#include <cstdlib>

#include "platform/render_files.h"

namespace korvante {

QtSheetRenderer::~QtSheetRenderer() = default;

void QtSheetRenderer::Start() {
  if (app_) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // an explicit choice of the user stays
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

void QtSheetRenderer::WritePng(const std::string& path) {
  Start();
  RenderPreviewPng(path);
}

void QtSheetRenderer::WritePdf(const std::string& path) {
  Start();
  RenderPdf(path);
}

}  // namespace korvante
