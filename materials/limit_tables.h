#pragma once
// Limit relative depth of the compression zone: by steel grade name, or from the design yield strength.
#include <string>

namespace korvante {

// Simplified method: A-0 0.63 ... A-IIIN 0.50; any other text 0.50.
float SimplifiedKsiLimit(const std::string& steel);
// General method: A-0 0.787 ... A-IIIN 0.625; any other text 0.625.
float GeneralKsiLimit(const std::string& steel);

// The balanced section with the concrete at 3.5 per mille and the steel at its yield strain fyd / Es:
// xi_lim = 3.5 / (3.5 + fyd / 200) with fyd in MPa (here given in kN/cm2); the block's limit is 0.8 of it.
float YieldKsiLimit(float fydKNcm2);
float YieldBlockKsiLimit(float fydKNcm2);

}  // namespace korvante
