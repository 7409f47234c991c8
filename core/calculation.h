#pragma once
// The calculation steps of one recalculation (without drawing), shared by the cycle and korvante-calc.
#include "core/zmienne.h"

namespace korvante {

enum class Task { Design, Capacity };

// The design task while RB_ObliczZbrojenie is checked, else the capacity task.
Task ChosenTask();

// X0 := 5.0, Y0 := 7.5, Skala := 1 / the number in ComboSkala.
// The three steps below throw CalculationError when a value they leave for the sheets is no number;
// the two methods throw LayoutError when compression bars are used that do not reach fyd.
void SetFirstSheetOrigin();
// Design: DesignReinforcement. Capacity: CheckCapacity(E_IloscPretow, L_PolePowierzchni).
void CalculateSimplified(Task task);
// Below the sheets' printing resolution a resisting moment under Msd is float rounding, not a shortfall.
inline constexpr double kShortfallToleranceKNcm = 0.5;
// DesignCapacity() below Msd - kShortfallToleranceKNcm after the simplified design (always false
// for the capacity task): the warning, korvante-calc's "shortfall" and the verdict.
bool Shortfall(Task task);
// MRd of the bars as laid out in `s` after the simplified design [kNcm], from equilibrium: As2 = n2 A2
// only where doubly reinforced and the bars reach fyd at xeff = (As1 - As2) fyd / (fcd b), else 0;
// xeff held at xeff_lim; MRd = fcd b xeff (d - xeff / 2) + As2 fyd (d - a2).
double DesignCapacity(const TSectionState& s);
// The same bars by the general method, `s` after its design [kNcm]: omega(xi) fcd b d = (As1 - As2) fyd
// with As2 where doubly reinforced and reaching fyd in the code's strain plane, xi held at its limit;
// MRd = fcd b d^2 mu(xi) + As2 fyd (d - a2).
double GeneralDesignCapacity(const TSectionState& s);
// X0 := Sheets[1].x + 4.0; Y0 := Sheets[1].y + 7.5.
void SetSecondSheetOrigin();
// SimplifiedPass := false; ksi_eff_lim by the active code's general limit; xeff_lim := ksi_eff_lim * d.
void PrepareGeneralPass();
// The general-method design or capacity computation, with the strains of its strain plane.
void CalculateGeneral(Task task);

}  // namespace korvante
