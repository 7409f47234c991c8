#pragma once
// Values that the sheets print or draw must be numbers: infinities and NaN end the cycle.
#include <initializer_list>

namespace korvante {

struct NamedValue {
  const char* name;  // the symbol the sheets use
  double value;
};

// Throws CalculationError naming the first value that is infinite or NaN.
void RequireNumbers(std::initializer_list<NamedValue> values);

}  // namespace korvante
