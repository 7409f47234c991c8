#pragma once
// The simplified method (rectangular compression block): design and capacity tasks and their steps.
// Each step works on the section record it is given.
#include <cstdint>

#include "core/section_state.h"

namespace korvante {

struct DesignCode;
struct SectionInputs;

// The record the simplified pass starts from: the inputs, a1, a2, d, the simplified limit of xi.
SectionResult StartSection(const SectionInputs& in);

// The design task: areas, bars in rows, resisting moments, at most two attempts and one added bar.
// The record form holds what the method reached when it throws.
SectionResult DesignReinforcement(const SectionInputs& in, const DesignCode& code);
void DesignReinforcement(const SectionInputs& in, const DesignCode& code, SectionResult& s);

void ComputeXeff(SectionResult& s);
void SingleReinforcementAreas(SectionResult& s);
void DoubleReinforcementAreas(SectionResult& s);
void MinimumSpacings(SectionResult& s);
// The least clear spacing of bars of diameter fi [cm] with aggregate of dg [cm].
float MinimumSpacing(float dg, float fi);
void ArrangeTensionBars(SectionResult& s, const DesignCode& code);
void ArrangeCompressionBars(SectionResult& s);
void ResistingMoments(SectionResult& s);

// The capacity task for the inputs' count of tension bars of their total area.
SectionResult CheckCapacity(const SectionInputs& in);
void CheckCapacity(const SectionInputs& in, SectionResult& s);
void ArrangeGivenTensionBars(SectionResult& s, int32_t count);

}  // namespace korvante
