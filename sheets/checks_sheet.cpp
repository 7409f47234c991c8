// The third sheet: the header block, the section with its stirrup legs, the working of the
// shear check and, where the code has the rules, of the serviceability check.
#include <algorithm>
#include <string>

#include "text/numtext.h"
#include "core/zmienne.h"
#include "drawing/Rysowanie.h"
#include "materials/check_rules.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/checks_text.h"
#include "sheets/section_frame.h"

namespace korvante {
namespace sheets {
namespace {

constexpr Colour kStirrupGrey = 0x646464;
constexpr double kLabel = 0.4, kStep = 0.6;

}  // namespace

const ChecksWords& ActiveChecksWords() { return ActiveCode->shear->words; }

std::string Fixed(double value, int decimals) { return FloatToStrFixed(value, decimals); }

void WorkingColumn::Heading(const std::string& text) {
  DrawLabel(text, kBlack, x_, y_, 0.5, screen_, printer_);
  y_ += kStep + 0.1;
}

void WorkingColumn::Line(const std::string& text, Colour colour) {
  DrawLabel(text, colour, x_, y_, kLabel, screen_, printer_);
  y_ += kStep;
}

void WorkingColumn::Verdict(const std::string& text, bool ok) {
  Line(text + (ok ? " \u2013 spe\u0142niony" : " \u2013 niespe\u0142niony"), ok ? kBlack : kRed);
}

namespace {

void Header(const CheckedSection& section, const CheckInputs& in, bool screen, bool printer, double ox,
            double oy) {
  const ChecksWords& w = ActiveChecksWords();
  const double x = ox + 1.0;
  const auto line = [&](const std::string& text, double dy, double size = 0.5) {
    DrawLabel(text, kBlack, x, oy + dy, size, screen, printer);
  };
  const auto cm = [](double v) { return FormatFloat("#####0.##", v); };
  const std::string strength = ActiveCode->sheet.strengthPattern;
  line("BETON   " + S.ConcreteClass.str() + ";  STAL   " + S.SteelClass.str(), 1.2, 0.7);
  line("h =" + cm(section.h) + "[cm]; b =" + cm(section.b) + "[cm]; cnom =" + cm(section.cnom) +
           "[cm]; strzemiona \u00D8" + FormatFloat("#0", section.fiS * 10) + ", ramiona: " +
           std::to_string(in.shear->ramiona),
       2.1);
  line("fcd =" + FormatFloat(strength, section.fcd) + "[MPa];  fyd =" + FormatFloat(strength, double(S.fyd) * 10) +
           "[MPa];  fywd =" + FormatFloat(strength, section.fywd) + "[MPa]",
       2.9);
  line(std::string(w.VEd) + " =" + Fixed(in.shear->VEd, 2) + "[kN];  ctg \u03B8 max =" + Fixed(in.shear->ctgThetaMax, 2),
       3.7);
  if (in.service) {
    const ServiceInput& s = *in.service;
    line("MEk =" + Fixed(s.MEk, 2) + "[kNm];  MEqp =" + Fixed(s.MEqp, 2) + "[kNm];  \u03C6(\u221E,t0) =" +
             Fixed(s.phi, 2) + ";  klasa " + s.ekspozycja,
         4.5);
  }
  line(w.title, 5.6, 0.6);
}

// Legs inside the outer stirrup, evenly across the width between its two.
void InnerLegs(int legs, double left, double right, double top, double bottom, bool screen, bool printer) {
  const SectionFrame f;
  for (int i = 1; i < legs - 1; ++i) {
    const double x = f.XL(left + (right - left) * i / (legs - 1));
    DrawLine(kStirrupGrey, screen, x, f.Y(top), x, f.Y(bottom), 0.1, printer);
  }
}

void Section(const CheckedSection& section, int legs, bool screen, bool printer) {
  const SectionFrame f;
  DrawRect(kBlack, kLightGrey, f.x0, f.y0, f.xR, f.Y(S.h), true, 0.01, screen, printer);
  const double left = double(S.cnom) + S.fiS, right = double(S.b) - S.cnom - S.fiS;
  const double top = left, bottom = double(S.h) - S.cnom - S.fiS;
  DrawStirrup(kStirrupGrey, screen, left, top, right, bottom, S.fiS, S.fi1, S.fi2, 0.1, printer);
  InnerLegs(legs, left, right, top, bottom, screen, printer);
  DrawTensionBars(kBlack, kRed, 0.1f, screen, printer);
  if (!S.SingleReinforced) {
    DrawCompressionBars(kBlack, kGreen, 0.1f, screen, printer);
  } else {
    const float y = float(top + 0.5 * S.fi2);
    DrawCircle(kBlack, kRed, float(right - 0.5 * S.fi2), y, S.fi2, 0.1f, false, screen, printer);
    DrawCircle(kBlack, kRed, float(left + 0.5 * S.fi2), y, S.fi2, 0.1f, false, screen, printer);
  }
  const auto cm = [](const char* label, double v) { return label + FormatFloat("####0.##", v) + "cm"; };
  DrawDimensionH(cm("b=", section.b), kBlack, float(f.x0), float(f.xR), float(f.Y(S.h) + 0.8), 0.1f, 0.25f,
                 screen, printer);
  DrawDimensionV(cm("h=", section.h), kBlack, float(f.x0 - 0.8), float(f.y0), float(f.Y(S.h)), 0.1f, 0.25f,
                 screen, printer);
  DrawDimensionV(cm("d=", section.d), kBlack, float(f.xR + 0.6), float(f.y0), float(f.Y(section.d)), 0.1f, 0.25f,
                 screen, printer);
}

}  // namespace
}  // namespace sheets

void DrawChecksSheet(const CheckedSection& section, const CheckInputs& inputs, const SectionChecks& checks,
                     bool screen, bool printer, float originX, float originY) {
  using namespace sheets;
  // The section fits a box of 6 x 6 cm whatever its size, so that the working below keeps its place.
  constexpr double kBox = 6.0, kTop = 7.0, kWorkingTop = 15.0;
  const double ox = originX, oy = originY;
  Header(section, inputs, screen, printer, ox, oy);
  S.Skala = float(std::min(kBox / double(S.b), kBox / double(S.h)));
  S.X0 = float(ox + 2.5);
  S.Y0 = float(oy + kTop);
  Section(section, inputs.shear->ramiona, screen, printer);
  WorkingColumn shear(ox + 1.0, oy + kWorkingTop, screen, printer);
  DrawShearWorking(*checks.shear, section, shear);
  WorkingColumn service(ox + 10.8, oy + kWorkingTop, screen, printer);
  if (checks.service) {
    DrawServiceStresses(*checks.service, section, ox + 12.5, screen, printer);
    DrawServiceWorking(*checks.service, *inputs.service, service);
  } else {
    service.Heading("SGU");
    service.Line("Stan graniczny u\u017Cytkowalno\u015Bci (napr\u0119\u017Cenia, rysy)");
    service.Line("jest liczony tylko wg PN-EN 1992-1-1.");
  }
}

}  // namespace korvante
