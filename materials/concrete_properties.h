#pragma once
// Concrete properties of a class name (MPa), for the hidden panel "Parametry betonu".
#include <array>
#include <string>

namespace korvante {

struct TConcreteProperties {
  float Fccube = 0, Fck = 0, Fctk = 0, Fctm = 0, Fcm = 0, Fcd = 0, Fctd = 0, Fcd_Bet = 0, Ecm = 0;
};

// The result of the last ShowConcreteProperties; zero until then.
extern TConcreteProperties ConcreteProperties;
// Program-start state: every value zero.
void ResetConcreteProperties();

// Pure: the table row of the name (a to z as capitals) and the values derived from it;
// every value 0 for a name that no row matches.
TConcreteProperties ComputeConcreteProperties(const std::string& className);

// The eight read-outs E_Fccube, E_Fck, E_Fctk, E_Fctm, E_Fcd, E_Fctd, E_Fcd_Bet, E_Ecm, formatted.
std::array<std::string, 8> ConcretePropertyTexts(const TConcreteProperties& p);

}  // namespace korvante
