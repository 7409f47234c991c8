// The check sheets: the shear sheet and the serviceability sheet, each with the header of the
// section as laid out, the section drawn as on the first sheet and the working of its check.
#include <algorithm>
#include <string>

#include "core/row_layout.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "materials/check_rules.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/checks_text.h"
#include "sheets/header_lines.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante {
namespace sheets {
namespace {

// Sheet cm from the sheet's top left corner: every text starts at kLeft and the section and its
// stress drawing keep to a box of kBoxW x kBoxH below the header.
constexpr double kLeft = 1.0, kTitle = 1.3, kFirstLine = 2.1, kBoxW = 7.0, kBoxH = 5.0;
// The deflection's working is the longest: its section keeps to a lower box.
constexpr double kDeflectionBoxH = 3.0;

}  // namespace

const ChecksWords& ActiveChecksWords() { return ActiveCode->shear->words; }
const CheckClauses& ActiveClauses() { return ActiveCode->checkSheets->clauses; }

std::string Fixed(double value, int decimals) { return FloatToStrFixed(value, decimals); }

std::string Clause(const char* clause) {
  return clause && *clause ? std::string(" (") + clause + ")" : std::string();
}

void WorkingColumn::Heading(const std::string& text) {
  y_ += 0.15;
  DrawColouredLabel(text, kBlack, x_, y_, 0.38, screen_, printer_);
  y_ += kStep + 0.05;
}

void WorkingColumn::Line(const std::string& text, Colour colour) {
  y_ = DrawLongLabel(text, colour, x_, y_, kSize, screen_, printer_);
}

void WorkingColumn::Working(const std::string& text, const char* clause) { Line(text + Clause(clause)); }

void WorkingColumn::Verdict(const std::string& left, const std::string& right, const std::string& unit, bool ok,
                            const char* clause) {
  Line(left + (ok ? " \u2264 " : " > ") + right + (unit.empty() ? "" : " " + unit) + Clause(clause) +
           (ok ? " \u2013 spe\u0142niony" : " \u2013 niespe\u0142niony"),
       ok ? kBlack : kRed);
}

void WorkingColumn::Outcome(const std::string& text, bool ok, const char* met, const char* failed) {
  DrawColouredLabel(text + " \u2013 " + (ok ? met : failed), ok ? kBlack : kRed, x_, y_, 0.38, screen_, printer_);
  y_ += kStep + 0.1;
}

namespace {

std::string Mpa(double v) { return Fixed(v, 2) + " MPa"; }
std::string Cm(double v) { return FormatFloat("####0.##", v) + " cm"; }
std::string Diameter(float fiCm) { return "\u00D8" + FormatFloat("#0", double(fiCm) * 10); }

std::string Rows(int32_t n) {
  if (n == 1) return "1 rz\u0105d";
  const int32_t tens = n % 100, last = n % 10;
  const bool few = last >= 2 && last <= 4 && !(tens >= 12 && tens <= 14);
  return std::to_string(n) + (few ? " rz\u0119dy" : " rz\u0119d\u00F3w");
}

// "As1 = 4Ø20 = 12,57 cm2 (2 rzędy), As2 = 2Ø12 = 2,26 cm2"; assembly bars are named so.
std::string BarsText() {
  std::string text = "As1 = " + std::to_string(S.n1) + Diameter(S.fi1) + " = " + Fixed(BarsArea(S.n1, S.fi1), 2) +
                     " cm2 (" + Rows(std::max(S.rows1, int32_t(1))) + ")";
  if (S.SingleReinforced) return text + ", pr\u0119ty monta\u017Cowe 2" + Diameter(S.fi2);
  return text + ", As2 = " + std::to_string(S.n2) + Diameter(S.fi2) + " = " + Fixed(BarsArea(S.n2, S.fi2), 2) + " cm2";
}

// The title, the grades with their strengths, the geometry and bars, the check's own inputs and, in
// red, every warning of its record; returns the sheet y below it.
double Header(const char* title, const CheckSheetData& data, const std::string& inputs,
              const std::vector<std::string>& warnings, bool screen, bool printer, double ox, double oy) {
  const CheckedSection& s = data.section;
  constexpr double kSize = WorkingColumn::kSize;
  std::vector<HeaderLine> lines = {
      {title, 0.5, kTitle},
      {"BETON " + S.ConcreteClass.str() + ": fck = " + Mpa(s.fck) + ", fcd = " + Mpa(s.fcd) + ";  STAL " +
           S.SteelClass.str() + ": fyk = " + Mpa(s.fyk) + ", fyd = " + Mpa(double(S.fyd) * 10),
       kSize, kFirstLine}};
  if (data.inputs.shear)
    lines.push_back({"Strzemiona " + data.stirrupSteel + " " + Diameter(S.fiS) + ", ramiona: " +
                         std::to_string(data.inputs.shear->ramiona) + ";  fywk = " + Mpa(s.fywk) + ", fywd = " +
                         Mpa(s.fywd),
                     kSize});
  // A T names its web and its flange.
  const std::string widths = s.hf > 0 ? "bw = " + Cm(s.b) + ";  beff = " + Cm(s.beff) + FlangeWidthNote() +
                                            ";  hf = " + Cm(s.hf)
                                      : "b = " + Cm(s.b);
  lines.push_back({"h = " + Cm(s.h) + ";  " + widths + ";  d = " + Cm(s.d) + ";  cnom = " + Cm(s.cnom) + ";  " +
                       BarsText(),
                   kSize});
  lines.push_back({inputs, kSize});
  for (const std::string& w : warnings) lines.push_back({w, kSize, std::nullopt, kRed});
  return DrawHeaderLines(lines, ox + kLeft, oy, screen, printer);
}

// The section at the largest scale that keeps it inside its box, with its dimensions;
// returns the sheet y below them.
double Section(const CheckedSection& s, int legs, bool screen, bool printer, double ox, double top,
               double boxH = kBoxH) {
  Placement.Skala = float(std::min(kBoxW / DrawnWidth(), boxH / double(S.h)));
  Placement.X0 = float(ox + kLeft + 1.5);
  Placement.Y0 = float(top + 1.0);
  const SectionFrame f;
  DrawSectionOutline(kSectionGrey, screen, printer);
  DrawSection(screen, printer, legs);
  const auto cm = [](const char* label, double v) { return label + FormatFloat("####0.##", v) + "cm"; };
  const bool tee = S.hf > 0;
  DrawDimensionH(cm(tee ? "bw=" : "b=", s.b), kBlack, float(f.webL), float(f.webR), float(f.Y(S.h) + 0.8), 0.1f,
                 0.25f, screen, printer);
  // A T's flange: its width above it, its depth left of it, and the height one column further out.
  if (tee) {
    DrawDimensionH(cm("beff=", S.beff), kBlack, float(f.x0), float(f.xR), float(f.y0 - 0.5), 0.1f, 0.25f, screen,
                   printer);
    DrawDimensionV(cm("hf=", S.hf), kBlack, float(f.x0 - 0.8), float(f.y0), float(f.Y(S.hf)), 0.1f, 0.25f, screen,
                   printer);
  }
  DrawDimensionV(cm("h=", s.h), kBlack, float(f.x0 - (tee ? 1.5 : 0.8)), float(f.y0), float(f.Y(S.h)), 0.1f, 0.25f,
                 screen, printer);
  DrawDimensionV(cm("d=", s.d), kBlack, float(f.xR + 0.6), float(f.y0), float(f.Y(s.d)), 0.1f, 0.25f, screen,
                 printer);
  return f.Y(S.h) + 1.7;
}

// The legs the shear check designs; none in a slab whose concrete carries the shear.
int StirrupLegs(const CheckSheetData& data) {
  if (!data.inputs.shear || !data.checks.shear) return kSheetStirrups;
  return data.checks.shear->slab ? -1 : data.inputs.shear->ramiona;
}

// The code's assumptions behind every check: the partial factors, for a section drawn without a
// stirrup where its bars lie, and for a T what its flange leaves unchecked.
void CodeAssumptions(const CheckSheetData& data, WorkingColumn& column) {
  const CheckSheetTexts& t = *ActiveCode->checkSheets;
  if (*t.partialFactors) column.Line(t.partialFactors);
  if (*t.slabBars && StirrupLegs(data) < 0) column.Line(t.slabBars);
  if (data.section.hf > 0) column.Line(t.teeNotChecked);
}

std::string ShearInputs(const ShearInput& in) {
  return std::string(ActiveChecksWords().VEd) + " = " + Fixed(in.VEd, 2) + " kN;  ctg \u03B8 max = " +
         Fixed(in.ctgThetaMax, 2);
}

std::string ServiceInputs(const ServiceInput& in, const ServiceCheck& r) {
  return "MEk = " + Fixed(in.MEk, 2) + " kNm;  MEqp = " + Fixed(in.MEqp, 2) + " kNm;  \u03C6(\u221E,t0) = " +
         Fixed(in.phi, 2) + ";  klasa " + in.ekspozycja + " (wmax = " + Fixed(r.wmax, 1) + " mm)";
}

// "leff = 6,00 m, belka swobodnie podparta (K = 1,0); αk = 0,104; φ(∞,t0) = 2,00; εcs = 0,400 ‰; MEqp = …".
std::string DeflectionInputs(const DeflectionInput& in, const DeflectionCheck& r) {
  const SpanSchemeRow& scheme = SchemeRow(in.scheme);
  return "leff = " + Fixed(in.leff, 2) + " m, " + scheme.label + " (K = " + Fixed(r.ld.K, 1) + ");  \u03B1k = " +
         Fixed(in.alphaK, 3) + ";  \u03C6(\u221E,t0) = " + Fixed(r.phi, 2) + ";  \u03B5cs = " + Fixed(r.eps_cs, 3) +
         " \u2030;  MEqp = " + Fixed(in.MEqp, 2) + " kNm;  MEk = " + Fixed(in.MEk, 2) + " kNm;  a \u2264 leff/" +
         std::to_string(in.limit) + (in.partitions ? ", \u015Bcianki dzia\u0142owe" : "");
}

}  // namespace
}  // namespace sheets

