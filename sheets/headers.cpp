// The header block of both sheets: five lines of labels, plus the bar text of the capacity task.
#include <string>

#include "core/zmienne.h"
#include "drawing/Rysowanie.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "text/numtext.h"

namespace korvante {
namespace {

enum class Line2 { Moment, Bars };

std::string Cm(float value) { return FormatFloat("#####0.##", value); }

void DrawHeader(Line2 line2, const char* title, bool screen, bool printer, float ox, float oy) {
  const SheetTexts& t = ActiveCode->sheet;
  const double x = double(ox) + 1.0;
  DrawLabel("BETON   " + S.ConcreteClass.str() + ";  STAL   " + S.SteelClass.str(), kBlack, x,
            double(oy) + 1.2, 0.7, screen, printer);
  if (line2 == Line2::Moment) {
    // A hogging moment keeps its sign here; the working below uses its magnitude.
    const double moment = (S.Hogging ? -0.01 : 0.01) * double(S.Msd);
    DrawLabel(std::string("Moment zginający ") + t.moment + " =" + FormatFloat("#####0.00", moment) + "[kNm]" +
                  (S.Hogging ? " \u2013 rozci\u0105gana g\u00F3ra" : ""),
              kBlack, x, double(oy) + 2.1, 0.5, screen, printer);
  } else {
    DrawLabel(
        "Pole zbrojenia rozciąganego As1=" + FormatFloat("#####0.00", S.As1) + "[cm2], założono",
        kBlack, x, double(oy) + 2.1, 0.5, screen, printer);
    DrawTextGreek(std::to_string(S.n1) + "F" + FormatFloat("#0", double(S.fi1) * 10), kBlack,
                  double(ox) + 13.5, double(oy) + 2.1, 0.5, 0.5, 0.5, 0, screen, printer);
  }
  DrawLabel(
      "h =" + Cm(S.h) + "[cm];" + " b =" + Cm(S.b) + "[cm];" + " cnom =" + Cm(S.cnom) + "[cm]",
      kBlack, x, double(oy) + 2.9, 0.5, screen, printer);
  DrawLabel("fcd =" + FormatFloat(t.strengthPattern, double(S.fcd) * 10) +
                "[MPa];  fyd =" + FormatFloat(t.strengthPattern, double(S.fyd) * 10) + "[MPa]",
            kBlack, x, double(oy) + 3.7, 0.5, screen, printer);
  DrawLabel(title, kBlack, x, double(oy) + 4.8, 0.6, screen, printer);
}

}  // namespace

void DrawHeaderDesignSimplified(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Moment, ActiveCode->sheet.titleSimplified, screen, printer, originX, originY);
}

void DrawHeaderCapacitySimplified(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Bars, ActiveCode->sheet.titleSimplified, screen, printer, originX, originY);
}

void DrawHeaderDesignGeneral(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Moment, ActiveCode->sheet.titleGeneral, screen, printer, originX, originY);
}

void DrawHeaderCapacityGeneral(bool screen, bool printer, float originX, float originY) {
  DrawHeader(Line2::Bars, ActiveCode->sheet.titleGeneral, screen, printer, originX, originY);
}

}  // namespace korvante
