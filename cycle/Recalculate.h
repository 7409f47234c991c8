#pragma once
// The recalculation cycle: computes both methods and the checks asked for, and draws their sheets.
#include <exception>
#include <functional>
#include <utility>

#include "cycle/PrinterDevice.h"
#include "sheets/title_block.h"

namespace korvante {

// The printer the cycle queries and prints to (nullptr: no printer installed).
extern PrinterDevice* Printer;

void Recalculate(bool screen, bool printer);

// The title block that every sheet carries from the next recalculation on.
void SetTitleBlock(const TitleBlock& title);
const TitleBlock& CurrentTitleBlock();
// Program-start state: empty texts and today's date.
void ResetTitleBlock();

// The sheets side by side, 2 cm apart (the check sheets the Window asks for after the two), and their empty
// pages with shadows drawn into Bufor.
void LayOutBlankSheets();

// A print and the preview cycle after it both failed: the print's error is the first to show.
class PrintAndPreviewError : public std::exception {
 public:
  PrintAndPreviewError(std::exception_ptr print, std::exception_ptr preview)
      : print(std::move(print)), preview(std::move(preview)) {}
  const char* what() const noexcept override {
    return "Wydruk i odświeżenie podglądu nie powiodły się.";
  }
  std::exception_ptr print, preview;
};

// Runs a print, then the preview cycle, which runs also when printing failed (the print's
// error is passed on after the preview has been redrawn; PrintAndPreviewError when both fail).
void PrintThenRedraw(const std::function<void()>& print);

// "Druk": the print cycle to Printer, then the preview cycle; with a range, only the sheets from
// `from` to `to` (counted from 1 among those laid out) become print documents.
void PrintSheets();
void PrintSheets(int from, int to);

// The message of the printer error when no printer is installed.
extern const char* const kNoPrinterMessage;

}  // namespace korvante
