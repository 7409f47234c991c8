#include "materials/grades.h"

#include "core/numtext.h"

namespace korvante {

const std::vector<GradeStrength> ConcreteStrengthTable = {
    {"B15", "8,0", true},   {"B20", "10,6", true},  {"B25", "13,3", true},  {"B30", "16,7", true},
    {"B37", "20,0", true},  {"B45", "23,3", true},  {"B50", "26,7", true},  {"B55", "30,0", true},
    {"B60", "33,3", true},  {"B65", "36,7", false}, {"B70", "40,0", false},
};

const std::vector<GradeStrength> SteelStrengthTable = {
    {"A-0", "190", true}, {"A-I", "210", true}, {"A-II", "310", true}, {"A-III", "350", true}, {"A-IIIN", "420", true},
};

namespace {

std::optional<std::string> Lookup(const std::vector<GradeStrength>& table, const std::string& name) {
  const std::string key = UpperAsciiLetters(name);
  for (const GradeStrength& row : table) {
    if (key != row.name) continue;
    std::string text = row.strength;
    for (char& c : text)
      if (c == ',') c = DecimalSeparator;
    return text;
  }
  return std::nullopt;
}

std::vector<std::string> Listed(const std::vector<GradeStrength>& table) {
  std::vector<std::string> items;
  for (const GradeStrength& row : table)
    if (row.listed) items.emplace_back(row.name);
  return items;
}

}  // namespace

std::string UpperAsciiLetters(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::optional<std::string> ConcreteStrengthText(const std::string& name) { return Lookup(ConcreteStrengthTable, name); }

std::optional<std::string> SteelStrengthText(const std::string& name) { return Lookup(SteelStrengthTable, name); }

std::vector<std::string> ConcreteComboItems() { return Listed(ConcreteStrengthTable); }

std::vector<std::string> SteelComboItems() { return Listed(SteelStrengthTable); }

}  // namespace korvante
