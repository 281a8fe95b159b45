// One picture of sprites, scripts and every widget. It is saved beside the test program, to be looked at.
#include <fmt/core.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace {

constexpr Color Ink = Color::Hex(0x5a3418);
constexpr Color Grass = Color::Hex(0x8ccb44);
constexpr Color Red = Color::Hex(0xe2503c);
constexpr TextStyle Outlined{.size = 28, .minSize = 18, .outline = 3};
// Each text also names its label's object, by which the test finds it again, and must wrap into
// exactly two lines at a width of 380.
constexpr const char* Greetings[] = {
    "Harvest the wheat, then bake some bread for the village.",
    "ẤP TRỨNG: Hãy thu hoạch lúa mì rồi nướng bánh ở tiệm.",
    "Соберите пшеницу и испеките хлеб для всей деревни.",
    "小麦を収穫して、村のみんなのためにパンを焼きましょう。",
};

// The position is that of the picture's middle, measured from the middle of the parent. The child
// is named after its sprite, so names can repeat.
Image& Picture(Object& parent, const std::string& sprite, Vec2 position, Vec2 size) {
    Image& image = parent.AddChild(sprite).Add<Image>(Sprite::Named(sprite));
    image.Rect().Place(Anchor::Centre, position, size);
    return image;
}

// The label becomes a child of the component's object and is named after its text, which is how
// the test finds it. The default margins leave 8 units free below and none above, which lifts the
// text a little.
Label& Caption(Component& on, const char* text, Margins margins = {8, 0, 8, 8}) {
    Label& label = on.Owner().AddChild(text).Add<Label>(text, Outlined);
    label.Rect().Stretch(margins);
    return label;
}

void AddTexts(Object& panel) {
    Object& column = panel.AddChild("Texts");
    column.Add<VerticalLayout>(12, Anchor::TopLeft).Rect().Stretch({44, 60, 460, 200});
    for (const char* greeting : Greetings) {
        Label& label = column.AddChild(greeting).Add<Label>(
            greeting, TextStyle{.size = 22, .alignment = Anchor::Left, .wraps = true}, Ink);
        label.Owner().Add<ContentSizeFitter>(ContentSizeFitter::Fit::Height).Rect().SetWidth(380);
    }
    Label& shaded = column.AddChild("Shaded").Add<Label>("Level 12 Уровень レベル", Outlined);
    shaded.Rect().SetSize({380, 40});
    // Multiplies the text's colour by a blend from orange at share 0 to white at share 1. The test
    // relies on this leaving no white pixel in the label.
    shaded.shade = [](Vec2 share, Color color) { return color * Lerp(Color::Hex(0xffb020), Color::White(), share.y); };
}

void AddControls(Object& panel) {
    Caption(Picture(panel, "ui/button_green", {90, 230}, {170, 68}).Owner().Add<Button>(), "Send");
    Button& dimmed = Picture(panel, "ui/button_green", {290, 230}, {190, 68}).Owner().Add<Button>();
    // The caption added next must be dimmed along with the button: the test expects no pure white
    // in it.
    dimmed.interactable = false;
    Caption(dimmed, "Nâng cấp ngay");

    Toggle& toggle = Picture(panel, "ui/switch_off", {56, 150}, {104, 56}).Owner().Add<Toggle>(true);
    // As large as the switch under it, so while it shows it covers the picture for off.
    toggle.checkmark = Picture(toggle.Owner(), "ui/switch_on", {}, {104, 56}).Owner();

    Slider& slider = Picture(panel, "ui/bar_back", {260, 150}, {250, 32}).Owner().Add<Slider>();
    slider.fill = Picture(slider.Owner(), "ui/bar_fill_green", {}, {}).Rect().Stretch(Margins::All(4));
    slider.handle = Picture(slider.Owner(), "ui/slider_knob", {}, {48, 48}).Rect();
    slider.SetValue(0.6f);

    Object& grid = panel.AddChild("Fills");
    // Four cells and three gaps take 4 * 80 + 3 * 16 = 368 of the 380 units, so the seven coins
    // and the diamond form two lines, 168 high.
    grid.Add<GridLayout>(Vec2{80, 80}, Vec2{16, 8}).Rect().Place(Anchor::Centre, {195, 10}, {380, 170});
    using enum Image::Fill;
    for (const Image::Fill fill : {None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise}) {
        Image& coin = Picture(grid, "ui/icons/coin", {}, {});
        coin.fill = fill;
        coin.fillAmount = 0.65f;
    }
    Image& faded = Picture(grid, "ui/icons/diamond", {}, {});
    faded.Owner().Add<AlphaGroup>().alpha = 0.5f;
    Caption(faded, "x5", {});
}

void AddShelf(Object& panel) {
    // Eight cards of 124 with gaps of 10 are 1062 wide in a view of 780, so there is something to
    // scroll and a card to cut at the edge.
    ScrollView& shelf = panel.AddChild("Shelf").Add<ScrollView>(Axis::Horizontal);
    shelf.Rect().Dock(Anchor::Bottom, {0, 44}, {780, 150});
    shelf.Content().Owner().Add<HorizontalLayout>(10);
    for (const std::string product : {"wheat", "corn", "carrot", "bread", "egg", "milk", "apple", "cheese"}) {
        Image& card = Picture(shelf.Content().Owner(), "ui/card", {}, {124, 146});
        Picture(card.Owner(), "icons/products/" + product, {0, 16}, {110, 90}).keepsAspect = true;
        // The margins leave a strip 146 - 100 - 10 = 36 high along the bottom of the card for the
        // name.
        Caption(card, product.c_str(), {8, 100, 8, 10});
    }
}

