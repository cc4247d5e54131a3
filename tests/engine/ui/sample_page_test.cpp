// A sample page in the game's look, drawn by the real renderer: a dark slate panel, an amber main button with an
// icon, a row of tabs, item cells, bars, a pop-up frame and Chinese text. With MORTWAKE_UI_SAMPLE_DIR set it is
// written there as sample_page.png and sample_popup.png, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/painted_page_fixture.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

// The palette: dark slate, amber for the main action, red for danger.
constexpr Color kBackdrop = Color::Hex(0x12181e);
constexpr Color kSlate = Color::Hex(0x222c36);
constexpr Color kSlateRim = Color::Hex(0x3b4a59);
constexpr Color kCell = Color::Hex(0x2b3744);
// Repeated by value in two places that must change with it: the #f2a516 tag in the details' blurb,
// and the red 242 and green 165 that the test expects inside the upgrade button.
constexpr Color kAmber = Color::Hex(0xf2a516);
constexpr Color kRed = Color::Hex(0xd3453a);
constexpr Color kText = Color::Hex(0xe6ecf0);
constexpr Color kMuted = Color::Hex(0x8d9eac);
constexpr Color kInk = Color::Hex(0x1a1408);  // text on amber

// Icons of the icon font.
constexpr const char* kSword = "\uF4E5";
// These codes are drawn through Icon with the icon font, which gets no fallback in SetUp, so a
// code that font lacks makes the MissingCodes check fail.
constexpr const char* kShield = "\uF498";
constexpr const char* kBriefcase = "\uF0D6";
constexpr const char* kCoin = "\uF178";
constexpr const char* kUpgrade = "\uF05F";
constexpr const char* kDelete = "\uF1C0";
constexpr const char* kLock = "\uF33E";
constexpr const char* kTarget = "\uF4FE";
constexpr const char* kFlash = "\uF241";
constexpr const char* kPill = "\uF402";
constexpr const char* kPackage = "\uF3D6";
constexpr const char* kClose = "\uF156";
constexpr const char* kCheck = "\uF12C";

