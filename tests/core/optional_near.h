#pragma once
// An optional value that must be present exactly when expected, and then near it.
#include <gtest/gtest.h>

#include <optional>

namespace korvante {

inline void ExpectNear(const std::optional<double>& actual, const std::optional<double>& expected, double tolerance) {
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (expected) {
    EXPECT_NEAR(*actual, *expected, tolerance);
  }
}

}  // namespace korvante
