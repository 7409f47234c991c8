// The recalculation cycle: sheet layout, both methods with their sheets, the checks' sheet when
// asked for, printing, the preview.
#include "cycle/Recalculate.h"

#include <optional>
#include <string>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "core/scoped_value.h"
#include "core/section_checks.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

PrinterDevice* Printer = nullptr;
const char* const kNoPrinterMessage = "Brak drukarki: w systemie nie ma zainstalowanej drukarki.";

namespace {

TitleBlock StartTitleBlock() { return {{}, {}, {}, TodayText()}; }

TitleBlock& HeldTitleBlock() {
  static TitleBlock title = StartTitleBlock();
  return title;
}

constexpr Colour kPreviewGrey = 0xDCDCDC, kGridColour = 0xDCE6E6, kSheetSizeColour = 0xB4B4B4;
constexpr double kFallbackSheetW = 20.5, kFallbackSheetH = 28.5;

PrinterDevice& RequirePrinter() {
  if (Printer == nullptr) throw PrinterError(kNoPrinterMessage);
  return *Printer;
}

// The visible part of the preview, cleared to grey whatever the flags.
void ClearPreview(int width, int height) {
  if (Bufor == nullptr) return;
  Bufor->SetPenColour(kBlack);
  Bufor->SetBrushColour(kPreviewGrey);
  Bufor->SetBrushStyle(BrushStyle::Solid);
  Bufor->Rectangle(0, 0, width, height);
}

// Sheet size from the printer's printable area; 20.5 x 28.5 cm when the printer cannot tell.
void QuerySheetSize(bool refresh) {
  try {
    PrinterDevice& p = RequirePrinter();
    if (refresh) p.RefreshMetrics();
    PrinterDpiX = p.DpiX();
    PrinterDpiY = p.DpiY();
    const int widthPx = p.PageWidthPx(), heightPx = p.PageHeightPx();
    // A printer that reports no resolution or no page cannot size a sheet either.
    if (PrinterDpiX <= 0 || PrinterDpiY <= 0 || widthPx <= 0 || heightPx <= 0) {
      throw PrinterError(kNoPrinterMessage);
    }
    SheetW = widthPx / (PrinterDpiX / 2.54);
    SheetH = heightPx / (PrinterDpiY / 2.54);
  } catch (const PrinterError&) {
    SheetW = kFallbackSheetW;
    SheetH = kFallbackSheetH;
  }
}

// The sheets a print makes documents of, counted from 1; 0: every sheet.
int PrintFrom = 0, PrintTo = 0;
size_t DocumentSheet = 0;  // the sheet whose document is open
bool DocumentPrinted = false;

// A sheet outside the printed range is drawn on a canvas that no page keeps.
RecordingCanvas& UnprintedSheet() {
  static RecordingCanvas canvas;
  return canvas;
}

void BeginPrintDocument() {
  PrinterDevice& p = RequirePrinter();
  const int number = int(DocumentSheet) + 1;
  DocumentPrinted = PrintFrom == 0 || (number >= PrintFrom && number <= PrintTo);
  if (!DocumentPrinted) {
    UnprintedSheet().Clear();
    PrinterCanvas = &UnprintedSheet();
    return;
  }
  p.BeginDoc();
  PrinterCanvas = &p.Surface();
}

void EndPrintDocument() {
  PrinterCanvas = nullptr;
  if (DocumentPrinted) Printer->EndDoc();
  DocumentPrinted = false;
}

void StartPrinting() {
  PrinterDevice& p = RequirePrinter();
  PrinterDpiX = p.DpiX();
  PrinterDpiY = p.DpiY();
  PrinterPxPerCmX = PrinterDpiX * 0.3937007874;
  PrinterPxPerCmY = PrinterDpiY * 0.3937007874;
  p.SetPortrait();
  DocumentSheet = 0;
  BeginPrintDocument();
}

void DrawGridAndSheetSize(bool screen, bool printer) {
  if (Window->Checked(Control::CB_Kratki)) {
    for (int32_t i = 0; i <= LastSheet; ++i) {
      const double x = Sheets[i].x, y = Sheets[i].y;
      DrawGrid(kGridColour, screen, x, y, x + SheetW, y + SheetH, 0.5, 0.01, printer);
    }
  }
  // Above the first sheet, outside any page: the preview only.
  const std::string size = "Wymiary arkusza X = " + FormatFloat("###.##", SheetW) +
                           " ; Y = " + FormatFloat("###.##", SheetH);
  DrawText(size, kSheetSizeColour, 0, -0.5, 0.4, 0.3, 0.01, 0, screen, false);
}

// Leaves in scaleNote what the sheets say of a scale other than the user's, and the method's result in S.
void DrawSimplifiedSheet(const SectionInputs& in, bool screen, bool printer, std::string& scaleNote) {
  const Task task = in.task;
  S = CalculateSimplified(in);
  scaleNote = FitSectionScale(task);
  DrawScaleNote(scaleNote, screen, printer);
  if (task == Task::Design) DrawHeaderDesignSimplified(screen, printer, 3.0f, 1.5f);
  DrawForcesSimplified(screen, printer);
  DrawSectionDimsSimplified(screen, printer);
  DrawSection(screen, printer);
  if (task == Task::Design) {
    DrawDesignResults(screen, printer, 2.0f, 1.5f, scaleNote);
    // On the sheet itself, so that the PDF and the printout carry it too.
    if (Shortfall(task, S, *in.code)) DrawShortfallWarning(screen, printer, 3.0f, 1.5f);
    return;
  }
  DrawCapacityResults(screen, printer, 2.0f, 1.5f, scaleNote);
  DrawHeaderCapacitySimplified(screen, printer, 2.0f, 1.5f);
}

void DrawGeneralSheet(const SectionInputs& in, const SectionResult& simplified, bool screen, bool printer,
                      const std::string& scaleNote) {
  const Task task = in.task;
  S = CalculateGeneral(in, simplified);
  const float gx = Sheets[1].x + 2.0f, gy = Sheets[1].y + 1.5f;
  if (task == Task::Design) {
    DrawHeaderDesignGeneral(screen, printer, gx, gy);
  } else {
    DrawHeaderCapacityGeneral(screen, printer, gx, gy);
  }
  DrawStressDiagram(screen, printer);
  DrawForcesGeneral(screen, printer);
  DrawSectionDimsGeneral(screen, printer);
  DrawSection(screen, printer);
  DrawScaleNote(scaleNote, screen, printer);
  if (task == Task::Design) {
    DrawDesignResults(screen, printer, gx, gy, scaleNote);
  } else {
    DrawCapacityResults(screen, printer, gx, gy, scaleNote);
  }
}

// The title block at the foot of a laid-out sheet, numbered among all of them.
void DrawSheetTitle(size_t sheet, bool screen, bool printer) {
  DrawTitleBlock(HeldTitleBlock(), int(sheet) + 1, int(LastSheet) + 1, screen, printer, Sheets[sheet].x,
                 Sheets[sheet].y);
}

// Ends the print document of one sheet and begins the next, whose origin is the page's.
void NextPrintDocument(bool printer, size_t sheet) {
  if (!printer) return;
  EndPrintDocument();
  Sheets[sheet] = TSheetOrigin{};
  DocumentSheet = sheet;
  BeginPrintDocument();
}

// The check sheets of the section that the first sheet laid out, from the third sheet on, each its
// own print document; S is the general method's again afterwards.
void DrawCheckSheets(const TSectionState& laidOut, const CheckInputs& inputs, bool screen, bool printer) {
  const TSectionState general = S;
  const ScopedValue<SheetPlacement> generalPlacement(Placement, Placement);
  S = laidOut;
  // The checks' working and drawings read the tension face as the bottom; a hogging section is the same turned.
  S.Hogging = false;
  const std::string stirrupSteel = Window->Text(Control::ComboStalStrzemiona);
  const CheckedSection section =
      SectionOfState(S, stirrupSteel, Window->Text(Control::Wyt_StalStrzemiona), *ActiveCode);
  const SectionChecks checks = RunSectionChecks(section, inputs, *ActiveCode);
  const CheckSheetData data{section, inputs, checks, stirrupSteel};
  size_t sheet = 2;
  const auto next = [&](void (*draw)(const CheckSheetData&, bool, bool, float, float)) {
    NextPrintDocument(printer, sheet);
    draw(data, screen, printer, Sheets[sheet].x, Sheets[sheet].y);
    DrawSheetTitle(sheet, screen, printer);
    ++sheet;
  };
  if (checks.shear) next(DrawShearSheet);
  if (checks.service) next(DrawServiceSheet);
  if (checks.deflection) next(DrawDeflectionSheet);
  S = general;
}

// Steps 6 to 16: the sheets, each its own print document when printing.
void DrawSheets(bool screen, bool printer) {
  // The checks' inputs, under the code the window chooses, fail before anything is drawn.
  std::optional<CheckInputs> checks;
  if (ChecksSheetAsked()) {
    ActiveCode = &CodeOfListText(Window->Text(Control::ComboNorma));
    checks = ReadCheckInputs(CaptureCheckTexts(), *ActiveCode);
  }
  if (printer) StartPrinting();
  DrawGridAndSheetSize(screen, printer);
  // The inputs are read once, under the code the window chooses.
  ActiveCode = &ChosenCode(*Window);
  const SectionInputs in = ReadSectionInputs(*Window);
  if (checks) RequireDeflectionOfShape(*checks, in.hf > 0);
  Placement = FirstSheetPlacement(in.scale);
  // The placement keeps the user's scale; one that the sheets draw at instead shows only on them.
  const ScopedValue<float> userScale(Placement.Skala, Placement.Skala);
  std::string scaleNote;
  DrawSimplifiedSheet(in, screen, printer, scaleNote);
  DrawSheetTitle(0, screen, printer);
  const SectionResult simplified = S;
  std::optional<TSectionState> laidOut;
  if (checks) laidOut = S;
  NextPrintDocument(printer, 1);
  Placement = SecondSheetPlacement(Placement.Skala);
  DrawGeneralSheet(in, simplified, screen, printer, scaleNote);
  DrawSheetTitle(1, screen, printer);
  if (checks) DrawCheckSheets(*laidOut, *checks, screen, printer);
  if (printer) EndPrintDocument();
}

}  // namespace

