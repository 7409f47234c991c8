// The text cache keeps to its memory bound by dropping the pixels used least recently.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/text_pixels.h"

namespace korvante::testing {
namespace {

TEST(TextPixelCacheTest, DropsTheLeastRecentlyUsedPastItsBound) {
  TextPixelCache cache;
  const QImage megabyte(512, 512, QImage::Format_ARGB32_Premultiplied);
  cache.Store("title", megabyte);
  for (int i = 0; i < 40; ++i) {
    ASSERT_NE(cache.Find("title"), nullptr) << "used before each store, it stays: " << i;
    cache.Store(std::to_string(i), megabyte);
    EXPECT_LE(cache.Bytes(), TextPixelCache::kMaxBytes);
  }
  EXPECT_EQ(cache.Find("0"), nullptr);
  EXPECT_EQ(cache.Find("24"), nullptr);
  for (int i = 25; i < 40; ++i) EXPECT_NE(cache.Find(std::to_string(i)), nullptr) << i;
  // Stored again under a known key, the pixels are replaced, not counted twice.
  cache.Store("39", QImage(4, 4, QImage::Format_RGB32));
  EXPECT_EQ(cache.Find("39")->width(), 4);
  EXPECT_EQ(cache.Bytes(), 15 * size_t(megabyte.sizeInBytes()) + 64);
}

}  // namespace
}  // namespace korvante::testing
