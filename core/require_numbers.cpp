/*
 * Walks the values in order and throws CalculationError at the first infinite or NaN one, naming
 * its symbol; later values go unchecked.
 */
#include "core/require_numbers.h"

#include <cmath>
#include <string>

#include "text/errors.h"

namespace korvante {

void RequireNumbers(std::initializer_list<NamedValue> values) {
  for (const NamedValue& v : values) {
    if (!std::isfinite(v.value))
      throw CalculationError(std::string("Obliczenie nie daje wyniku liczbowego (") + v.name +
                             "): sprawd\u017A wymiary przekroju i wytrzyma\u0142o\u015Bci materia\u0142\u00F3w");
  }
}

}  // namespace korvante
