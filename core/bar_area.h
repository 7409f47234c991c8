#pragma once
// The text of L_PolePowierzchni: the area of the tension bars that the capacity check reads.
#include <string>

namespace korvante {

// count bars of the diameter in mm, in cm2 with two decimals ("6,28" for "20" and "2");
// throws ConversionError naming the field whose text is not a number.
std::string TensionBarAreaText(const std::string& diameterMmText, const std::string& countText);

}  // namespace korvante
