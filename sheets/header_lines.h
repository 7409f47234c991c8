#pragma once
// Private to sheets/: the lines of every sheet's header, and the long lines of the check sheets'
// working, written in the sheets' text font.
#include <optional>
#include <string>
#include <vector>

#include "drawing/Canvas.h"

namespace korvante::sheets {

// Sheet cm from one line to the next where a line follows the one before.
inline constexpr double kLineStep = 0.5;

struct HeaderLine {
  std::string text;
  double size;
  std::optional<double> at = std::nullopt;  // sheet cm below the header's top; none: a step below the line before
  Colour colour = kBlack;
};

// The text from (x, y), as much of it on a line as fits across a sheet at the working's size and
// the rest on further lines a step down, indented; returns the y one step below its last line.
double DrawLongLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
                     bool printer);

// A sheet's header lines from (x, top) down; returns the sheet y one step below the last.
double DrawHeaderLines(const std::vector<HeaderLine>& lines, double x, double top, bool screen, bool printer);

// " (beff przyjęte przez projektanta)" after a T's beff on the check sheets where the active code
// gives beff no rule, else "".
std::string FlangeWidthNote();

}  // namespace korvante::sheets
