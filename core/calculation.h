#pragma once
// The two methods of one recalculation as functions of the inputs, shared by the cycle and korvante-calc.
#include "core/section_inputs.h"
#include "core/section_state.h"

namespace korvante {

struct DesignCode;

// The simplified method under the inputs' code. Design: DesignReinforcement. Capacity: CheckCapacity.
// Throws CalculationError when a value it leaves for the sheets is no number, LayoutError when
// compression bars are used that do not reach fyd.
SectionResult CalculateSimplified(const SectionInputs& in);
// The general method on the bars the simplified method laid out, with the strains of its strain plane;
// throws as CalculateSimplified.
SectionResult CalculateGeneral(const SectionInputs& in, const SectionResult& simplified);
// The same in a record of the caller's, which holds what the method reached when it throws; the
// general method turns the simplified method's record into its own.
void CalculateSimplifiedInto(const SectionInputs& in, SectionResult& s);
void CalculateGeneralInto(const SectionInputs& in, SectionResult& s);

// Below the sheets' printing resolution a resisting moment under Msd is float rounding, not a shortfall.
inline constexpr double kShortfallToleranceKNcm = 0.5;
// DesignCapacity() below Msd - kShortfallToleranceKNcm after the simplified design (always false
// for the capacity task): the warning, korvante-calc's "shortfall" and the verdict.
bool Shortfall(Task task, const SectionResult& s, const DesignCode& code);
// MRd of the bars as laid out in `s` after the simplified design [kNcm], from equilibrium: As2 = n2 A2
// only where doubly reinforced and the bars reach fyd at xeff = (As1 - As2) fyd / (fcd b), else 0;
// xeff held at xeff_lim; MRd = fcd b xeff (d - xeff / 2) + As2 fyd (d - a2).
double DesignCapacity(const SectionResult& s, const DesignCode& code);
// The same bars by the general method, `s` after its design [kNcm]: omega(xi) fcd b d = (As1 - As2) fyd
// with As2 where doubly reinforced and reaching fyd in the code's strain plane, xi held at its limit;
// MRd = fcd b d^2 mu(xi) + As2 fyd (d - a2).
double GeneralDesignCapacity(const SectionResult& s, const DesignCode& code);

}  // namespace korvante
