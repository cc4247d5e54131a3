/*
 * Checks where placements, layouts and the canvas put things, in page units with y upwards. Each
 * test sets anchors, sizes or layout options, steps the world so that they take effect, then
 * compares rectangles; values read before the step would be stale. Later cases carry points
 * between screen, page, object and world space, the last one through a camera view.
 */
#include "engine/ui/placement.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/stack_layout.h"

namespace mortwake::testing {
namespace {

// The expected point comes first. The tolerance of a thousandth of a unit absorbs rounding from
// scaling and rotation.
void ExpectNear(Vec2 expected, Vec2 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
}

/// Where a child's rectangle lies in its parent's space.
Rect InParent(const SceneObject& object) {
    // LocalRect is measured from the pivot, so adding the object's position moves it into the
    // parent's space. Rotation and scale are left out, so this suits unturned objects.
    const Rect local = object.GetComponent<Placement>()->LocalRect();
    const Vec3 at = object.LocalPosition();
    return {local.x + at.x, local.y + at.y, local.width, local.height};
}

using PlacementTest = PageTest;

// The anchors pin the bar to the parent's whole top edge, and its size is added to the anchored
// span: 400 - 20 = 380 wide. The pivot at the top middle sits at y = 150 - 5 = 145, so the bar
// reaches down to 105.
TEST_F(PlacementTest, AnchorsStretchWithTheParentAndThePivotIsTheOrigin) {
    SceneObject& panel = Add(page, "Panel", {400, 300});
    SceneObject& bar = Add(panel, "Bar", {0, 40});
    Placement& placement = *bar.GetComponent<Placement>();
    placement.anchorMin = {0, 1};
    placement.anchorMax = {1, 1};
    placement.pivot = {0.5f, 1};
    placement.size = {-20, 40};  // 10 units free on each side
    placement.offset = {0, -5};
    // Placement overwrites x and y in the step, but must leave z alone.
    bar.SetLocalPosition({0, 0, -1000});
    Step();
    EXPECT_EQ(InParent(panel), (Rect{-200, -150, 400, 300}));
    EXPECT_EQ(InParent(bar), (Rect{-190, 105, 380, 40}));
    EXPECT_EQ(placement.LocalRect(), (Rect{-190, -40, 380, 40}));
    EXPECT_EQ(bar.LocalPosition().z, -1000) << "local z is the object's own";

    // Only the parent changes; the bar follows to 600 - 20 = 580 wide and keeps its height and
    // distance from the top.
    panel.GetComponent<Placement>()->size = {600, 300};
    Step();
    EXPECT_EQ(InParent(bar), (Rect{-290, 105, 580, 40}));
}

// The pivot is the middle of the left edge. A quarter turn takes (x, y) to (-y, x), so the
// bottom-left corner (0, -10) lands at (10, 0) from the pivot and the top-right one (100, 10) at
// (-10, 100).
TEST_F(PlacementTest, RotationTurnsCounterClockwiseAboutThePivot) {
    SceneObject& box = Add(page, "Box", {100, 20}, {0.5f, 0.5f}, {200, 0});
    box.GetComponent<Placement>()->pivot = {0, 0.5f};
    box.SetLocalEulerAngles({0, 0, 90});
    Step();
    const auto corners = box.GetComponent<Placement>()->WorldCorners();
    // The right end, 100 units along x, now points up.
    ExpectNear({200 + 10, 0}, Vec2(corners[0]));
    ExpectNear({200 - 10, 100}, Vec2(corners[2]));
}

// The scale is the smaller of width / 1280 and height / 720, so the reference area fits and the
// other axis gains units. For 1440 x 1080 that is 1.125 rather than 1.5, which makes the page 1080
// / 1.125 = 960 high.
TEST_F(PlacementTest, PagesScaleFromTheReferenceAndGainRoomOnOneAxis) {
    struct Case {
        Vec2i screen;
        float scale;
        Vec2 size;
    };
    for (const Case& c : {Case{{1280, 720}, 1, {1280, 720}}, Case{{2560, 1440}, 2, {1280, 720}},
                          Case{{1440, 1080}, 1.125f, {1280, 960}},   // 4:3
                          Case{{2520, 1080}, 1.5f, {1680, 720}}}) {  // 21:9
        ui().SetScreenSize(c.screen);
        Step();
        EXPECT_FLOAT_EQ(canvas->Scale(), c.scale);
        ExpectNear(c.size, canvas->Size());
        EXPECT_EQ(page.GetComponent<Placement>()->LocalRect(),
                  (Rect{-c.size.x / 2, -c.size.y / 2, c.size.x, c.size.y}));
        // The page's origin is the screen's centre, while screen pixels count from a corner; both
        // directions are checked, at the middle and at the far corner.
        ExpectNear({0, 0}, canvas->ScreenToCanvas(Vec2(c.screen) / 2.0f));
        ExpectNear(Vec2(c.screen), canvas->CanvasToScreen(c.size / 2.0f));
    }
}

// The depth of -2000 must not shift the result, and the quarter turn has to be undone: (0, 30) on
// the page becomes (30, 0) in the object's space.
TEST_F(PlacementTest, AScreenPointReachesTurnedAndDistantObjectsInTheirOwnSpace) {
    SceneObject& deep = Add(page, "Deep", {100, 100}, {0.5f, 0.5f}, {100, 0});
    deep.SetLocalPosition({100, 0, -2000});
    deep.SetLocalEulerAngles({0, 0, 90});
    Step();
    // The pixel 100 units right of the centre is the object's origin; 30 units above it lies at +x in its space.
    const auto local = canvas->ScreenToLocal({640 + 100, 360 + 30}, deep);
    ASSERT_TRUE(local);
    ExpectNear({30, 0}, *local);
}

// An inactive child takes neither room nor spacing. In the row, A starts at -250 + 10 = -240 and B
// at -240 + 100 + 5 = -135, as if the hidden one were not there.
TEST_F(PlacementTest, RowsColumnsAndGridsPlaceActiveChildrenOnly) {
    SceneObject& row = Add(page, "Row", {500, 100});
    auto& layout = row.AddComponent<RowLayout>();
    layout.padding = {10, 10, 10, 10};
    layout.spacing = 5;
    layout.alignAcross = 1;  // to the top
    SceneObject& a = Add(row, "A", {100, 50});
    SceneObject& hidden = Add(row, "Hidden", {100, 50});
    hidden.SetActive(false);
    SceneObject& b = Add(row, "B", {60, 20});
    Step();
    EXPECT_EQ(InParent(a), (Rect{-240, -10, 100, 50}));
    EXPECT_EQ(InParent(b), (Rect{-135, 20, 60, 20}));

    SceneObject& column = Add(page, "Column", {200, 300});
    auto& stack = column.AddComponent<ColumnLayout>();
    // Stretching replaces the children's width of 50 with the column's 200; their heights stay and
    // stack down from the top edge at 150.
    stack.stretchAcross = true;
    stack.spacing = 10;
    SceneObject& first = Add(column, "First", {50, 40});
    SceneObject& second = Add(column, "Second", {50, 60});
    Step();
    EXPECT_EQ(InParent(first), (Rect{-100, 110, 200, 40}));
    EXPECT_EQ(InParent(second), (Rect{-100, 40, 200, 60}));

    // Three cells with two gaps take 320 of the 330 units, and a fourth would not fit. With item 1
    // inactive, items 0, 2 and 3 fill the first row and item 4 starts the second.
    SceneObject& grid = Add(page, "Grid", {330, 400});
    auto& cells = grid.AddComponent<GridLayout>();
    cells.cellSize = {100, 80};
    cells.cellSpacing = {10, 20};
    std::vector<SceneObject*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&Add(grid, "Item" + std::to_string(i), {1, 1}));
    items[1]->SetActive(false);
    Step();
    EXPECT_EQ(cells.ColumnCount(), 3);
    EXPECT_EQ(InParent(*items[0]), (Rect{-165, 120, 100, 80}));
    EXPECT_EQ(InParent(*items[2]), (Rect{-55, 120, 100, 80})) << "the inactive one leaves no gap";
    EXPECT_EQ(InParent(*items[4]), (Rect{-165, 20, 100, 80}));

