/*
 * Builds meshes for images and reads them back through a software rasteriser, so the geometry is
 * checked without a graphics device. Draw is the usual path: it turns a rect, a cut and a look
 * into a mesh, then paints each pixel with its own texture coordinate, red for u and green for v.
 * A colour test therefore shows which part of the texture landed where, while triangle counts and
 * bounds are read from the mesh itself. Pixel rows count upwards, and samples sit at pixel
 * centres, hence the halves in the expected values. The polyline test at the end rasterises a
 * component's mesh the same way.
 */
#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/soft_raster.h"

namespace mortwake {
namespace {

using testing::SoftRaster;

/// A texture whose colour is its own coordinate, so a pixel tells where in the texture it came from.
Color UvColor(Vec2 uv) {
    return {uv.x, uv.y, 0, 1};
}

// The raster is `side` pixels square with its origin at (0, 0), so one unit of the rect is one
// pixel and parts outside 0..side are not seen.
SoftRaster Draw(const Rect& rect, const SpriteCut& cut, const ImageLook& look, int side = 100) {
    UiMesh mesh;
    ImageGeometry::Build(rect, cut, look, mesh);
    SoftRaster raster(side, side);
    raster.Draw(mesh, UvColor);
    return raster;
}

// Counts whatever is not black. This works with UvColor because even the first pixel of a 100 unit
// image has u = 0.005, above the 0.001 tolerance.
int Covered(const SoftRaster& raster) {
    return raster.Width() * raster.Height() - raster.Count(Color::Black(), 0.001f);
}

TEST(ImageGeometry, SimpleMapsTheCutAndTints) {
    ImageLook look;
    look.color = {1, 0.5f, 1, 1};
    const SpriteCut cut{{0.5f, 0.25f, 0.5f, 0.5f}, {64, 64}};
    const SoftRaster raster = Draw({10, 10, 80, 80}, cut, look);
    EXPECT_EQ(Covered(raster), 80 * 80);
    const Color corner = raster.At(10, 10), far = raster.At(89, 89);
    EXPECT_NEAR(corner.r, 0.5f, 0.01f);
    EXPECT_NEAR(corner.g, 0.25f * 0.5f, 0.01f) << "tinted";
    EXPECT_NEAR(far.r, 1.0f, 0.01f);
    EXPECT_NEAR(far.g, 0.75f * 0.5f, 0.01f);

    look.preserveAspect = true;
    UiMesh mesh;
    ImageGeometry::Build({0, 0, 100, 50}, {{0, 0, 1, 1}, {20, 10}}, look, mesh);
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 100, 50}));
    mesh.Clear();
    // A 20 x 10 sprite in a square keeps its 2:1 shape: 100 wide, 50 high, with the 50 spare units
    // split evenly, so it starts at y = 25.
    ImageGeometry::Build({0, 0, 100, 100}, {{0, 0, 1, 1}, {20, 10}}, look, mesh);
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 25, 100, 50}));
}

// Mirroring changes the texture coordinates and not the covered area: pixel 0 reads about 1 -
// 0.005 = 0.995 instead of 0.005.
TEST(ImageGeometry, MirroringFlipsTheTexture) {
    ImageLook look;
    look.mirrorX = true;
    const SoftRaster x = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_GT(x.At(0, 50).r, 0.98f);
    EXPECT_LT(x.At(99, 50).r, 0.02f);
    look.mirrorX = false;
    look.mirrorY = true;
    const SoftRaster y = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_GT(y.At(50, 0).g, 0.98f);
}