void BuildGallery(Object& scene) {
    Camera& camera = scene.AddChild("Camera").Add<Camera>();
    camera.size = 3.6f;
    camera.background = Grass;
    scene.AddChild("Silo", {-4.7f, -0.5f}).Add<SpriteRenderer>().sprite = Sprite::Named("farm/fixed/silo");
    scene.AddChild("Sign", {-4.7f, -1}).Add<WorldText>("Kho lúa +25");
    Object& bubble = scene.AddChild("Bubble", {-4.7f, -2.2f});
    bubble.Add<Canvas>(Canvas::Space::World);
    Caption(Picture(bubble, "ui/button_gold", {}, {180, 68}), "World").Owner().SetLocalRotation(6);

    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    // Covers 370 to 1250 across the 1280 units, leaving the left side free for the silo, the sign
    // and the bubble, which stand in the world.
    Object& panel = Picture(canvas, "ui/panel", {170, -16}, {880, 660}).Owner();
    Caption(Picture(panel, "ui/ribbon", {0, 325}, {420, 76}), "Clover Acres", {60, 0, 60, 14});
    AddTexts(panel);
    AddControls(panel);
    AddShelf(panel);

    Object& window = canvas.AddChild("Window");
    // The test reads the pixels on both sides of this window's right edge, so its size and place,
    // the swatch's colour and the alpha of 0.5 must change together with those checks.
    window.Add<Clip>().Rect().Dock(Anchor::TopLeft, {}, {20, 20});
    window.Add<AlphaGroup>().alpha = 0.5f;
    window.AddChild("Swatch").Add<Image>(Sprite{}, Red);
}

bool Resembles(Pixel pixel, Color color) {
    const Color difference = pixel.ToColor() - color;
    // The differences of the three colour channels are added up, and alpha is ignored.
    return std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b) < 0.03f;
}

/// The share of a box of the screen that has this colour.
float ShareOf(const Bitmap& picture, const Box& box, Color color) {
    int count = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
        // Boxes count y up from the bottom and bitmap rows count down from the top, so the row is
        // turned round: in a picture 720 high, y = 0 reads row 719.
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            count += Resembles(picture.At(x, picture.Size().y - 1 - y), color);
    }
    return static_cast<float>(count) / (box.Size().x * box.Size().y);
}

class WidgetGalleryTest : public testing::WithParamInterface<int>, public EngineTest {
protected:
    // GetParam is static, so it can already be used while the base class is being constructed.
    WidgetGalleryTest() : EngineTest({.screenSize = Vec2i{1280, 720} * GetParam()}) {}
};

TEST_P(WidgetGalleryTest, DrawsEveryWidgetAndScript) {
    const int scale = GetParam();
    Object& scene = Build(BuildGallery);
    // Moves the shelf off its start, so that the picture shows it scrolled.
    scene.FindBelow<ScrollView>()->ScrollTo(50);
    RunFrames();
    const Bitmap picture = Graphics::CaptureScreen();
    // The link to the running program exists on Linux only. The size in the file name keeps the
    // two scales from overwriting each other.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    picture.SavePng(folder / fmt::format("widgets-{}x{}.png", picture.Size().x, picture.Size().y));

    // The window is 20 units wide, so its last column is 20 * scale - 1. There the half
    // transparent red mixes evenly with the background, and the next column must be pure
    // background.
    EXPECT_TRUE(Resembles(picture.At(20 * scale - 1, 5), Lerp(Grass, Red, 0.5f)));
    EXPECT_TRUE(Resembles(picture.At(20 * scale, 5), Grass));
    for (const char* greeting : Greetings) {
        const Label& label = scene.FindChild(greeting)->Get<Label>();
        EXPECT_EQ(label.Layout().lineCount, 2) << greeting;
        // Blurred strokes would leave few pixels at full strength.
        EXPECT_GT(ShareOf(picture, label.Rect().ScreenBox(), Ink), 0.06f) << greeting;
    }
    const Box caption = scene.FindChild("Send")->Get<UiRect>().ScreenBox();
    // Both the white letters and the dark tone around them must take up a fair share of the
    // caption.
    EXPECT_GT(ShareOf(picture, caption, Color::White()), 0.03f);
    EXPECT_GT(ShareOf(picture, caption, Ink), 0.05f);
    for (const char* tinted : {"Nâng cấp ngay", "Shaded"})
        EXPECT_EQ(ShareOf(picture, scene.FindChild(tinted)->Get<UiRect>().ScreenBox(), Color::White()), 0) << tinted;
    for (const Label* label : World::FindAll<Label>()) EXPECT_FALSE(label->Overflows()) << label->Text();
    // Holds for the whole gallery, so the many pictures and labels have to share draw calls.
    EXPECT_LT(Graphics::Stats().drawCalls, 20);
}

INSTANTIATE_TEST_SUITE_P(Scales, WidgetGalleryTest, testing::Values(1, 2));

}  // namespace
