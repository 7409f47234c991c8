#pragma once
// Concrete classes and steel grades with their design strengths (texts in MPa, as the labels show them).
#include <optional>
#include <string>
#include <vector>

namespace korvante {

struct GradeStrength {
  const char* name;
  const char* strength;  // with a decimal comma; the lookups write the current separator
  bool listed;           // in the combo box's drop-down list
};

extern const std::vector<GradeStrength> ConcreteStrengthTable;
extern const std::vector<GradeStrength> SteelStrengthTable;

// Letters a to z turned into capitals; nothing else changes, no blanks are trimmed.
std::string UpperAsciiLetters(const std::string& text);

// The strength text of the grade named `name` (compared whole after UpperAsciiLetters);
// nothing when no grade matches, so the label keeps its old caption.
std::optional<std::string> ConcreteStrengthText(const std::string& name);
std::optional<std::string> SteelStrengthText(const std::string& name);

// The drop-down lists: B15 to B60, and A-0 to A-IIIN (main bars and stirrups alike).
std::vector<std::string> ConcreteComboItems();
std::vector<std::string> SteelComboItems();

}  // namespace korvante