void SetTitleBlock(const TitleBlock& title) { HeldTitleBlock() = title; }

const TitleBlock& CurrentTitleBlock() { return HeldTitleBlock(); }

void ResetTitleBlock() { HeldTitleBlock() = StartTitleBlock(); }

void LayOutBlankSheets() {
  const size_t count = 2 + size_t(AskedCheckSheets().Count());
  Sheets.assign(count, TSheetOrigin{});
  for (size_t i = 1; i < count; ++i) Sheets[i].x = float(double(i) * (SheetW + 2.0));
  LastSheet = int32_t(count) - 1;
  if (Bufor == nullptr) return;
  for (int32_t i = 0; i <= LastSheet; ++i) {
    const double x = Sheets[i].x, v = Sheets[i].y;
    Bufor->SetPenWidth(1);
    Bufor->SetPenColour(kBlack);
    Bufor->SetBrushColour(kBlack);
    Bufor->SetBrushStyle(BrushStyle::Solid);
    Bufor->Rectangle(SheetToScreenX(x + 0.3), SheetToScreenY(v - 0.3),
                     SheetToScreenX(x + SheetW + 0.3), SheetToScreenY(v - SheetH - 0.3));
    Bufor->SetPenColour(kBlack);
    Bufor->SetBrushColour(kWhite);
    Bufor->Rectangle(SheetToScreenX(x), SheetToScreenY(v), SheetToScreenX(x + SheetW),
                     SheetToScreenY(v - SheetH));
  }
}

