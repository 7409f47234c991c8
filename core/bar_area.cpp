#include "core/bar_area.h"

#include "core/numeric.h"
#include "text/numtext.h"

namespace korvante {

std::string TensionBarAreaText(const std::string& diameterMmText, const std::string& countText) {
  const long double d = StrToFloat(diameterMmText, "Pr\u0119ty rozci\u0105gane [mm]");
  const int n = StrToInt(countText, "Ilo\u015B\u0107 pr\u0119t\u00F3w");
  // 0.05 turns a diameter in mm into a radius in cm.
  const long double area = (d * 0.05L * static_cast<long double>(kPi)) * (d * 0.05L) * n;
  return FormatFloat("##############0.00", float(area));
}

}  // namespace korvante
