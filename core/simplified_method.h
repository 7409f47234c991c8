#pragma once
// The simplified method (rectangular compression block): design and capacity tasks and their steps.
// Each step reads and writes S only.
#include <cstdint>

namespace korvante {

// The design task: areas, bars in rows, resisting moments, at most two attempts and one added bar.
void DesignReinforcement();

void ComputeXeff();
void SingleReinforcementAreas();
void DoubleReinforcementAreas();
void MinimumSpacings();
void ArrangeTensionBars();
void ArrangeCompressionBars();
void ResistingMoments();

// The capacity task for `count` tension bars of total `area` cm2.
void CheckCapacity(int32_t count, float area);
void ArrangeGivenTensionBars(int32_t count);

}  // namespace korvante
