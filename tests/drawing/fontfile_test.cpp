/*
 * Tests LoadGlyphFile against glyph files written on the fly into the test temp folder, and tests
 * ProgramFolder. WriteFile builds a file of any length from GlyphRecord images whose stroke count
 * and advance reveal each record's index, so a test can tell which records arrived. Files of
 * exactly kFileSize bytes, longer, one byte shorter and missing are tried. The glyph tables are
 * globals, so they are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "drawing/drawing_engine.h"
#include "text/errors.h"

namespace korvante {
namespace {

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlyphTables(); }
  void TearDown() override { ResetGlyphTables(); }

  // A file of `bytes` bytes whose record i has i strokes and an advance of i / 2.
  std::string WriteFile(const std::string& name, size_t bytes) {
    std::string data(bytes, '\0');
    // The last record is cut at the file's end by the min below, which is how a short file is
    // made.
    for (size_t i = 0, at = 0; at < bytes; ++i, at += sizeof(GlyphRecord)) {
      GlyphRecord r{};
      // Records past 255 in a longer file repeat the values of the first ones.
      r.StrokeCount = int32_t(i % 256);
      r.Advance = float(i % 256) / 2;
      std::memcpy(&data[at], &r, std::min(sizeof r, bytes - at));
    }
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary).write(data.data(), std::streamsize(data.size()));
    return path;
  }
};

// The size at which, per the first test, all 256 records load whole.
constexpr size_t kFileSize = 256 * 608;

TEST_F(FontFileTest, ExactFileLoadsEveryRecord) {
  LoadGlyphFile(WriteFile("exact.lzs", kFileSize), RomansGlyphs);
  EXPECT_EQ(RomansGlyphs[1].StrokeCount, 1);
  EXPECT_EQ(RomansGlyphs[255].StrokeCount, 255);
  // Record 255's advance is 255 / 2.
  EXPECT_EQ(RomansGlyphs[255].Advance, 127.5f);
}

TEST_F(FontFileTest, LongerFileLoadsItsFirst256Records) {
  LoadGlyphFile(WriteFile("long.lzs", kFileSize + 3 * 608 + 5), GreeksGlyphs);
  EXPECT_EQ(GreeksGlyphs[255].StrokeCount, 255);
  EXPECT_EQ(GreeksGlyphs[7].Advance, 3.5f);
}

TEST_F(FontFileTest, ShortFileFailsOnTheLastRecordAndKeepsTheOthers) {
  const std::string path = WriteFile("short.lzs", kFileSize - 1);
  try {
    LoadGlyphFile(path, RomansGlyphs);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Odczyt poza końcem pliku " + path);
  }
  // Records before the cut stay loaded; record 255 is left at zero.
  EXPECT_EQ(RomansGlyphs[254].StrokeCount, 254);
  EXPECT_EQ(RomansGlyphs[255].StrokeCount, 0);
  EXPECT_EQ(RomansGlyphs[255].Advance, 0.0f);
}

TEST_F(FontFileTest, MissingFileNamesTheFile) {
  const std::string path = ::testing::TempDir() + "no-such-font.lzs";
  try {
    LoadGlyphFile(path, RomansGlyphs);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Nie znaleziono pliku " + path);
  }
}

TEST_F(FontFileTest, ProgramFolderIsTheFolderOfTheExecutableNotTheWorkingDirectory) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // The test binary itself, named drawing_tests, must be found in the returned folder.
  EXPECT_TRUE(std::ifstream(folder + "drawing_tests").good());
}

}  // namespace
}  // namespace korvante
