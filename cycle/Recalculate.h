#pragma once
// The recalculation cycle: computes both methods and draws both sheets.
#include "cycle/PrinterDevice.h"

namespace korvante {

// The printer the cycle queries and prints to (nullptr: no printer installed).
extern PrinterDevice* Printer;

void Recalculate(bool screen, bool printer);

// The two sheets side by side, 2 cm apart, and their empty pages with shadows drawn into Bufor.
void LayOutBlankSheets();

// "Druk": the print cycle, then the preview cycle, which runs also when printing failed
// (the print error is passed on after the preview has been redrawn).
void PrintSheets();

// The message of the printer error when no printer is installed.
extern const char* const kNoPrinterMessage;

}  // namespace korvante
