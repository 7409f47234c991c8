#pragma once
// The invariants that every case of the input space must keep, checked on the section state
// and on what the cycle drew into a recording canvas.
#include <map>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/section_checks.h"
#include "core/section_state.h"
#include "drawing/RecordingCanvas.h"

namespace korvante::testing {

// Broken invariants by kind, each with the cases that broke it.
class Findings {
 public:
  void Add(const std::string& kind, const std::string& detail);
  bool Empty() const { return byKind_.empty(); }
  // Each kind with its number of cases and the first few of them.
  std::string Summary(size_t examplesPerKind = 3) const;

 private:
  std::map<std::string, std::vector<std::string>> byKind_;
};

// The bar arrangement: d = h - a1, at least two bars a side, rows that add up to the counts.
void CheckArrangement(const TSectionState& s, const std::string& where, Findings& f);
// Every float of the record is finite.
void CheckFinite(const TSectionState& s, const std::string& where, Findings& f);
// After the simplified pass: xeff within its limit; in the design task the resisting moments
// reach Msd, or else the shortfall warning was drawn (and only then).
void CheckSimplified(const TSectionState& s, Task task, bool warningDrawn, const std::string& where,
                     Findings& f);
// After the general pass: xeff = ksi_eff d within the general limits, mx = wx zx.
void CheckGeneral(const TSectionState& s, const std::string& where, Findings& f);

// The shear check: every value a number (c is infinite without a force), the spacing within each
// of its limits, and a check that holds with stirrups carries VEd.
void CheckShearResult(const ShearCheck& r, const std::string& where, Findings& f);
// The service check: every value a number; `more` is the same section under a larger MEqp, whose
// crack width is not smaller.
void CheckServiceResult(const ServiceCheck& r, const ServiceCheck& more, const std::string& where, Findings& f);

// What the preview cycle drew: every coordinate inside `bounds` (device pixels), sane pens and
// font heights, and on each of the two sheets every bar inside its stirrups, as many bars as the
// record holds. `simplified` and `general` are the records each sheet was drawn from.
struct DeviceBox {
  long x1, y1, x2, y2;
};
void CheckDrawing(const RecordingCanvas& preview, const DeviceBox& bounds,
                  const TSectionState& simplified, const TSectionState& general,
                  const std::string& where, Findings& f);
// Whether the preview holds the shortfall warning.
bool WarningDrawn(const RecordingCanvas& preview);

}  // namespace korvante::testing
