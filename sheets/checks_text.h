#pragma once
// Private to sheets/: the lines of the checks' sheet and the words each code uses on it.
#include <string>

#include "core/section_checks.h"
#include "drawing/Canvas.h"
#include "materials/check_rules.h"

namespace korvante::sheets {

// The words of the active code.
const ChecksWords& ActiveChecksWords();

// A column of working lines from (x, y) down, one step apart.
class WorkingColumn {
 public:
  WorkingColumn(double x, double y, bool screen, bool printer) : x_(x), y_(y), screen_(screen), printer_(printer) {}
  void Heading(const std::string& text);
  void Line(const std::string& text, Colour colour = kBlack);
  // "text – spełniony", or in red "text – niespełniony".
  void Verdict(const std::string& text, bool ok);
  void Gap() { y_ += 0.3; }
  double Y() const { return y_; }

 private:
  double x_, y_;
  bool screen_, printer_;
};

// Numbers as the working writes them, with the current decimal separator.
std::string Fixed(double value, int decimals);

void DrawShearWorking(const ShearCheck& shear, const CheckedSection& section, WorkingColumn& column);
void DrawServiceWorking(const ServiceCheck& service, const ServiceInput& input, WorkingColumn& column);
// The cracked section under the quasi-permanent moment beside the drawn section (from X0, Y0,
// Skala): the compression triangle with sigma_c,qp at the face, x_qp dimensioned, sigma_s,qp at
// the bars.
void DrawServiceStresses(const ServiceCheck& service, const CheckedSection& section, double x,
                         bool screen, bool printer);

}  // namespace korvante::sheets
