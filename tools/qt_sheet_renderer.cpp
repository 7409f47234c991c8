#include "tools/qt_sheet_renderer.h"

#include <cstdio>
#include <cstdlib>

#include "cycle/Recalculate.h"
#include "platform/render_files.h"

namespace korvante {

namespace {

// Qt's notices (no runtime folder, no session) would mix with the tool's own lines; errors stay.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "korvante-calc: Qt: %s\n", qPrintable(message));
}

// The case's title block on the sheets drawn in its scope; the one before it afterwards.
class TitleScope {
 public:
  explicit TitleScope(const TitleBlock& title) : kept_(CurrentTitleBlock()) { SetTitleBlock(title); }
  ~TitleScope() { SetTitleBlock(kept_); }
  TitleScope(const TitleScope&) = delete;
  TitleScope& operator=(const TitleScope&) = delete;

 private:
  TitleBlock kept_;
};

}  // namespace

QtSheetRenderer::~QtSheetRenderer() = default;

void QtSheetRenderer::Start() {
  if (app_) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // an explicit choice of the user stays
  qInstallMessageHandler(QuietMessages);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

void QtSheetRenderer::WritePng(const std::string& path, const TitleBlock& title) {
  Start();
  const TitleScope scope(title);
  RenderPreviewPng(path);
}

void QtSheetRenderer::WritePdf(const std::string& path, const TitleBlock& title) {
  Start();
  const TitleScope scope(title);
  RenderPdf(path);
}

void QtSheetRenderer::BeginPdfReport(const std::string& path) { report_ = std::make_unique<PdfReport>(path); }

void QtSheetRenderer::AddToPdfReport(int caseNumber, const TitleBlock& title) {
  Start();
  const TitleScope scope(title);
  report_->Add(caseNumber);
}

void QtSheetRenderer::FinishPdfReport() {
  const std::unique_ptr<PdfReport> report = std::move(report_);
  report->Finish();
}

}  // namespace korvante