    // Fitting the content: two rows of cells, and a column as tall as its members.
    cells.fitContent = true;
    stack.fitContent = true;
    Step();
    EXPECT_EQ(grid.GetComponent<Placement>()->LocalRect().height, 80 + 20 + 80);
    EXPECT_EQ(column.GetComponent<Placement>()->LocalRect().height, 40 + 10 + 60);
    // The column shrinks from 300 to 110 units about its centred pivot, so its top edge is now at
    // 55 and the members must have moved with it.
    EXPECT_EQ(InParent(first).YMax(), 55) << "the first member still at the top";
}

}  // namespace
}  // namespace mortwake::testing

#include "engine/render/camera_view.h"

namespace mortwake::testing {
namespace {

// The screen is twice the reference size, so a page unit is two pixels. The result's z is the
// distance ahead of the view: 10 for the origin seen from z = -10.
TEST_F(PlacementTest, AWorldPointReachesThePageThroughTheScreen) {
    ui().SetScreenSize(Vec2i{2560, 1440});
    Step();
    CameraView view;
    view.screenSize = {2560, 1440};
    view.position = {0, 0, -10};
    const Vec3 ahead = canvas->WorldToCanvas(view, {0, 0, 0});
    EXPECT_NEAR(ahead.x, 0, 1e-3f);
    EXPECT_NEAR(ahead.y, 0, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-3f);
    // Up and to the right in the world is up and to the right on the page, halved by the screen's scale.
    const Vec3 corner = canvas->WorldToCanvas(view, {1, 1, 0});
    // The expected value comes from the view's own projection: pixels from the screen's centre
    // (1280, 720), divided by the scale of 2.
    const Vec3 pixels = view.WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(corner.x, (pixels.x - 1280) / 2, 1e-3f);
    EXPECT_NEAR(corner.y, (pixels.y - 720) / 2, 1e-3f);
    EXPECT_GT(corner.x, 0);
    // x and y alone do not tell that a point is behind the view; the sign of z does.
    EXPECT_LT(canvas->WorldToCanvas(view, {0, 0, -20}).z, 0) << "behind the view";
}

}  // namespace
}  // namespace mortwake::testing
