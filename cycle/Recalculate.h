#pragma once
// The recalculation cycle: computes both methods and draws both sheets.
#include "cycle/PrinterDevice.h"

namespace korvante {

// The printer the cycle queries and prints to (nullptr: no printer installed).
extern PrinterDevice* Printer;

void Recalculate(bool screen, bool printer);

}  // namespace korvante