// Four borders split the rect into 3 x 3 patches of two triangles each, which gives 18; leaving
// out the centre patch gives 16.
TEST(ImageGeometry, SlicingKeepsBordersAtTheirSizeAndShrinksThemInSmallRects) {
    const SpriteCut cut{{0, 0, 1, 1}, {40, 40}, {10, 10, 10, 10}};
    ImageLook look;
    look.type = ImageType::Sliced;
    UiMesh mesh;
    ImageGeometry::Build({0, 0, 100, 60}, cut, look, mesh);
    EXPECT_EQ(mesh.TriangleCount(), 18u);
    const SoftRaster raster = Draw({0, 0, 100, 60}, cut, look);
    // The border stays 10 units wide: u reaches 0.25 at x = 10 and the middle stretches 0.25..0.75.
    EXPECT_NEAR(raster.At(9, 30).r, 0.25f * 9.5f / 10, 0.01f);
    // The 80 units between the borders share u 0.25..0.75, so the centre of pixel 50 reads 0.25 +
    // 0.5 * 40.5 / 80 = 0.503.
    EXPECT_NEAR(raster.At(50, 30).r, 0.5f, 0.01f);
    EXPECT_NEAR(raster.At(95, 30).r, 0.75f + 0.25f * 5.5f / 10, 0.01f);

    look.pixelsPerUnit = 2;  // a sprite drawn at double density has borders of 5 units
    const SoftRaster dense = Draw({0, 0, 100, 60}, cut, look);
    EXPECT_NEAR(dense.At(5, 30).r, 0.25f, 0.03f);

    look.pixelsPerUnit = 1;
    look.fillCenter = false;
    mesh.Clear();
    ImageGeometry::Build({0, 0, 100, 60}, cut, look, mesh);
    EXPECT_EQ(mesh.TriangleCount(), 16u) << "a frame";
    // Clear comes before each reuse of the mesh, so that counts and bounds describe the next Build
    // alone. Here the two 10 unit borders need 20 units and the rect has 8, yet nothing may stick
    // out of it.
    mesh.Clear();
    look.fillCenter = true;
    ImageGeometry::Build({0, 0, 8, 60}, cut, look, mesh);
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 8, 60})) << "borders shrink together in a narrow rect";
}

// Tiles of 30 units need four columns for a width of 100 and two rows for a height of 60: eight
// quads, 16 triangles.
TEST(ImageGeometry, TilingRepeatsAtTheCutsSizeAndCutsTheLastTile) {
    const SpriteCut cut{{0, 0, 1, 1}, {30, 30}};
    ImageLook look;
    look.type = ImageType::Tiled;
    UiMesh mesh;
    ImageGeometry::Build({0, 0, 100, 60}, cut, look, mesh);
    EXPECT_EQ(mesh.TriangleCount(), 2u * 4 * 2);
    const SoftRaster raster = Draw({0, 0, 100, 60}, cut, look);
    EXPECT_NEAR(raster.At(31, 10).r, raster.At(1, 10).r, 0.01f) << "second tile starts over";
    EXPECT_NEAR(raster.At(99, 10).r, 9.5f / 30, 0.01f) << "the fourth tile is a tenth of a tile, cut";

    // One-unit tiles would need a hundred million quads here. The tile count is capped, but the
    // whole rect must still be covered.
    mesh.Clear();
    ImageGeometry::Build({0, 0, 10000, 10000}, {{0, 0, 1, 1}, {1, 1}}, look, mesh);
    EXPECT_LE(mesh.TriangleCount(), 2u * ImageGeometry::kMaxTiles);
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 10000, 10000}));
}

TEST(ImageGeometry, FillAmountIsClampedAndSafeForNanAndInfinity) {
    struct Case {
        float amount, expected;
    };
    // NaN needs a rule of its own, since it fails every ordered comparison and would pass through
    // a plain min and max; it counts as empty.
    for (const Case& c :
         {Case{0.25f, 0.25f}, Case{-1, 0}, Case{2, 1}, Case{NAN, 0}, Case{INFINITY, 1}, Case{-INFINITY, 0}}) {
        EXPECT_EQ(ImageGeometry::ClampFill(c.amount), c.expected) << c.amount;
        for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
            ImageLook look;
            look.type = ImageType::Filled;
            look.fillMethod = method;
            look.fillAmount = c.amount;
            UiMesh mesh;
            ImageGeometry::Build({0, 0, 100, 100}, {}, look, mesh);
            // Vertices are checked before rasterising, so a bad coordinate is reported as such and
            // not as a wrong pixel count.
            for (const UiVertex& vertex : mesh.vertices) {
                ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
                ASSERT_TRUE(std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y));
            }
            SoftRaster raster(100, 100);
            raster.Draw(mesh);
            // The allowance of 150 pixels is one and a half columns of the image, room for edges
            // that cross pixels.
            EXPECT_NEAR(Covered(raster), 10000 * c.expected, 150) << c.amount << " method " << int(method);
        }
    }
}

