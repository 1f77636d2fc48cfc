#include <gtest/gtest.h>

// Filled in with the drawing it tests.
TEST(Pending, Nothing) {}
