/*
 * Checks that only Error raises the log's count, by one a call; the count is shared, so the test
 * resets it first.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

TEST(Log, CountsErrorLinesUntilReset) {
    log::ResetErrorCount();
    log::Warning("a warning is not counted");
    log::Info("nor is news");
    EXPECT_EQ(log::ErrorCount(), 0);
    log::Error("one {}", "error");
    log::Error("two");
    EXPECT_EQ(log::ErrorCount(), 2);
    log::ResetErrorCount();
    EXPECT_EQ(log::ErrorCount(), 0);
}

}  // namespace
}  // namespace mortwake
