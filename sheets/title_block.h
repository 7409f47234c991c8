#pragma once
// The title block at the foot of every sheet: project, element, designer, date and the sheet's
// number among those laid out.
#include <string>

namespace korvante {

struct TitleBlock {
  std::string projekt, element, projektant, data;
  bool operator==(const TitleBlock&) const = default;
};

// Today's local date as the title block writes it, dd.mm.rrrr.
std::string TodayText();

// Sheet cm of a box; top above bottom as on the page (y grows downwards).
struct SheetBox {
  double left, top, right, bottom;
};

// Where the frame stands on the sheet whose top left corner is (originX, originY), from SheetW
// and SheetH: across the foot of the sheet, clear of the page's edges.
SheetBox TitleBlockBox(double originX, double originY);

// The frame with its five fields; sheet counts from 1. A text too long for its field, as the
// device that draws it measures it, is cut with "…".
void DrawTitleBlock(const TitleBlock& title, int sheet, int sheets, bool screen, bool printer, double originX,
                    double originY);

}  // namespace korvante
