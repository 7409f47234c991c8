#pragma once
// Reading the main window's inputs into the section state.

namespace korvante {

// The smallest section the program computes [cm]; the width's scroll bar starts at it.
inline constexpr float kLeastHeight = 15, kLeastWidth = 12;

// Every input control afresh into S, in internal units (cm, kNcm, kN/cm2); throws ConversionError,
// and InputError for a section below the smallest size.
void ReadInputs();

}  // namespace korvante
