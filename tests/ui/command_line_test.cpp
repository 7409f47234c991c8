// --help and --version answered before the application exists; every other argument starts the window.
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "korvante_version.h"

namespace korvante {
namespace {

// status is set only when AnswerInfoOption answered the arguments itself; empty means the window
// should start.
struct Answer {
  std::optional<int> status;
  std::string out;
};

// Builds a C-style argv with "korvante" first; args is a by-value copy, so data() gives writable
// char* that live until the call returns.
Answer Ask(std::vector<std::string> args) {
  args.insert(args.begin(), "korvante");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::ostringstream out;
  const std::optional<int> status = AnswerInfoOption(int(argv.size()), argv.data(), out);
  return {status, out.str()};
}

TEST(CommandLineTest, HelpInPolishAndEnglishNamesBothOptions) {
  const Answer help = Ask({"--help"});
  EXPECT_EQ(help.status, 0);
  const size_t english = help.out.find("\nUsage: korvante [OPTION]\n");
  ASSERT_NE(english, std::string::npos) << help.out;
  EXPECT_NE(help.out.find("\nU\u017Cycie: korvante [OPCJA]\n"), std::string::npos);
  // Both the Polish part, before the English usage line, and the English part from that line
  // onward must name every option.
  for (const std::string& half : {help.out.substr(0, english), help.out.substr(english)})
    for (const char* option : {"--help, -h", "--version", "korvante-calc --help"})
      EXPECT_NE(half.find(option), std::string::npos) << option;
  // Qt's own arguments before -h do not change the answer.
  EXPECT_EQ(Ask({"-platform", "offscreen", "-h"}).out, help.out);
}

TEST(CommandLineTest, VersionIsOneLineInTheFormHelp2manReads) {
  const Answer version = Ask({"--version"});
  EXPECT_EQ(version.status, 0);
  // One line, "name (package) version", which help2man parses.
  EXPECT_EQ(version.out, "korvante (KORVANTE) " + std::string(KORVANTE_VERSION) + "\n");
}

TEST(CommandLineTest, AnythingElseStartsTheWindow) {
  // No arguments, Qt arguments, an option that only begins like --help, or a file name all leave
  // status empty and print nothing.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"-platform", "offscreen"}, {"--helpx"}, {"belka.korvante"}}) {
    const Answer answer = Ask(args);
    EXPECT_FALSE(answer.status.has_value()) << answer.out;
    EXPECT_TRUE(answer.out.empty());
  }
}

}  // namespace
}  // namespace korvante
