#pragma once
// The sheets as files, for korvante-calc and the main window. Both read the inputs through the
// current Window, need a QGuiApplication, and load the stroke fonts when none are loaded yet.
#include <string>

namespace korvante {

constexpr int kPngWidth = 1920, kPngHeight = 1080;

// The sheets as the preview shows them after "Wszystko" in a preview of 1920 x 1080 pixels.
// Throws IoError when the file cannot be written.
void RenderPreviewPng(const std::string& path);

// The print cycle into a PDF file: page 1 the simplified sheet, page 2 the general sheet, then the
// check sheets the window asks for. The
// printable area is the default printer's where one is installed, else 20.5 x 28.5 cm.
// Throws PrinterError; no file is left when it fails.
void RenderPdf(const std::string& path);

}  // namespace korvante
