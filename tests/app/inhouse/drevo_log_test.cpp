/*
 * Checks how logged values become one line and how that line reaches the tool view. Compose()
 * fills the numbered places of the first value or lists the values in brackets, Render() turns one
 * value into text, and Log() sends the line on to the view, where a filter and a length limit
 * apply.
 */
#include "app/inhouse/drevo_log.h"

#include <gtest/gtest.h>

#include "app/inhouse/drevo_tool_view.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

std::string Line(const std::vector<std::string>& values) {
    return DrevoLog::Compose(values);
}

TEST(DrevoLog, FormatsWhenTheFirstValueHoldsAPlaceAndListsOtherwise) {
    // Full-width braces work as places too. A lone "{0}" comes back without brackets, and with ten
    // values behind it the format is given up and listed unfilled.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"x = {0}, y = {1}", "1", "2"}, "x = 1, y = 2"},
        {{"a", "b"}, "(a), (b)"},
        {{"abc"}, "(abc)"},
        {{"v ｛0｝", "5"}, "v 5"},
        {{"{0}"}, "{0}"},
        {{"{0}", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         "({0}), (1), (2), (3), (4), (5), (6), (7), (8), (9), (10)"},
    };
    for (const auto& [values, line] : cases) EXPECT_EQ(line, Line(values)) << values.front();
}

TEST(DrevoLog, RendersNothingAndListsAsTheyRead) {
    const int* none = nullptr;
    EXPECT_EQ("(1), (Null), ([2,3])",
              Line({DrevoLog::Render(1), DrevoLog::Render(none), DrevoLog::Render(std::vector<int>{2, 3})}));
    EXPECT_EQ("[[1],[]]", DrevoLog::Render(std::vector<std::vector<int>>{{1}, {}}));
}

TEST(DrevoLog, StampsTheLineAndFeedsTheToolViewsFilteredTrimmedLog) {
    World world;
    Clock::Set(*DateTime::Parse("2026-06-01 12:34:56"));
    DrevoToolView::Show();
    DrevoToolView* view = DrevoToolView::Instance();
    ASSERT_NE(nullptr, view);
    DrevoLog::Log("ready {0}", 1);
    // The stamp leaves out the hour: 12:34:56 reads 34:56.0000.
    EXPECT_NE(std::string::npos, view->LogText().find("[0]ready 1[时间: 34:56.0000]"));

    view->logFindStr = "keep";
    DrevoLog::SetHasTime(false);
    DrevoLog::Log("drop this");
    DrevoLog::Log("keep this");
    EXPECT_EQ(std::string::npos, view->LogText().find("drop"));
    // The filtered line used up no number, so this one follows [0] as [1].
    EXPECT_NE(std::string::npos, view->LogText().find("[1](keep this)"));

    view->logFindStr.clear();
    for (int i = 0; i < 400; ++i) DrevoLog::Log(std::string(40, 'x'));
    // The 60 leaves room for about one line beyond the limit.
    EXPECT_LE(view->LogText().size(), static_cast<size_t>(DrevoToolView::kLogLength + 60));

    DrevoLog::Close();
    const std::string before = view->LogText();
    DrevoLog::Log("silent");
    EXPECT_EQ(before, view->LogText());
    Clock::UseRealTime();
}

}  // namespace
}  // namespace mortwake
