// A short monkey run on the real window with a fixed seed (the fuzz target window_fuzz runs the
// same monkey on the fuzzer's bytes).
#include "tests/ui/monkey.h"

#include <QTemporaryDir>
#include <cstdio>

#include "form_fixture.h"

namespace korvante {
namespace {

using MonkeyTest = FormTest;

constexpr int kActions = 800;

TEST_F(MonkeyTest, AfterRandomUserActionsTheWindowStillCalculatesTheStartInputs) {
  const StartResults expected = Monkey::ExpectedStartResults();
  QTemporaryDir pdfFolder;
  SeededChoices choices(14);
  Monkey monkey(*form, *otulenie, choices, pdfFolder.path());
  for (int i = 0; i < kActions; ++i) monkey.Step();
  const StartResults after = monkey.RecalculateStartInputs();
  EXPECT_EQ(after.texts, expected.texts);
  EXPECT_EQ(after.values, expected.values);
  EXPECT_EQ(after.messages, 0);
  EXPECT_FALSE(after.stale);
  EXPECT_GT(InkPixels(0, 0, form->PreviewWidth(), form->PreviewHeight()), 1000);

  std::printf("monkey: %ld actions, %ld cycles drew the sheets, %ld messages, %ld red bands, %ld other dialogs\n",
              monkey.Actions(), monkey.CyclesDrawn(), monkey.Messages(), monkey.BandsShown(),
              monkey.DialogsAnswered());
  for (const auto& [name, n] : monkey.ActionCounts()) std::printf("  %5ld x %s\n", n, name.c_str());
  for (const auto& [kind, n] : monkey.MessageCounts())
    std::printf("  %5ld x „%s”\n", n, kind.c_str());
}

}  // namespace
}  // namespace korvante
