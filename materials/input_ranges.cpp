#include "materials/input_ranges.h"

namespace korvante {

namespace {

// cmin,dur is never below 10 mm in PN-EN 1992-1-1's table; PN-B-03264 leaves the cover to the dialog.
constexpr struct {
  Norma norma;
  CoverFloor floor;
} kCoverFloors[] = {
    {Norma::PN_B_03264, {0, ""}},
    {Norma::PN_EN_1992_1_1, {10, "cmin,dur PN-EN 1992-1-1 wynosi co najmniej 10 mm"}},
};

}  // namespace

const CoverFloor& CoverFloorOf(const DesignCode& code) {
  for (const auto& entry : kCoverFloors)
    if (entry.norma == code.norma) return entry.floor;
  return kCoverFloors[0].floor;
}

}  // namespace korvante
