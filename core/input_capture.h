#pragma once
// Reading the main window's inputs into the section state.
#include <string>
#include <utility>

#include "core/section_checks.h"
#include "core/window_port.h"
#include "materials/input_ranges.h"

namespace korvante {

// The smallest section the program computes [cm]; the width's scroll bar starts at it.
inline constexpr float kLeastHeight = float(kHeightRangeCm.low), kLeastWidth = float(kWidthRangeCm.low);

// Every input control afresh into S, in internal units (cm, kNcm, kN/cm2); a negative moment is
// |M| with Hogging set. Throws ConversionError, and InputError for a value outside its range.
void ReadInputs();

// The capacity task's bar count; throws ConversionError, and InputError outside 2 to 100.
int ReadBarCount();

// The controls of the checks' inputs and the texts they hold.
inline constexpr std::pair<Control, std::string CheckTexts::*> kCheckControls[] = {
    {Control::E_VEd, &CheckTexts::VEd},       {Control::ComboRamiona, &CheckTexts::ramiona},
    {Control::E_CtgThetaMax, &CheckTexts::ctgThetaMax}, {Control::E_MEk, &CheckTexts::MEk},
    {Control::E_MEqp, &CheckTexts::MEqp},     {Control::E_Phi, &CheckTexts::phiPelzania},
    {Control::ComboEkspozycja, &CheckTexts::ekspozycja},
};

// The control of a check text.
Control CheckControl(std::string CheckTexts::*member);

// Whether the third sheet, of the checks, is asked for (the box "Arkusz 3").
bool ChecksSheetAsked();

// The checks' texts as the window holds them; the box asks for shear and serviceability both.
CheckTexts CaptureCheckTexts();

}  // namespace korvante
