#pragma once
// The exposure classes of the cover dialog: minimum cover, allowance and the description lines.
#include <string>
#include <vector>

namespace korvante {

struct ExposureClass {
  std::string name;                // "X0", "XC1", ... also the button caption
  int cminMm;                      // written to E_cmin
  int deltaCMm;                    // written to E_deltac
  std::string minConcreteClass;    // recommended minimum concrete class
  std::vector<std::string> lines;  // the text a click puts into Memo1, in order
};

// The eleven classes in button order (Button1 X0 ... Button11 XS3).
const std::vector<ExposureClass>& ExposureClasses();

}  // namespace korvante