// Builds the page from a few helpers that nest: Box makes a placed object, Panel and Text add an
// image or a label to one, and ActionButton and Bar combine those. Positions are offsets from the
// parent's anchor, by default its centre, with y pointing up.
class SamplePageTest : public PaintedPageTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before this class adds its own fonts and sprites.
        PaintedPageTest::SetUp();
        auto chinese = Font::Load(kChineseFont);
        heading = Font::Load(kHeadingFont);
        body = Font::Load("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf");
        icons = Font::Load(kIconFont);
        // A fatal failure in SetUp keeps the test body from running, so the builders never meet a
        // null font.
        ASSERT_TRUE(chinese && heading && body && icons);
        // Heading and body share one Chinese font as fallback, which lets a single label mix Latin
        // and Chinese, as the title does.
        heading->AddFallback(chinese);
        body->AddFallback(chinese);
        // The order of the entries is fixed by the indices below. The two all-white sprites take
        // their colour from the image's tint, while the framed one and the two cells have their
        // colours built in and are drawn with a white tint. Keeping them on one sheet is what the
        // single draw call in the test relies on.
        const auto sheet = SpriteSheet({{Color::White(), Color::White(), 48, 12, 0},
                                        {kSlate, kSlateRim, 48, 12, 2},
                                        {Color::White(), Color::White(), 24, 6, 0},
                                        {kCell, kSlateRim, 48, 10, 2},
                                        {kCell, kAmber, 48, 10, 3}});
        panel = sheet[0];
        framed = sheet[1];
        pill = sheet[2];
        cellSprite = sheet[3];
        chosenCell = sheet[4];
    }

    SceneObject& Box(SceneObject& parent, std::string name, Vec2 size, Vec2 at, Vec2 anchor = {0.5f, 0.5f}) {
        SceneObject& object = parent.AddChild(std::move(name));
        // The placement is added here, so callers can fetch it with GetComponent<Placement>() and
        // dereference the result without a check.
        object.AddComponent<Placement>().Pin(anchor, size, at);
        return object;
    }
    UiImage& Panel(SceneObject& parent, std::string name, Vec2 size, Vec2 at, const std::shared_ptr<Sprite>& sprite,
                   Color color, Vec2 anchor = {0.5f, 0.5f}) {
        UiImage& image = Box(parent, std::move(name), size, at, anchor).AddComponent<UiImage>();
        image.sprite = sprite;
        // Slicing lets one small sprite serve for sizes from a 10-unit bar to a 594-unit panel
        // without stretching its corners.
        image.look.type = ImageType::Sliced;
        image.color = color;
        return image;
    }
    // Returns the label so that a caller can change the defaults set here: one unwrapped line,
    // centred vertically. The story text in BuildPage does so.
    Label& Text(SceneObject& parent, std::string name, std::string text, const std::shared_ptr<Font>& font, float size,
                Color color, Vec2 box, Vec2 at, HorizontalAlign align = HorizontalAlign::Left,
                Vec2 anchor = {0.5f, 0.5f}) {
        Label& label = Box(parent, std::move(name), box, at, anchor).AddComponent<Label>();
        label.text = std::move(text);
        label.style.font = font;
        label.style.size = size;
        label.style.color = color;
        label.style.horizontal = align;
        label.style.vertical = VerticalAlign::Middle;
        label.style.wrap = false;
        // Captions lie on top of buttons and tabs; as raycast targets they would stand between the
        // pointer and the control below.
        label.raycastTarget = false;
        return label;
    }
    Label& Icon(SceneObject& parent, const char* glyph, float size, Color color, Vec2 at, Vec2 anchor = {0.5f, 0.5f}) {
        // The box is a fifth larger than the glyph size, so a 40-unit icon gets a 48-unit square.
        Label& label = Text(parent, "Icon", glyph, icons, size, color, {size * 1.2f, size * 1.2f}, at,
                            HorizontalAlign::Center, anchor);
        return label;
    }
    /// A button with an icon and a heading-font caption.
    Button& ActionButton(SceneObject& parent, std::string name, const char* icon, std::string caption, Color fill,
                         Color ink, Vec2 size, Vec2 at) {
        UiImage& back = Panel(parent, std::move(name), size, at, panel, fill);
        Button& button = back.Owner().AddComponent<Button>();
        // Both states get the fill colour, so hovering does not change the painted button.
        button.normalColor = fill;
        button.highlightedColor = fill;
        // The layout sits on a child as large as the button, so it arranges just the icon and the
        // caption.
        SceneObject& row = Box(back.Owner(), "Content", size, {0, 0});
        auto& layout = row.AddComponent<RowLayout>();
        layout.alignAlong = 0.5f;
        layout.spacing = 8;
        Icon(row, icon, size.y * 0.5f, ink, {0, 0});
        // The caption's width leaves room for the icon and the gap. For a 360 by 72 button it is
        // 360 - 79.2 = 280.8; with the 43.2 icon box and the spacing of 8 the row takes 332 of the
        // 360 units. The zero offsets are placeholders, since the row places both children.
        Text(row, "Caption", std::move(caption), heading, size.y * 0.55f, ink, {size.x - size.y * 1.1f, size.y}, {0, 0},
             HorizontalAlign::Left);
        return button;
    }
    // Shows a fraction from 0 to 1, such as 10 / 12, with a slider that the player cannot move.
    void Bar(SceneObject& parent, std::string name, float value, Color color, Vec2 at) {
        UiImage& track = Panel(parent, std::move(name), {260, 10}, at, pill, Color::Hex(0x10161c));
        Slider& slider = track.Owner().AddComponent<Slider>();
        slider.SetInteractable(false);
        // The slider is not interactable, so its disabled colour has to equal the track's own or
        // the track would change shade.
        slider.disabledColor = Color::Hex(0x10161c);
        UiImage& fill = Panel(track.Owner(), "Fill", {0, 0}, {0, 0}, pill, color);
        Placement& bar = *fill.GetComponent<Placement>();
        // Anchored to the track's left edge over its full height, the fill grows to the right from
        // a fixed start. Its zero size adds nothing to what the anchors span.
        bar.anchorMin = {0, 0};
        bar.anchorMax = {0, 1};
        bar.pivot = {0, 0.5f};
        slider.fill = Ref<Placement>(&bar);
        slider.SetValue(value);
    }

    void BuildPage() {
        // The negative margin carries the backdrop past the page's edges, which keeps the sliced
        // sprite's corners out of view. It is added first so that the rest is drawn over it.
        Panel(page, "Backdrop", {0, 0}, {0, 0}, panel, kBackdrop).GetComponent<Placement>()->Stretch(-20);

        // Top bar: the heading and the player's coins.
        SceneObject& top = Panel(page, "Top", {0, 72}, {0, 0}, panel, kSlate, {0.5f, 1}).Owner();
        Placement& topPlace = *top.GetComponent<Placement>();
        // With the anchors on both top corners the width follows the page, and size.x is the
        // difference from it: on a 1280-unit page the bar is 1280 - 32 = 1248 wide, 16 units in
        // from each side.
        topPlace.anchorMin = {0, 1};
        topPlace.anchorMax = {1, 1};
        topPlace.pivot = {0.5f, 1};
        topPlace.size = {-32, 72};
        topPlace.offset = {0, -16};
        Icon(top, kTarget, 40, kAmber, {40, 0}, {0, 0.5f});
        // With the pivot at the left, the 96 is measured to the title's left edge, so a longer
        // title grows to the right, away from the icon.
        Text(top, "Title", "ARMOURY  军械库", heading, 44, kText, {400, 60}, {96, 2}, HorizontalAlign::Left, {0, 0.5f})
            .GetComponent<Placement>()
            ->pivot = {0, 0.5f};
        SceneObject& coins = Panel(top, "Coins", {170, 44}, {-20, 0}, pill, Color::Hex(0x161d24), {1, 0.5f}).Owner();
        // The pivot at the right keeps the plate's right edge 20 units inside the bar, whatever
        // its width.
        coins.GetComponent<Placement>()->pivot = {1, 0.5f};
        Icon(coins, kCoin, 26, kAmber, {-60, 0});
        Text(coins, "Amount", "12,450", body, 24, kText, {100, 40}, {16, 0});

        // Tabs.
        SceneObject& tabs = Box(page, "Tabs", {560, 56}, {30, 226}, {0, 0.5f});
        auto& row = tabs.AddComponent<RowLayout>();
        row.spacing = 8;
        ToggleGroup& group = tabs.AddComponent<ToggleGroup>();
        struct Tab {
            const char* icon;
            const char* caption;
        };
        std::vector<Toggle*> toggles;
        for (const Tab& tab : {Tab{kSword, "WEAPONS"}, Tab{kShield, "ARMOUR"}, Tab{kBriefcase, "ITEMS"}}) {
            UiImage& back = Panel(tabs, tab.caption, {180, 56}, {0, 0}, framed, Color::White());
            Toggle& toggle = back.Owner().AddComponent<Toggle>();
            toggle.group = Ref<ToggleGroup>(&group);
            // The amber mark covers the whole tab and is added before the icon and caption, so
            // those are drawn over it.
            UiImage& mark = Panel(back.Owner(), "On", {180, 56}, {0, 0}, panel, kAmber);
            toggle.checkmark = Ref<Graphic>(&mark);
            const bool first = toggles.empty();
            // The ink is chosen once, while building, and does not follow the toggle. The first
            // tab gets the dark ink for amber because it is the one switched on below.
            const Color ink = first ? kInk : kMuted;
            Icon(back.Owner(), tab.icon, 26, ink, {-58, 0});
            Text(back.Owner(), "Caption", tab.caption, heading, 30, ink, {110, 50}, {22, 1});
            toggles.push_back(&toggle);
        }
        // Switched on after the three toggles have been given their group.
        toggles[0]->SetIsOn(true);

        // Item cells in a grid.
        SceneObject& grid = Panel(page, "Items", {560, 526}, {30, -77}, framed, Color::White(), {0, 0.5f}).Owner();
        auto& cells = grid.AddComponent<GridLayout>();
        cells.cellSize = {118, 118};
        cells.cellSpacing = {12, 12};
        cells.padding = {20, 20, 20, 20};
        const char* itemIcons[] = {kSword, kTarget, kShield, kFlash, kPill, kPackage,
                                   kSword, kShield, kPill,   kFlash, kLock, kLock};
        // Runs parallel to itemIcons; both need an entry for each of the loop's twelve indices.
        const char* levels[] = {"LV 7", "LV 3", "LV 5", "LV 1", "x12", "x3", "LV 2", "LV 4", "x1", "LV 9", "", ""};
        for (int i = 0; i < 12; ++i) {
            // The first cell is the one the details panel describes. The last two are locked,
            // which leaves ten in use, as the footer's caption and bar say.
            const bool selected = i == 0, locked = i >= 10;
            UiImage& cell = Panel(grid, "Cell" + std::to_string(i), {118, 118}, {0, 0},
                                  selected ? chosenCell : cellSprite, Color::White());
            Icon(cell.Owner(), itemIcons[i], 52, locked ? Color::Hex(0x56636f) : kText, {0, 8});
            // An entry with no characters gets no label at all.
            if (*levels[i]) {
                Text(cell.Owner(), "Level", levels[i], body, 20, selected ? kAmber : kMuted, {100, 26}, {0, -40},
                     HorizontalAlign::Center);
            }
        }
        // The grid's place outside the layout: a footer that the grid leaves alone would be a sibling, so it is.
        SceneObject& footer = Box(page, "Capacity", {520, 40}, {50, -300}, {0, 0.5f});
        Icon(footer, kPackage, 24, kMuted, {-245, 0});
        Text(footer, "Caption", "CAPACITY  10 / 12", heading, 26, kMuted, {200, 30}, {-120, 1});
        Bar(footer, "Bar", 10.0f / 12, kAmber, {130, 0});

        // The details of the chosen item.
        SceneObject& detail = Panel(page, "Detail", {620, 594}, {-30, -43}, framed, Color::White(), {1, 0.5f}).Owner();
        Text(detail, "Name", "BREACHER SHOTGUN", heading, 46, kText, {560, 56}, {0, 250});
        Text(detail, "Chinese", "霰弹枪 · 近距离威力巨大 · 霰彈槍", body, 24, kMuted, {560, 34}, {0, 208});
        // The tag colours just the first two words; the rest keeps the label's own colour.
        Text(detail, "Blurb", "<color=#f2a516>Pump action.</color> Clears a doorway in one shot; slow to reload.", body,
             22, kText, {560, 34}, {0, 174});
        Label& story =
            Text(detail, "Story", "这把霰弹枪在近距离内威力巨大，适合清理狭窄的走廊和房间。装填缓慢，请在掩体后换弹。",
                 body, 22, kMuted, {560, 64}, {0, 124});
        // Text sets up a single centred line. This paragraph is wider than its 560-unit box, so it
        // wraps and fills the box from the top.
        story.style.wrap = true;
        story.style.vertical = VerticalAlign::Top;
        struct Stat {
            const char* icon;
            const char* name;
            float value;
            Color color;
        };
        // The three rows sit at 52, 8 and -36, clear of the buttons, whose top edge is at -200.
        float y = 52;
        for (const Stat& stat : {Stat{kFlash, "DAMAGE", 0.82f, kAmber}, Stat{kTarget, "RANGE", 0.34f, kAmber},
                                 Stat{kShield, "WEIGHT", 0.6f, kRed}}) {
            Icon(detail, stat.icon, 24, kMuted, {-265, y});
            Text(detail, "Stat", stat.name, heading, 26, kMuted, {160, 30}, {-150, y});
            Bar(detail, "Bar", stat.value, stat.color, {120, y});
            y -= 44;
        }
        // The two buttons span -280 to 80 and 100 to 280, together the same 560 units as the texts
        // above.
        ActionButton(detail, "Upgrade", kUpgrade, "UPGRADE  2,000", kAmber, kInk, {360, 72}, {-100, -236});
        ActionButton(detail, "Sell", kDelete, "SELL", kRed, kText, {180, 72}, {190, -236});
    }

    // Adds the pop-up to the existing page, so the page must be built first for the veil to have
    // something to dim.
    void BuildPopup() {
        SceneObject& popup = Box(page, "Popup", {0, 0}, {0, 0});
        popup.GetComponent<Placement>()->Stretch();
        Canvas& over = popup.AddComponent<Canvas>();
        // Its own sort order lifts the pop-up above the page's canvas, whatever is added to the
        // page later.
        over.overrideSorting = true;
        over.sortOrder = 10;
        // Added before the frame, so it dims the page but not the pop-up itself.
        Panel(popup, "Veil", {0, 0}, {0, 0}, panel, Color(0, 0, 0, 0.6f)).GetComponent<Placement>()->Stretch(-20);
        SceneObject& frame = Panel(popup, "Frame", {520, 300}, {0, 0}, framed, Color::White()).Owner();
        Panel(frame, "Header", {470, 6}, {0, 140}, pill, kAmber);
        Text(frame, "Title", "CONFIRM UPGRADE", heading, 40, kText, {460, 50}, {0, 100}, HorizontalAlign::Center);
        Text(frame, "Body", "确认升级？升級後無法撤銷。", body, 26, kMuted, {460, 40}, {0, 40},
             HorizontalAlign::Center);
        ActionButton(frame, "Cancel", kClose, "CANCEL", kRed, kText, {200, 64}, {-115, -80});
        ActionButton(frame, "Confirm", kCheck, "CONFIRM", kAmber, kInk, {200, 64}, {115, -80});
    }

    // Does nothing unless the environment variable is set, so ordinary runs write no files. A
    // failed write marks the test as failed but returns only from here, and the checks after the
    // call still run.
    static void Save(const Image& image, const char* name) {
        if (const char* folder = std::getenv("MORTWAKE_UI_SAMPLE_DIR")) {
            ASSERT_TRUE(image.WritePng(std::string(folder) + "/" + name));
        }
    }

    std::shared_ptr<Font> heading, body, icons;
    std::shared_ptr<Sprite> panel, framed, pill, cellSprite, chosenCell;
};

