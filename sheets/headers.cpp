// The header lines of every sheet, and the header block of the bending sheets: five lines of
// labels, plus the bar text of the capacity task.
#include <algorithm>
#include <string>
#include <vector>

#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/header_lines.h"
#include "text/numtext.h"

namespace korvante {
namespace sheets {
namespace {

constexpr size_t kMostChars = 100;  // of a line across the sheet in the sheets' font at the working's size
constexpr double kContinuationIndent = 0.8;

size_t Chars(const std::string& utf8, size_t end) {
  return size_t(std::count_if(utf8.begin(), utf8.begin() + std::ptrdiff_t(end),
                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Where a line too long for the sheet breaks: before its last "; " or " = " that leaves the first
// part short enough; npos when it fits or has no such place.
size_t BreakOf(const std::string& text, size_t most) {
  if (Chars(text, text.size()) <= most) return std::string::npos;
  for (const char* mark : {";  ", " = ", "; ", ", "}) {
    for (size_t at = text.rfind(mark); at != std::string::npos && at > 0; at = text.rfind(mark, at - 1)) {
      if (Chars(text, at) <= most) return at + (mark[0] == ';' || mark[0] == ',' ? std::string(mark).size() : 1);
    }
  }
  return std::string::npos;
}

}  // namespace

double DrawLongLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
                     bool printer) {
  std::string rest = text;
  double at = x;
  for (size_t cut; (cut = BreakOf(rest, kMostChars)) != std::string::npos;) {
    DrawColouredLabel(rest.substr(0, cut), colour, at, y, size, screen, printer);
    rest.erase(0, cut);
    y += kLineStep;
    at = x + kContinuationIndent;
  }
  DrawColouredLabel(rest, colour, at, y, size, screen, printer);
  return y + kLineStep;
}

double DrawHeaderLines(const std::vector<HeaderLine>& lines, double x, double top, bool screen, bool printer) {
  double y = top;
  for (const HeaderLine& line : lines) {
    if (line.at) y = top + *line.at;
    y = DrawLongLabel(line.text, line.colour, x, y, line.size, screen, printer);
  }
  return y;
}

std::string FlangeWidthNote() {
  const char* note = ActiveCode->sheet.flangeWidthNote;
  return note ? std::string(" (") + note + ")" : "";
}

}  // namespace sheets

namespace {

enum class Line2 { Moment, Bars };

std::string Cm(float value) { return FormatFloat("#####0.##", value); }

// The section's sizes; a T names its web and its flange.
std::string SizesLine() {
  if (S.hf > 0)
    return "h = " + Cm(S.h) + " cm; bw = " + Cm(S.b) + " cm; beff = " + Cm(S.beff) + " cm; hf = " + Cm(S.hf) + " cm; cnom = " + Cm(S.cnom) + " cm";
  return "h =" + Cm(S.h) + "[cm];" + " b =" + Cm(S.b) + "[cm];" + " cnom =" + Cm(S.cnom) + "[cm]";
}

void DrawHeader(Line2 line2, const char* title, bool screen, bool printer, float ox, float oy) {
  const SheetTexts& t = ActiveCode->sheet;
  std::string second;
  if (line2 == Line2::Moment) {
    // A hogging moment keeps its sign here; the working below uses its magnitude.
    const double moment = (S.Hogging ? -0.01 : 0.01) * double(S.Msd);
    second = std::string("Moment zginający ") + t.moment + " =" + FormatFloat("#####0.00", moment) + "[kNm]" +
             (S.Hogging ? " \u2013 rozci\u0105gana g\u00F3ra" : "");
  } else {
    second = "Pole zbrojenia rozciąganego As1=" + FormatFloat("#####0.00", S.As1) + "[cm2], założono";
  }
  sheets::DrawHeaderLines(
      {{"BETON   " + S.ConcreteClass.str() + ";  STAL   " + S.SteelClass.str(), 0.7, 1.2},
       {second, 0.5, 2.1},
       {SizesLine(), 0.5, 2.9},
       {"fcd =" + FormatFloat(t.strengthPattern, double(S.fcd) * 10) +
            "[MPa];  fyd =" + FormatFloat(t.strengthPattern, double(S.fyd) * 10) + "[MPa]",
        0.5, 3.7},
       {title, 0.6, 4.8}},
      double(ox) + 1.0, double(oy), screen, printer);
  if (line2 == Line2::Bars) {
    DrawTextGreek(std::to_string(S.n1) + "F" + FormatFloat("#0", double(S.fi1) * 10), kBlack,
                  double(ox) + 13.5, double(oy) + 2.1, 0.5, 0.5, 0.5, 0, screen, printer);
  }
}

}  // namespace

void DrawHeaderDesignSimplified(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Moment, ActiveCode->sheet.titleSimplified, screen, printer, originX, originY);
}

void DrawHeaderCapacitySimplified(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Bars, ActiveCode->sheet.titleSimplified, screen, printer, originX, originY);
}

void DrawHeaderDesignGeneral(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Moment, ActiveCode->sheet.titleGeneral, screen, printer, originX, originY);
}

void DrawHeaderCapacityGeneral(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Bars, ActiveCode->sheet.titleGeneral, screen, printer, originX, originY);
}

}  // namespace korvante
