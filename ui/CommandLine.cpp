/*
 * Scans the command line for the two information options and writes either the two-language help
 * text or the version line, with the version macro joined into the literals at compile time. The
 * caller gets an exit status when an option was answered and nothing otherwise, so it starts the
 * window only in the second case.
 */
#include "ui/CommandLine.h"

#include <string_view>

#include "korvante_version.h"

namespace korvante {
namespace {

// Polish, then English, as korvante-calc --help; help2man makes the manual page of it.
const char* const kHelp = R"(korvante )" KORVANTE_VERSION R"(: wymiarowanie zginanego prostokątnego przekroju żelbetowego
wg PN-B-03264 albo PN-EN 1992-1-1.
Program otwiera okno: po prawej dane przekroju (wymiary, otulina, beton, stal, pręty,
zadanie), po lewej podgląd dwóch arkuszy obliczeń, metodą uproszczoną i metodą ogólną.
Każda zmiana danych przelicza oba arkusze; „Druk” i „PDF” wydają je na papier lub do pliku.

Użycie: korvante [OPCJA]

Opcje:
  --help, -h     ten opis.
  --version      numer wersji.
Obliczenia bez okna, wiele przypadków naraz: korvante-calc --help.

korvante )" KORVANTE_VERSION R"(: bending design of a rectangular reinforced-concrete section
(PN-B-03264 or PN-EN 1992-1-1).
The program opens its window: the section's inputs on the right (dimensions, cover,
concrete, steel, bars, task), the preview of the two calculation sheets on the left,
by the simplified and by the general method. Every change of an input recalculates
both sheets; "Druk" prints them and "PDF" writes them into a file.

Usage: korvante [OPTION]

Options:
  --help, -h     this text.
  --version      the version number.
Calculations without a window, many cases at once: korvante-calc --help.
)";

}  // namespace

std::optional<int> AnswerInfoOption(int argc, char** argv, std::ostream& out) {
  // Starts at index 1 to skip the program name; the first information option wins, so "--version
  // --help" prints only the version line.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out << kHelp;
      return 0;
    }
    if (arg == "--version") {
      out << "korvante (KORVANTE) " KORVANTE_VERSION "\n";
      return 0;
    }
  }
  // Every other argument, such as a case file to open, is left to the window; unknown options are
  // not rejected here.
  return std::nullopt;
}

}  // namespace korvante
