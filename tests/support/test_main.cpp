// Entry point of the test programs.

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace {

/// Puts back what a test may have pointed elsewhere, so that tests run in one process do not see each other's
/// resource folders.
class ResourceReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        mortwake::Files::ResetResourceBase();
        mortwake::Resources::ClearCache();
        mortwake::Template::ClearCache();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResourceReset);
    return RUN_ALL_TESTS();
}
