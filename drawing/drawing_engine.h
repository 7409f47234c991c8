#pragma once
// The drawing engine: sheet space and device mapping, primitives, stroke-font text, labels,
// dimension and annotation marks, the cross-section drawing.
#include <cstdint>
#include <optional>
#include <string>

#include "drawing/Canvas.h"

namespace korvante {

// ---- Devices and view state -------------------------------------------------------------
extern Canvas* Bufor;          // the preview bitmap (nullptr: no screen device)
extern Canvas* PrinterCanvas;  // the printer's surface while a print document is open
extern int32_t PodgladWidth;   // width of the paint box Podglad in pixels (stroke-text start test)

extern double ViewZoom;     // sheet cm per 1000 preview pixels
extern double ViewCenterX;  // sheet x at the preview centre
extern double ViewCenterY;  // view ordinate v (= -y) at the preview centre
extern double ScreenHalfW, ScreenHalfH;
extern int32_t PrinterDpiX, PrinterDpiY;
extern double PrinterPxPerCmX, PrinterPxPerCmY;
extern double SheetW, SheetH;

// Where the drawn section stands on its sheet [sheet cm] and the scale it is drawn at.
struct SheetPlacement {
  float X0 = 0, Y0 = 0, Skala = 0;
};
extern SheetPlacement Placement;
// The first sheet's: (5, 7.5) at the given scale; the second's: 4 and 7.5 from Sheets[1]'s corner.
SheetPlacement FirstSheetPlacement(float scale);
SheetPlacement SecondSheetPlacement(float scale);

// Program-start state of the engine (devices unset, every value 0).
void ResetDrawingState();

// ---- Mapping (sheet cm <-> device pixels); every result truncates toward zero ------------
int32_t SheetToPrinterX(float x);
int32_t SheetToPrinterY(float y);
int32_t SheetToScreenX(double x);
int32_t SheetToScreenY(double v);  // v is the view ordinate, -y
double ScreenToSheetX(int32_t px);
double ScreenToSheetY(int32_t py);
int32_t MmToPrinterPen(float w);
int32_t MmToScreenPen(float w);

// ---- Primitives --------------------------------------------------------------------------
void DrawLine(Colour colour, bool screen, double x1, double y1, double x2, double y2, double penMm,
              bool printer);
void DrawRect(Colour penColour, Colour brushColour, double x1, double y1, double x2, double y2,
              bool filled, double penMm, bool screen, bool printer);
// Centre and diameter in section cm, placed with X0, Y0, Skala.
void DrawCircle(Colour penColour, Colour brushColour, float x, float y, float diameter, float penMm,
                bool filled, bool screen, bool printer);
void DrawArc(Colour colour, bool screen, float cx, float cy, float radius, float startAngle,
             float endAngle, double penMm, bool printer);
void DrawGrid(Colour colour, bool screen, double x1, double y1, double x2, double y2, double step,
              double penMm, bool printer);

// ---- Stroke fonts ------------------------------------------------------------------------
#pragma pack(push, 1)
struct GlyphRecord {
  int32_t StrokeCount;
  float Advance;
  uint8_t X1[150];
  uint8_t Y1[150];
  uint8_t X2[150];
  uint8_t Y2[150];
};
#pragma pack(pop)
static_assert(sizeof(GlyphRecord) == 608);

extern GlyphRecord RomansGlyphs[256];
extern GlyphRecord GreeksGlyphs[256];

// Zero-fills both tables.
void ResetGlyphTables();
// Reads one font file into a table; throws IoError ("Nie znaleziono pliku ...",
// "Odczyt poza końcem pliku ..."); the records read before a failure stay.
void LoadGlyphFile(const std::string& path, GlyphRecord (&table)[256]);
// The program's own folder with its trailing '/', from /proc/self/exe.
std::string ProgramFolder();
// Loads Dane/Romans100.Lzs, then Dane/Greeks100.Lzs, from the program's folder.
void LoadStrokeFonts();

// ---- Stroke text (text is UTF-8; it is turned into Windows-1250 codes at the door) --------
void DrawText(const std::string& text, Colour colour, double x, double y, double heightFactor,
              double widthFactor, double penMm, double angle, bool screen, bool printer);
void DrawTextGreek(const std::string& text, Colour colour, double x, double y, double heightFactor,
                   double widthFactor, double penMm, double angle, bool screen, bool printer);
float TextLength(const std::string& text, float sizeFactor);
// Sheet cm from the start point of a Latin stroke text to the right end of its last stroke.
double TextInkWidth(const std::string& text, double widthFactor);

// ---- System-font labels ------------------------------------------------------------------
// A label's cell on paper is this many sheet cm per unit of its size.
inline constexpr double kLabelCellPerSize = 1.25;
// Sheet cm that a label of this size takes across on paper, from its face's advance widths.
double LabelWidth(const std::string& text, double size);
void DrawLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
               bool printer);
// A label whose colour is part of its message: in that colour on the printer too, which is left
// writing black again (DrawLabel leaves the printer's font colour as it is).
void DrawColouredLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
                       bool printer);

// ---- Dimension and annotation marks ------------------------------------------------------
void DrawDimensionH(const std::string& text, Colour colour, float x1, float x2, float y, float penMm,
                    float tickPenMm, bool screen, bool printer);
// textShift moves the text along the line from its middle (down the sheet where positive).
void DrawDimensionV(const std::string& text, Colour colour, float x, float y1, float y2, float penMm,
                    float tickPenMm, bool screen, bool printer, double textShift = 0);
void DrawForceArrow(Colour colour, bool screen, double xTip, double yTip, double length,
                    double width, double penMm, bool printer);
void DrawArrow(Colour colour, bool screen, double xTip, double yTip, double length, double width,
               double penMm, bool printer);
void DrawMomentArrow(Colour colour, bool screen, double cx, double cy, double rx, double ry,
                     double penMm, bool printer);
void DrawArrowRow(Colour colour, bool screen, double xTip, double yFrom, double yTo, double length,
                  double spacing, double penMm, bool printer);

// ---- Cross-section drawing ---------------------------------------------------------------
// The first sheet's stirrups (one, or two overlapping in a wide section with many bars).
inline constexpr int kSheetStirrups = 0;
// The grey of a section's concrete outside its compression zone.
inline constexpr Colour kSectionGrey = 0xE6E6E6;
// A section stands on its sheet with its outline's left edge at X0: a T's flange there, its web
// WebOffset() right of it [section cm] (0 for a rectangle); DrawnWidth() is its widest part as drawn:
// b, or beff unless the flange is drawn broken off (FlangeBroken(): half the web's width beside it).
double WebOffset();
double DrawnWidth();
bool FlangeBroken();
// The outline of the section of S, filled with `fill` where one is given (the bending sheets shade
// its zones beneath it first and draw their force diagram over it before the bars).
void DrawSectionOutline(std::optional<Colour> fill, bool screen, bool printer);
// The bars and stirrups of S; stirrupLegs of 2 or more draws one stirrup with its inner legs at
// the tension-bar columns, below 0 none (a slab without shear reinforcement).
void DrawSection(bool screen, bool printer, int stirrupLegs = kSheetStirrups);
void DrawStirrup(Colour colour, bool screen, double xLeft, double yTop, double xRight,
                 double yBottom, double stirrupDia, double bottomBendDia, double topBendDia,
                 double penMm, bool printer);
void DrawTensionBars(Colour penColour, Colour brushColour, float penMm, bool screen, bool printer);
void DrawCompressionBars(Colour penColour, Colour brushColour, float penMm, bool screen,
                         bool printer);

}  // namespace korvante
