#include "sheets/title_block.h"

#include <ctime>
#include <vector>

#include "drawing/drawing_engine.h"

namespace korvante {

namespace {

// Sheet cm. The texts start where the sheets' own texts do; the right and bottom edges keep
// 2 mm more than the printed page's 5 mm margin for the frame's pen.
constexpr double kLeft = 1.0, kEdge = 0.6, kRowH = 0.5, kRightW = 6.4, kDateW = 3.8;
constexpr double kSize = 0.28, kPad = 0.15, kBaseline = 0.12;
constexpr double kCellCm = 1.25 * kSize;  // the text cell's height on paper
constexpr int kMeasurePx = 100;            // the cell height the widths are measured at
constexpr double kFramePenMm = 0.3, kRulePenMm = 0.1;

// Sheet cm of the text written at kSize in the font of the canvas that draws it: the printer's
// while printing, else the preview's; 0 without a device.
class TextMeasure {
 public:
  TextMeasure(bool screen, bool printer)
      : canvas_(printer && PrinterCanvas ? PrinterCanvas : screen && Bufor ? Bufor : nullptr),
        paper_(canvas_ != nullptr && canvas_ == PrinterCanvas) {}
  // The labels drawn in between set their own font, so each measure sets it again.
  double Cm(const std::string& text) const {
    if (canvas_ == nullptr) return 0;
    if (paper_) canvas_->SetFontFace("Tahoma");
    canvas_->SetFontHeight(kMeasurePx);
    return canvas_->TextWidth(text) * kCellCm / kMeasurePx;
  }

 private:
  Canvas* canvas_;
  bool paper_;
};

// Byte offsets where the characters of a UTF-8 text start, and its end.
std::vector<size_t> CharStarts(const std::string& utf8) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < utf8.size(); ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(utf8.size());
  return starts;
}

// The text, or its longest start with "…" after it, that is at most `room` cm wide.
std::string Fitted(const std::string& text, double room, const TextMeasure& measure) {
  if (measure.Cm(text) <= room) return text;
  const std::vector<size_t> starts = CharStarts(text);
  size_t fits = 0, tooLong = starts.size() - 1;  // in characters
  while (tooLong - fits > 1) {
    const size_t mid = (fits + tooLong) / 2;
    (measure.Cm(text.substr(0, starts[mid]) + "\u2026") <= room ? fits : tooLong) = mid;
  }
  return fits == 0 ? std::string() : text.substr(0, starts[fits]) + "\u2026";
}

// "Caption value" written in the field from `left` to `right` of the row ending at `bottom`.
void Field(const std::string& caption, const std::string& value, double left, double right, double bottom,
           const TextMeasure& measure, bool screen, bool printer) {
  const std::string text = value.empty() ? caption : caption + " " + value;
  DrawColouredLabel(Fitted(text, right - left - 2 * kPad, measure), kBlack, left + kPad, bottom - kBaseline, kSize,
                    screen, printer);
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
  const TextMeasure measure(screen, printer);
  Field("Projekt:", title.projekt, box.left, split, middle, measure, screen, printer);
  Field("Projektant:", title.projektant, split, box.right, middle, measure, screen, printer);
  Field("Element:", title.element, box.left, split, box.bottom, measure, screen, printer);
  Field("Data:", title.data, split, dateEnd, box.bottom, measure, screen, printer);
  Field("Arkusz", std::to_string(sheet) + "/" + std::to_string(sheets), dateEnd, box.right, box.bottom, measure,
        screen, printer);
}

}  // namespace korvante