TEST_F(SamplePageTest, DrawsInAHandfulOfCallsInThePalette) {
    BuildPage();
    const Image image = Paint(kBackdrop);
    Save(image, "sample_page.png");
    // Counts the page alone, since the pop-up with its separate canvas is added further down.
    EXPECT_EQ(ui().DrawCount(), 1) << "a page of forty sprites from one sheet and fifty labels";
    const auto amber = At(image, {35, -255});  // inside the upgrade button, left of its icon
    EXPECT_NEAR(amber.r, 242, 6);
    EXPECT_NEAR(amber.g, 165, 6);
    // Read after painting, once the labels have asked their fonts for glyphs. Chinese text passes
    // for body and heading through their fallback.
    EXPECT_EQ(icons->MissingCodes().size(), 0u);
    EXPECT_EQ(body->MissingCodes().size(), 0u);
    EXPECT_EQ(heading->MissingCodes().size(), 0u);

    // Narrower and wider screens keep the reference's height; the panels keep to their edges.
    Save(Paint(kBackdrop, {960, 720}), "sample_page_4x3.png");
    // These sizes are painted on each run, even when nothing is saved.
    Save(Paint(kBackdrop, {1680, 720}), "sample_page_21x9.png");

    BuildPopup();
    const Image popup = Paint(kBackdrop);
    Save(popup, "sample_popup.png");
    // The point lies 240 units left of the pop-up's frame, where the veil alone covers the page.
    // The check is that red does not rise there; equal values pass.
    const auto veiled = At(popup, {-500, -300});
    EXPECT_LT(veiled.r, At(image, {-500, -300}).r + 1);
}

}  // namespace
}  // namespace mortwake::testing