void Recalculate(bool screen, bool printer) {
  const int width = Window->PreviewWidth(), height = Window->PreviewHeight();
  ScreenHalfW = width * 0.5;
  ScreenHalfH = height * 0.5;
  PodgladWidth = width;
  ClearPreview(width, height);
  QuerySheetSize(printer);
  LayOutBlankSheets();
  try {
    DrawSheets(screen, printer);
  } catch (...) {
    // Nothing half-printed stays queued.
    if (PrinterCanvas != nullptr) {
      PrinterCanvas = nullptr;
      Printer->AbortDoc();
    }
    throw;
  }
  if (Bufor != nullptr) Bufor->SetPenWidth(1);
  Window->ShowBitmap();
}

void PrintThenRedraw(const std::function<void()>& print) {
  std::exception_ptr printFailure;
  try {
    print();
  } catch (...) {
    printFailure = std::current_exception();
  }
  try {
    Recalculate(true, false);
  } catch (...) {
    if (printFailure) throw PrintAndPreviewError(printFailure, std::current_exception());
    throw;
  }
  if (printFailure) std::rethrow_exception(printFailure);
}

void PrintSheets() {
  PrintThenRedraw([] { Recalculate(false, true); });
}

void PrintSheets(int from, int to) {
  const ScopedValue<int> first(PrintFrom, from < 1 ? 1 : from), last(PrintTo, to);
  PrintSheets();
}

}  // namespace korvante
