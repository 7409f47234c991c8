// The monkey on the real main window (tests/ui/monkey.h): the fuzzer's bytes choose the user
// actions, at most 64 of them. After each input the start inputs are put back, and the window
// must give the texts and results they gave before any input.
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdint>

#include "cycle/Recalculate.h"
#include "fuzz/fuzz_check.h"
#include "tests/ui/monkey.h"
#include "tests/ui/offscreen_screen.h"
#include "text/numtext.h"
#include "ui/main_window.h"
#include "ui/Guard.h"
#include "ui/Otulenie.h"
#include "ui/Startup.h"

using namespace korvante;

namespace {

constexpr int kMaxActions = 64, kActionBoundSeconds = 10;

struct Program {
  OffscreenScreen screen;
  std::unique_ptr<GuardedApplication> app;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TOtulenie> cover;
  QTemporaryDir pdfFolder;
  StartResults expected;
};
Program* program = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  program = new Program;  // lives as long as the fuzzer
  if (!program->screen.Prepare()) return 1;
  static int argc = 1;
  static char name[] = "window_fuzz";
  static char* argv[] = {name, nullptr};
  program->app = std::make_unique<GuardedApplication>(argc, argv);
  PrepareApplication(*program->app);
  DecimalSeparator = ',';
  program->form = std::make_unique<TForm1>();
  program->cover = std::make_unique<TOtulenie>(program->form.get());
  program->form->Otulenie = program->cover.get();
  program->form->show();
  QApplication::processEvents();
  Printer = nullptr;  // "Druk" must never reach a printer of the machine
  program->expected = Monkey::ExpectedStartResults();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteChoices choices(data, size);
  Monkey monkey(*program->form, *program->cover, choices, program->pdfFolder.path(),
                kActionBoundSeconds);
  for (int i = 0; i < kMaxActions && monkey.Step(); ++i) {
  }
  FUZZ_CHECK(monkey.RecalculateStartInputs() == program->expected);
  return 0;
}
