#pragma once
// A text from outside (a file, a command line) as a message may show it.
#include <string>

namespace korvante {

// At most 60 characters of raw, with every byte that is not part of a printable UTF-8 character
// written as \xNN, and "…" in place of whatever does not fit.
std::string ShownText(const std::string& raw);

}  // namespace korvante