void DrawShearSheet(const CheckSheetData& data, bool screen, bool printer, float originX, float originY) {
  using namespace sheets;
  const ShearCheck& r = *data.checks.shear;
  const ShearInput& in = *data.inputs.shear;
  const double below = Header(ActiveChecksWords().title, data, ShearInputs(in), r.warnings, screen, printer,
                              originX, originY);
  const double top = Section(data.section, StirrupLegs(data), screen, printer, originX, below);
  WorkingColumn column(originX + kLeft, top, screen, printer);
  DrawShearWorking(r, data.section, in, column);
  CodeAssumptions(data, column);
}

void DrawServiceSheet(const CheckSheetData& data, bool screen, bool printer, float originX, float originY) {
  using namespace sheets;
  const ServiceCheck& r = *data.checks.service;
  const ServiceInput& in = *data.inputs.service;
  const double below = Header(ActiveCode->checkSheets->serviceTitle, data, ServiceInputs(in, r), r.warnings,
                              screen, printer, originX, originY);
  const double top = Section(data.section, StirrupLegs(data), screen, printer, originX, below);
  DrawServiceStresses(r, data.section, SectionFrame().xR + 3.5, screen, printer);
  WorkingColumn column(originX + kLeft, top, screen, printer);
  DrawServiceWorking(r, data.section, in, column);
  CodeAssumptions(data, column);
}

void DrawDeflectionSheet(const CheckSheetData& data, bool screen, bool printer, float originX, float originY) {
  using namespace sheets;
  const DeflectionCheck& r = *data.checks.deflection;
  const DeflectionInput& in = *data.inputs.deflection;
  const double below = Header(ActiveCode->deflection->title, data, DeflectionInputs(in, r), data.section.warnings,
                              screen, printer, originX, originY);
  const double top = Section(data.section, StirrupLegs(data), screen, printer, originX, below, kDeflectionBoxH);
  const double left = SectionFrame().xR + 3.0, right = originX + SheetW - 2.0;
  DrawDeflectedBeam(r, in, left, right, (below + top) / 2, screen, printer);
  WorkingColumn column(originX + kLeft, top, screen, printer);
  DrawDeflectionWorking(r, data.section, in, column);
  CodeAssumptions(data, column);
}

}  // namespace korvante
