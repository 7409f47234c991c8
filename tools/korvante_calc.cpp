/*
 * Entry point of korvante-calc: gathers the arguments, whether stderr is a terminal and stdin's
 * size into a CalcEnvironment, adds the Qt sheet renderer when built with it, and returns
 * RunCalc's status.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/calc_cli.h"
#ifdef KORVANTE_CALC_WITH_QT
#include "tools/qt_sheet_renderer.h"
#endif

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  korvante::CalcEnvironment env;
  env.stderrIsTerminal = isatty(STDERR_FILENO) == 1;
  struct stat input {};
  // Only a regular file has a known size; pipes leave stdinBytes unset.
  if (fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode)) env.stdinBytes = input.st_size;
#ifdef KORVANTE_CALC_WITH_QT
  korvante::QtSheetRenderer renderer(argc, argv);
  env.renderer = &renderer;
#endif
  return korvante::RunCalc(args, std::cin, std::cout, std::cerr, env);
}
