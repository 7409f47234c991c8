#pragma once
// The sheet files of korvante-calc through Qt's offscreen platform; no display is needed.
#include <QGuiApplication>
#include <memory>

#include "platform/render_files.h"
#include "tools/calc_cli.h"

namespace korvante {

// Starts a QGuiApplication on the first file only, so that cases without files never load Qt's platform.
class QtSheetRenderer : public SheetRenderer {
 public:
  QtSheetRenderer(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  ~QtSheetRenderer() override;
  void WritePng(const std::string& path, const TitleBlock& title) override;
  void WritePdf(const std::string& path, const TitleBlock& title) override;
  void BeginPdfReport(const std::string& path) override;
  void AddToPdfReport(int caseNumber, const TitleBlock& title) override;
  void FinishPdfReport() override;

 private:
  void Start();
  int& argc_;
  char** argv_;
  std::unique_ptr<QGuiApplication> app_;
  std::unique_ptr<PdfReport> report_;
};

}  // namespace korvante
