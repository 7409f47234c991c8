#pragma once
// Reading the main window's inputs into the section state.

namespace korvante {

// Every input control afresh into S, in internal units (cm, kNcm, kN/cm2); throws ConversionError.
void ReadInputs();

}  // namespace korvante