// The fill method starts at its default, which is horizontal from the left: an amount of 0.3 ends
// at x = 30, between the two sampled pixels.
TEST(ImageGeometry, FillsGrowFromTheirOrigin) {
    ImageLook look;
    look.type = ImageType::Filled;
    look.fillAmount = 0.3f;
    const SoftRaster left = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_GT(left.At(29, 50).r, 0.28f);
    EXPECT_EQ(left.At(31, 50), Color::Black()) << "uv cut with the rect, not squeezed";
    look.fillReversed = true;
    const SoftRaster right = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_EQ(right.At(69, 50), Color::Black());
    // Reversed, the fill starts at x = 70, and pixel 71 still shows u = 0.715. A whole texture
    // squeezed into the strip would show about 1.5 / 30 = 0.05 there.
    EXPECT_NEAR(right.At(71, 50).r, 0.715f, 0.01f);

    // Radial from the top, clockwise: a quarter covers the top-right quadrant only.
    look.fillMethod = FillMethod::Radial;
    look.fillReversed = false;
    look.fillAmount = 0.25f;
    const SoftRaster quarter = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_NE(quarter.At(75, 75), Color::Black());
    EXPECT_EQ(quarter.At(25, 75), Color::Black());
    EXPECT_EQ(quarter.At(75, 25), Color::Black());
    look.fillReversed = true;
    const SoftRaster counter = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_NE(counter.At(25, 75), Color::Black());
    EXPECT_EQ(counter.At(75, 75), Color::Black());
    // Three eighths from the top reach past the right-hand corner: the corner is part of the polygon.
    look.fillReversed = false;
    // 0.375 of a turn is 135 degrees, which in a square ends on the diagonal to the bottom-right
    // corner. Pixel (98, 2) lies just inside that edge, and the area is 0.375 * 10000 = 3750.
    look.fillAmount = 0.375f;
    const SoftRaster past = Draw({0, 0, 100, 100}, {}, look);
    EXPECT_NEAR(Covered(past), 3750, 150);
    EXPECT_NE(past.At(98, 2), Color::Black()) << "bottom-right corner";
}

// The NaN case has a sound width and height, so a test of the size alone would not catch it; the
// position has to be checked too. Every image type must refuse such rects.
TEST(ImageGeometry, DegenerateRectsDrawNothing) {
    for (const Rect& rect : {Rect{0, 0, 0, 10}, Rect{0, 0, -5, 10}, Rect{NAN, 0, 10, 10}, Rect{0, 0, INFINITY, 10}}) {
        for (ImageType type : {ImageType::Simple, ImageType::Sliced, ImageType::Tiled, ImageType::Filled}) {
            ImageLook look;
            look.type = type;
            UiMesh mesh;
            ImageGeometry::Build(rect, {{0, 0, 1, 1}, {4, 4}, {1, 1, 1, 1}}, look, mesh);
            EXPECT_TRUE(mesh.Empty());
        }
    }
}

}  // namespace
}  // namespace mortwake

#include "engine/ui/page_fixture.h"
#include "engine/ui/ui_line.h"

namespace mortwake::testing {
namespace {

using UiLineTest = PageTest;

// Mesh gives the points' own coordinates, not limited by the object's 10 x 10 size. Two segments
// make two quads, four triangles, and a single point has no segment to draw.
TEST_F(UiLineTest, APolylineCoversItsPathAtItsWidthWithMitredJoints) {
    SceneObject& object = Add(page, "Line", {10, 10});
    UiLine& line = object.AddComponent<UiLine>();
    line.points = {{10, 10}, {90, 10}, {90, 90}};
    line.width = 6;
    UiMesh mesh = line.Mesh();
    EXPECT_EQ(mesh.TriangleCount(), 4u);
    SoftRaster raster(100, 100);
    raster.Draw(mesh);
    EXPECT_NE(raster.At(50, 10), Color::Black());
    EXPECT_NE(raster.At(50, 12), Color::Black());
    EXPECT_EQ(raster.At(50, 14), Color::Black()) << "three units each side";
    // The first segment ends at x = 90 and the second starts at y = 10, so without the mitre this
    // pixel would belong to neither.
    EXPECT_NE(raster.At(92, 8), Color::Black()) << "the outer corner is mitred, not notched";
    EXPECT_NE(raster.At(90, 50), Color::Black());
    line.points = {{10, 10}};
    EXPECT_TRUE(line.Mesh().Empty());
}

}  // namespace
}  // namespace mortwake::testing
