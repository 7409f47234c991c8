// The .deb as an engineer installs it: built with cpack, unpacked with dpkg -x, run from there.
#include <gtest/gtest.h>

#include <cctype>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/run_command.h"

namespace korvante {
namespace {

namespace fs = std::filesystem;

// Standard error joins the output, for the failure messages.
CommandRun Sh(const std::string& command) { return RunCommand(command + " 2>&1"); }

// The lines of a checker's report that start with one of the prefixes ("E: ", "W: ").
std::vector<std::string> LinesStartingWith(const std::string& report, std::initializer_list<std::string> prefixes) {
  // rfind(prefix, 0) == 0 checks only the start of each line, so a prefix inside a line is not
  // counted.
  std::vector<std::string> found;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    for (const std::string& prefix : prefixes)
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

// A program of the package run with no display of any kind.
CommandRun RunWithoutDisplay(const fs::path& program, const std::string& args) {
  // Unsetting these variables leaves the program no X11 or Wayland display and no forced Qt
  // platform.
  return Sh("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program.string() + "' " + args);
}

// All state is static, so the package is built and unpacked once and shared by every test below.
class PackageTest : public ::testing::Test {
 protected:
  // One package for all the tests: building it is the slow part.
  static void SetUpTestSuite() {
    // mkdtemp replaces the XXXXXX in place, hence the writable buffer; if it fails, deb_ stays
    // empty and SetUp fails each test.
    std::string pattern = (fs::temp_directory_path() / "korvante-deb-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    const CommandRun cpack = Sh("cpack -G DEB -B '" + (dir_ / "pkg").string() + "' --config '" KORVANTE_BUILD_DIR
                            "/CPackConfig.cmake'");
    // If several .deb files are present, the last one in iteration order is kept.
    for (const auto& entry : fs::directory_iterator(dir_ / "pkg"))
      if (entry.path().extension() == ".deb") deb_ = entry.path();
    log_ = cpack.out;
    // dpkg -x only unpacks the files, without installing, so Usr() paths point into dir_/root/usr.
    if (!deb_.empty()) Sh("dpkg -x '" + deb_.string() + "' '" + (dir_ / "root").string() + "'");
  }
  // Removes the package, the unpacked tree and the files the tests write into dir_.
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Each test fails at once with cpack's output when no package was found.
  void SetUp() override { ASSERT_FALSE(deb_.empty()) << "cpack made no package:\n" << log_; }

  static fs::path Usr(const std::string& path) { return dir_ / "root/usr" / path; }
  // Trailing newlines are stripped so the value, for example Version, can be spliced into expected
  // strings.
  static std::string Field(const std::string& name) {
    std::string value = Sh("dpkg-deb -f '" + deb_.string() + "' " + name).out;
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  static inline fs::path dir_, deb_;
  static inline std::string log_;
};

TEST_F(PackageTest, ControlFieldsAndLayout) {
  // With several field names dpkg-deb prints "Name: value" lines, so each field is checked as a
  // whole line.
  const CommandRun fields = Sh("dpkg-deb -f '" + deb_.string() + "' Package Depends Section");
  EXPECT_NE(fields.out.find("Section: science\n"), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("Package: korvante\n"), std::string::npos) << fields.out;
  for (const char* dependency : {"libqt6widgets6", "libqt6printsupport6", "qt6-qpa-plugins", "fonts-dejavu-core"})
    EXPECT_NE(fields.out.find(dependency), std::string::npos) << dependency;

  // The link is relative, so it stays valid in the unpacked tree as well as under /usr.
  EXPECT_EQ(fs::read_symlink(Usr("bin/korvante-calc")), "../lib/korvante/korvante-calc");
  for (const char* file : {"lib/korvante/korvante-calc", "lib/korvante/Dane/Romans100.Lzs",
                           "lib/korvante/Dane/Greeks100.Lzs", "share/icons/hicolor/scalable/apps/korvante.svg",
                           "share/icons/hicolor/256x256/apps/korvante.png"})
    EXPECT_TRUE(fs::is_regular_file(Usr(file))) << file;
  EXPECT_EQ(fs::file_size(Usr("lib/korvante/Dane/Romans100.Lzs")), 256u * 608u);
  for (const char* notice : {"lib/korvante/Dane/HERSHEY.txt", "share/doc/korvante/HERSHEY.txt"})
    EXPECT_NE(ReadWholeFile(Usr(notice)).find("Dr. A. V. Hershey"), std::string::npos) << notice;

  const std::string desktop = ReadWholeFile(Usr("share/applications/korvante.desktop"));
  // The newlines on both sides match a whole line, not the start of a longer key or value.
  EXPECT_NE(desktop.find("\nName=Korvante \u2013 przekr\u00F3j zginany\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nExec=korvante %f\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nMimeType=application/x-korvante;\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nCategories=Engineering;Science;\n"), std::string::npos);
}

// The MIME type as the desktop's database takes it: shared-mime-info's own tool builds a
// database from the installed file alone.
TEST_F(PackageTest, CaseFilesAreATypeOfTheirOwn) {
  // A private directory makes update-mime-database read only this package's file, not the system's
  // types.
  const fs::path mime = dir_ / "mime";
  fs::create_directories(mime / "packages");
  fs::copy_file(Usr("share/mime/packages/korvante.xml"), mime / "packages/korvante.xml");
  const CommandRun update = Sh("update-mime-database '" + mime.string() + "'");
  ASSERT_EQ(update.status, 0) << update.out;
  // globs2 lines hold weight:type:glob; matching from the first colon leaves the weight free.
  EXPECT_NE(ReadWholeFile(mime / "globs2").find(":application/x-korvante:*.korvante"), std::string::npos)
      << ReadWholeFile(mime / "globs2");
  const std::string type = ReadWholeFile(mime / "application/x-korvante.xml");
  EXPECT_NE(type.find("<comment xml:lang=\"pl\">Przekr\u00F3j KORVANTE</comment>"), std::string::npos) << type;
  // A subclasses line holds a type and then its parent, so case files are declared a kind of JSON.
  EXPECT_NE(ReadWholeFile(mime / "subclasses").find("application/x-korvante application/json"), std::string::npos);
}

TEST_F(PackageTest, InstalledCalculatorRunsThroughItsLink) {
  // Run with no arguments through the link; the output must begin with the JSON of the default
  // case.
  const CommandRun start = Sh("'" + Usr("bin/korvante-calc").string() + "'");
  ASSERT_EQ(start.status, 0) << start.out;
  EXPECT_EQ(start.out.rfind("{\"simplified\": {\"X0\": 5, \"Y0\": 7.5, \"Skala\": 0.200000003, \"h\": 40, \"b\": 20", 0), 0u)
      << start.out;
  EXPECT_NE(start.out.find("\"n1\": 2, "), std::string::npos);

  // The sheets need the fonts beside the real program, found through the link.
  const fs::path png = dir_ / "start.png";
  const CommandRun sheets = Sh("env -u QT_QPA_PLATFORM -u DISPLAY '" + Usr("bin/korvante-calc").string() + "' --png '" +
                           png.string() + "' > /dev/null");
  EXPECT_EQ(sheets.status, 0) << sheets.out;
  // file_size is called only when the file exists, because it throws otherwise.
  EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0, 10000u);
}

TEST_F(PackageTest, InstalledProgramStartsOffscreen) {
  // KORVANTE_HAS_PROGRAM is false in builds without the GUI target, and then the test is skipped.
  if (!KORVANTE_HAS_PROGRAM) GTEST_SKIP() << "the program target korvante is not in this build yet";
  ASSERT_TRUE(fs::exists(Usr("bin/korvante")));
  // The desktop entry's command, found on the path through the link in bin.
  const std::string desktop = ReadWholeFile(Usr("share/applications/korvante.desktop"));
  const size_t exec = desktop.find("\nExec=");
  ASSERT_NE(exec, std::string::npos);
  // The command starts 6 characters after the match, past "\nExec=", and runs to the line's end,
  // e.g. "korvante %f".
  std::string command = desktop.substr(exec + 6, desktop.find('\n', exec + 1) - exec - 6);
  // A file manager puts the double-clicked file in place of %f.
  const size_t file = command.find("%f");
  ASSERT_NE(file, std::string::npos) << command;
  // A minimal case file gives the program a real file to open in place of %f.
  std::ofstream(dir_ / "belka.korvante") << "{\"format\": \"korvante-case\", \"version\": 1, \"inputs\": {}}";
  command.replace(file, 2, "'" + (dir_ / "belka.korvante").string() + "'");
  // Still running when stopped after two seconds: it started and did not fail.
  const CommandRun program = Sh("PATH='" + Usr("bin").string() + "':\"$PATH\" QT_QPA_PLATFORM=offscreen timeout -s TERM 2 " +
                                command);
  // timeout returns 124 only when it had to stop the command; a program that exits or crashes on
  // its own gives another status.
  EXPECT_EQ(program.status, 124) << command << ": " << program.out;
}

// Debian's own checker: no error and no warning; an override in the package names its reason.
TEST_F(PackageTest, LintianReportsNoErrorOrWarning) {
  // --no-cfg ignores any user configuration, and the display level hides informational tags.
  const CommandRun lintian = Sh("lintian --allow-root --no-cfg --display-level '>=warning' '" + deb_.string() + "'");
  EXPECT_TRUE(LinesStartingWith(lintian.out, {"E: ", "W: "}).empty()) << lintian.out;
  // If lintian is missing, the shell reports "command not found", which would otherwise pass the
  // empty check above.
  EXPECT_EQ(lintian.out.find("command not found"), std::string::npos) << lintian.out;
}

TEST_F(PackageTest, DesktopEntryAndMetainfoPassTheirValidators) {
  const CommandRun desktop = Sh("desktop-file-validate '" + Usr("share/applications/korvante.desktop").string() + "'");
  EXPECT_EQ(desktop.status, 0) << desktop.out;
  // The validator prints nothing for a clean file, so even a hint fails the test.
  EXPECT_TRUE(desktop.out.empty()) << desktop.out;

  const fs::path metainfo = Usr("share/metainfo/korvante.metainfo.xml");
  ASSERT_TRUE(fs::is_regular_file(metainfo));
  const CommandRun appstream = Sh("appstreamcli validate --no-net '" + metainfo.string() + "'");
  // Finding "Validation" shows that the validator actually ran and reported.
  EXPECT_NE(appstream.out.find("Validation"), std::string::npos) << appstream.out;
  EXPECT_TRUE(LinesStartingWith(appstream.out, {"E: "}).empty()) << appstream.out;
  // A warning is accepted only when packaging/appstream-warnings gives it a reason.
  const std::string accepted = ReadWholeFile(KORVANTE_SOURCE_DIR "/packaging/appstream-warnings");
  for (const std::string& warning : LinesStartingWith(appstream.out, {"W: "})) {
    // For a line such as "W: korvante:12: some-tag detail", tag is the space after "12:" and name
    // becomes "some-tag".
    const size_t tag = warning.find(' ', warning.find(':', 3) + 1);
    const std::string name = warning.substr(tag + 1, warning.find(' ', tag + 1) - tag - 1);
    // The accepted file must hold the name at the start of a line after the first line, followed
    // by a space.
    EXPECT_NE(accepted.find("\n" + name + " "), std::string::npos) << warning;
  }

  const std::string xml = ReadWholeFile(metainfo);
  for (const char* part : {"<id>korvante</id>", "<launchable type=\"desktop-id\">korvante.desktop</launchable>",
                           "<binary>korvante-calc</binary>", "<mediatype>application/x-korvante</mediatype>",
                           "<summary xml:lang=\"pl\">", "<content_rating type=\"oars-1.1\"/>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part;
  // The metainfo's release must carry the same version as the package's control field.
  EXPECT_NE(xml.find("<release version=\"" + Field("Version") + "\" date=\""), std::string::npos) << xml;
}

TEST_F(PackageTest, ChangelogStartsWithThePackageVersionAndCopyrightNamesBothLicences) {
  const CommandRun changelog = Sh("zcat '" + Usr("share/doc/korvante/changelog.gz").string() + "'");
  ASSERT_EQ(changelog.status, 0) << changelog.out;
  // The newest changelog entry must be the package's own version; older entries such as 1.0.1 stay
  // below it.
  EXPECT_EQ(changelog.out.rfind("korvante (" + Field("Version") + ") unstable; urgency=medium\n\n  * ", 0), 0u)
      << changelog.out;
  EXPECT_NE(changelog.out.find("korvante (1.0.1) "), std::string::npos);

  const std::string copyright = ReadWholeFile(Usr("share/doc/korvante/copyright"));
  for (const char* part : {"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n",
                           "\nLicense: MIT\n Permission is hereby granted", "\nLicense: Hershey\n",
                           "Dr.\n        A. V. Hershey", "(mit-eddie!ci-dandelion!hurt)"})
    EXPECT_NE(copyright.find(part), std::string::npos) << part;
}

// The pages as man shows them: each program's options, made from its own --help.
TEST_F(PackageTest, ManualPagesShowTheOptionsOfEachProgram) {
  struct Page {
    const char* program;
    std::vector<const char*> options;
  };
  const std::vector<Page> pages = {
      {"korvante", {"--help", "--version", "korvante-calc --help"}},
      {"korvante-calc", {"--batch", "--csv", "--png", "--pdf", "--help", "--version", "Moment_Msd", "Exit status"}},
  };
  for (const Page& page : pages) {
    // The korvante page is skipped when that program is not part of the build.
    if (!KORVANTE_HAS_PROGRAM && std::string(page.program) == "korvante") continue;
    const fs::path file = Usr("share/man/man1/" + std::string(page.program) + ".1.gz");
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    // MANWIDTH fixes the line width, and col -b removes the backspace overstrikes man uses for
    // bold text.
    const CommandRun man = Sh("MANWIDTH=100 man -l '" + file.string() + "' | col -b");
    ASSERT_EQ(man.status, 0) << man.out;
    EXPECT_NE(man.out.find("\nSYNOPSIS\n       " + std::string(page.program) + " ["), std::string::npos) << man.out;
    // Justified lines stretch the blanks between words.
    std::string words;
    // Collapses each run of whitespace to one space, so "Exit status" is found even where
    // justification widened the gap or a line break split it.
    for (char c : man.out)
      if (!(std::isspace(static_cast<unsigned char>(c)) && !words.empty() && words.back() == ' '))
        words += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    for (const char* option : page.options) EXPECT_NE(words.find(option), std::string::npos) << page.program << " " << option;
  }
}

TEST_F(PackageTest, HelpAndVersionNeedNoDisplay) {
  const std::string version = Field("Version");
  for (const char* program : {"korvante", "korvante-calc"}) {
    // As with the manual pages, korvante is checked only when it is built.
    if (!KORVANTE_HAS_PROGRAM && std::string(program) == "korvante") continue;
    const CommandRun help = RunWithoutDisplay(Usr("bin") / program, "--help");
    EXPECT_EQ(help.status, 0) << help.out;
    EXPECT_NE(help.out.find("\nUsage: " + std::string(program) + " ["), std::string::npos) << help.out;
    const CommandRun shown = RunWithoutDisplay(Usr("bin") / program, "--version");
    EXPECT_EQ(shown.status, 0);
    // The whole output must be exactly one line, with the version taken from the control field.
    EXPECT_EQ(shown.out, std::string(program) + " (KORVANTE) " + version + "\n");
  }
}

}  // namespace
}  // namespace korvante
