#pragma once
// Limit relative depth of the compression zone by steel grade (whole, case-sensitive names).
#include <string>

namespace korvante {

// Simplified method: A-0 0.63 ... A-IIIN 0.50; any other text 0.50.
float SimplifiedKsiLimit(const std::string& steel);
// General method: A-0 0.787 ... A-IIIN 0.625; any other text 0.625.
float GeneralKsiLimit(const std::string& steel);

}  // namespace korvante
