#pragma once
// A fresh main window, shown, with the program-start state and a message box that only records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/section_state.h"
#include "cycle/Recalculate.h"
#include "drawing/drawing_engine.h"
#include "text/numtext.h"
#include "ui/main_window.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"

namespace korvante {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalSeparator = separator;
    ResetSectionState();
    ResetDrawingState();
    SetMessageSink([this](const std::string& m) { messages.push_back(m); });
    form = std::make_unique<TForm1>();
    otulenie = std::make_unique<TOtulenie>(form.get());
    form->Otulenie = otulenie.get();
    // A file dialog would wait for a user; a test that wants one sets its own answer.
    form->AskOpenFileName = form->AskSaveFileName = form->AskPdfFileName = [] {
      ADD_FAILURE() << "a file dialog was opened";
      return std::string();
    };
    // The print dialog is passed as if "Drukuj" were pressed at once.
    form->AskPrintSettings = [](QPrinter&) { return true; };
    form->show();
    QApplication::processEvents();
    if (!realPrinter) Printer = nullptr;  // no printer: sheets of 20.5 x 28.5 cm
  }

  void TearDown() override {
    otulenie.reset();
    form.reset();
    SetMessageSink({});
    DecimalSeparator = ',';
  }

  // Non-white, non-grey pixels inside a device rectangle of the preview bitmap.
  int InkPixels(int x1, int y1, int x2, int y2) const {
    const QImage& image = form->BuforImage();
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, image.width()), y2 = std::min(y2, image.height());
    int ink = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) {
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        if (p != 0xFFFFFF && p != 0xDCDCDC) ++ink;
      }
    return ink;
  }

  QWidget* FocusWidget() const { return form->focusWidget(); }

  void UsePnEn() { form->ComboNorma->setCurrentText("PN-EN 1992-1-1"); }
  // The preview as the window shows it.
  QImage Preview() const { return form->BuforImage().copy(0, 0, form->PreviewWidth(), form->PreviewHeight()); }

  // The red band's message over the preview; empty while the band is hidden.
  std::string Band() const {
    return form->ErrorBand->isHidden() ? std::string() : form->ErrorBand->text().toStdString();
  }

  char separator = ',';  // the system's decimal separator for this test
  bool realPrinter = false;  // the window's own printer (the system's default) stays
  std::vector<std::string> messages;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TOtulenie> otulenie;
};

}  // namespace korvante
