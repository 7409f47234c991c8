#pragma once
// The options that the program answers on standard output before any window or display exists.
#include <optional>
#include <ostream>

namespace korvante {

// Answers --help (-h) and --version and gives the exit status; nothing when the window should start.
std::optional<int> AnswerInfoOption(int argc, char** argv, std::ostream& out);

}  // namespace korvante
