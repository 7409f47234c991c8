#include "sheets/title_block.h"

#include <algorithm>
#include <ctime>

#include "drawing/Rysowanie.h"

namespace korvante {

namespace {

// Sheet cm. The texts start where the sheets' own texts do; the right and bottom edges keep
// 2 mm more than the printed page's 5 mm margin for the frame's pen.
constexpr double kLeft = 1.0, kEdge = 0.7, kRowH = 0.6, kRightW = 6.4, kDateW = 3.8;
constexpr double kSize = 0.32, kPad = 0.15, kBaseline = 0.12;
// Of a character at kSize, wider than the sheets' narrowed font writes an average one.
constexpr double kCharW = 0.5 * 1.25 * kSize;
constexpr double kFramePenMm = 0.3, kRulePenMm = 0.1;

size_t Chars(const std::string& utf8) {
  return size_t(std::count_if(utf8.begin(), utf8.end(),
                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The text cut at a character's start so that it and its "…" fill at most `most` characters.
std::string Fitted(const std::string& text, size_t most) {
  if (Chars(text) <= most) return text;
  if (most == 0) return {};
  size_t kept = 0, end = 0;
  for (; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    if (kept == most - 1) break;
    ++kept;
  }
  return text.substr(0, end) + "\u2026";
}

// "Caption: value" written in the field from `left` to `right` of the row ending at `bottom`.
void Field(const std::string& caption, const std::string& value, double left, double right, double bottom,
           bool screen, bool printer) {
  const double room = right - left - 2 * kPad;
  const size_t most = room > 0 ? size_t(room / kCharW) : 0;
  const std::string text = value.empty() ? caption : caption + " " + value;
  DrawColouredLabel(Fitted(text, most), kBlack, left + kPad, bottom - kBaseline, kSize, screen, printer);
}

}  // namespace

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

SheetBox TitleBlockBox(double originX, double originY) {
  const double bottom = originY + SheetH - kEdge;
  return {originX + kLeft, bottom - 2 * kRowH, originX + SheetW - kEdge, bottom};
}

void DrawTitleBlock(const TitleBlock& title, int sheet, int sheets, bool screen, bool printer, double originX,
                    double originY) {
  const SheetBox box = TitleBlockBox(originX, originY);
  const double middle = box.top + kRowH, split = box.right - kRightW, dateEnd = split + kDateW;
  // Filled white, so that the grid does not run through the fields.
  DrawRect(kBlack, kWhite, box.left, box.top, box.right, box.bottom, true, kFramePenMm, screen, printer);
  DrawLine(kBlack, screen, box.left, middle, box.right, middle, kRulePenMm, printer);
  DrawLine(kBlack, screen, split, box.top, split, box.bottom, kRulePenMm, printer);
  DrawLine(kBlack, screen, dateEnd, middle, dateEnd, box.bottom, kRulePenMm, printer);
  Field("Projekt:", title.projekt, box.left, split, middle, screen, printer);
  Field("Projektant:", title.projektant, split, box.right, middle, screen, printer);
  Field("Element:", title.element, box.left, split, box.bottom, screen, printer);
  Field("Data:", title.data, split, dateEnd, box.bottom, screen, printer);
  Field("Arkusz", std::to_string(sheet) + "/" + std::to_string(sheets), dateEnd, box.right, box.bottom, screen,
        printer);
}

}  // namespace korvante
