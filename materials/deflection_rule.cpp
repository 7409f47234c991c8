#include "materials/deflection_rule.h"

namespace korvante {

// The recommended K and expressions of the span-to-depth ratio; 1.5 caps the steel factor.
const DeflectionRule kEnDeflectionRule = {
    "UGI\u0118CIE wg PN-EN 1992-1-1",
    {1.0, 1.3, 1.5, 0.4},
    1.0 / 8,
    1.0 / 2,
    0.5,
    {11, 1.5, 3.2, 1.0 / 12, 1e-3, 500, 1.5, 3, 0.8, 7},
    {"7.4.1(4), (5)", "7.4.2(2), (7.16)", "7.4.2(2), (7.17)", "7.4.2(2)", "7.4.3(5)", "7.4.3(3), (7.19)",
     "7.4.3(3), (6)", "7.4.3(7)", "za\u0142. B, 3.1.4(6)"}};

}  // namespace korvante
