#pragma once
// Private to sheets/: the lines of the check sheets and the words each code uses on them.
#include <string>

#include "core/deflection.h"
#include "core/section_checks.h"
#include "drawing/Canvas.h"
#include "materials/check_rules.h"
#include "materials/check_sheet_texts.h"
#include "sheets/header_lines.h"

namespace korvante::sheets {

// The words and clauses of the active code.
const ChecksWords& ActiveChecksWords();
const CheckClauses& ActiveClauses();

// One column of working lines from (x, y) down, one step apart, in the sheets' text font; a
// coloured line keeps its colour on paper too.
class WorkingColumn {
 public:
  WorkingColumn(double x, double y, bool screen, bool printer) : x_(x), y_(y), screen_(screen), printer_(printer) {}
  void Heading(const std::string& text);
  void Line(const std::string& text, Colour colour = kBlack);
  // The line with the clause in brackets where the code gives one.
  void Working(const std::string& text, const char* clause);
  // "left ≤ right unit (clause) – spełniony", or in red "left > right unit (clause) – niespełniony".
  void Verdict(const std::string& left, const std::string& right, const std::string& unit, bool ok,
               const char* clause = "");
  // A whole sheet's or check's verdict: "text – spełniony" or in red "text – niespełniony".
  void Outcome(const std::string& text, bool ok, const char* met = "spe\u0142niony",
               const char* failed = "niespe\u0142niony");
  void Gap() { y_ += 0.25; }
  double Y() const { return y_; }

  static constexpr double kSize = 0.32, kStep = kLineStep;

 private:
  double x_, y_;
  bool screen_, printer_;
};

// Numbers as the working writes them, with the current decimal separator.
std::string Fixed(double value, int decimals);
// " (clause)", or nothing where the code cites none.
std::string Clause(const char* clause);

// "Mcr = ..." of the gross section: fctm b h^2/6 for a rectangle, fctm I/(h - yc) for a T.
std::string CrackingMomentText(const CheckedSection& section, double fctm, double Mcr);

void DrawShearWorking(const ShearCheck& shear, const CheckedSection& section, const ShearInput& input,
                      WorkingColumn& column);
void DrawServiceWorking(const ServiceCheck& service, const CheckedSection& section, const ServiceInput& input,
                        WorkingColumn& column);
// The cracked section under the quasi-permanent moment beside the drawn section (from X0, Y0,
// Skala): the compression triangle with sigma_c,qp at the face, x_qp dimensioned, sigma_s,qp at
// the bars; `x` is the stress axis.
void DrawServiceStresses(const ServiceCheck& service, const CheckedSection& section, double x,
                         bool screen, bool printer);

// The deflection's working: the climate's creep and shrinkage where they come from it, the span-to-depth
// check, the two sections, the curvatures and the deflection with its verdict, then the assumptions.
void DrawDeflectionWorking(const DeflectionCheck& deflection, const CheckedSection& section,
                           const DeflectionInput& input, WorkingColumn& column);
// The beam (or cantilever) from `left` to `right` at sheet y with its supports and span, and the
// deflected line under it to the scale of the limit, labelled with a at its largest.
void DrawDeflectedBeam(const DeflectionCheck& deflection, const DeflectionInput& input, double left, double right,
                       double y, bool screen, bool printer);

}  // namespace korvante::sheets
