#pragma once
// The contents of the calculation sheets, drawn from the section state through the drawing
// engine. Each operation passes its screen and printer flags unchanged to every drawing call it
// makes.

#include <string>

#include "core/calculation.h"
#include "core/section_checks.h"

namespace korvante {

// ---- Header block: materials, load or bars given, dimensions, strengths, title ----------
void DrawHeaderDesignSimplified(bool screen, bool printer, float originX, float originY);
void DrawHeaderCapacitySimplified(bool screen, bool printer, float originX, float originY);
void DrawHeaderDesignGeneral(bool screen, bool printer, float originX, float originY);
void DrawHeaderCapacityGeneral(bool screen, bool printer, float originX, float originY);

// ---- Results block under the section drawing --------------------------------------------
// Below the section, and below the scale's note (scaleNote, "" for none) where it stands lower.
void DrawDesignResults(bool screen, bool printer, float originX, float originY, const std::string& scaleNote = "");
void DrawCapacityResults(bool screen, bool printer, float originX, float originY, const std::string& scaleNote = "");
// "Zbyt małe nośności" in red above the header of the first sheet, on every device.
void DrawShortfallWarning(bool screen, bool printer, float originX, float originY);

// ---- Internal forces beside the section (placed by X0, Y0, Skala) ------------------------
void DrawForcesSimplified(bool screen, bool printer);
// A face strain eps_c under 0.00001 is drawn as 0.00001.
void DrawForcesGeneral(bool screen, bool printer);

// ---- Dimensions around the section -------------------------------------------------------
void DrawSectionDimsSimplified(bool screen, bool printer);
void DrawSectionDimsGeneral(bool screen, bool printer);

// ---- The scale of the drawn section -------------------------------------------------------
// After the simplified method: keeps the user's scale Placement.Skala where the section, its forces and the
// texts below it stay inside a sheet of SheetW x SheetH; else sets the first of 1:5, 1:10, 1:20,
// 1:25, 1:50 beyond it at which they do (1:50 when none does) and returns the note that the sheets
// write under the section, e.g. "skala 1:10 (1:5 nie mieści się)"; "" at the user's scale.
std::string FitSectionScale(Task task);
// The note under the drawn section; nothing for "".
void DrawScaleNote(const std::string& note, bool screen, bool printer);

// ---- Strain diagram of the general method ------------------------------------------------
// Draws eps_c, eps_s1 and y_eps2 as the general method left them in the section state.
void DrawStressDiagram(bool screen, bool printer);

// ---- The check sheets: the section as the first sheet lays it out -----------------------
// What both check sheets read: the section from S (its final state on the first sheet), the
// checks' inputs and results and the stirrup steel's name.
struct CheckSheetData {
  const CheckedSection& section;
  const CheckInputs& inputs;
  const SectionChecks& checks;
  std::string stirrupSteel;
};
// Each sets X0, Y0 and Skala of S for its drawing of the section; the first needs checks.shear,
// the second checks.service, the third checks.deflection.
void DrawShearSheet(const CheckSheetData& data, bool screen, bool printer, float originX, float originY);
void DrawServiceSheet(const CheckSheetData& data, bool screen, bool printer, float originX, float originY);
void DrawDeflectionSheet(const CheckSheetData& data, bool screen, bool printer, float originX, float originY);

}  // namespace korvante
