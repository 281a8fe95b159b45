/*
 * Turns intentions into presses, drags and waits on the driver, and checks on the screen that each
 * can work. World objects are first panned into view and then tapped at a spot that nothing
 * covers; widgets are awaited until they rest, scrolled to and pressed at their centre. Places in
 * the world are converted to pixels only when needed, because the view moves between gestures.
 * What cannot be reached, or does not happen in time, is thrown as a Miss.
 */
#include "bot/Hands.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiSuggestions.h"
#include "ui/shell/ButtonTab.h"

namespace {

constexpr double PatienceSeconds = 3;
constexpr double RestSeconds = 0.15;
constexpr double ShortestSlideSeconds = 0.15;
/// In screen heights a second.
constexpr float FingerSpeed = 1.5f;
// Bounds the loops of PanTo and ScrollTo, which might otherwise swipe forever at something that
// does not come into reach.
constexpr int MostSwipes = 12;
constexpr float StillPixels = 0.5f;

// Shares of the screen, around its middle: where a tap is comfortable, a swipe is clear of the bars, and a drag can go.
constexpr Vec2 TapZone{0.75f, 0.6f};
constexpr Vec2 SwipeZone{0.65f, 0.6f};
constexpr Vec2 DragZone{0.96f, 0.94f};

constexpr const char* ClosingButtons[]{"Hide", "Btn_Close_Click", "ButtonHideHandle", "CancelHandle"};

// On a screen 1000 pixels wide, a share of 0.75 spans x from 125 to 875.
Box Zone(Vec2 share) { return Box::Around(Screen::Bounds().Centre(), Screen::Bounds().Size() * share); }

// The boxes of widgets count y from the other end than the driver's pixels do. Ui::HitTest takes
// the former, hence the second flip wherever a pixel is tested.
Vec2 PixelOf(const Object& widget) { return FlipY(widget.Get<UiRect>().ScreenBox().Centre()); }

bool IsPressable(const Object& widget) {
    if (!widget.IsActiveInScene() || !Screen::Bounds().Contains(PixelOf(widget))) return false;
    const Object* hit = Ui::HitTest(FlipY(PixelOf(widget)));
    // A hit on a child, such as a label, counts as the widget; a hit on anything that covers it
    // does not.
    return hit && hit->IsWithin(widget);
}

Object* ClosingButtonBelow(Object& parent) {
    if (!parent.IsActive()) return nullptr;
    // A button that has the right name but is covered or off the screen is passed over, and the
    // search goes on below it.
    if (std::ranges::count(ClosingButtons, parent.name) > 0 && IsPressable(parent)) return &parent;
    for (int index = 0; index < parent.ChildCount(); ++index) {
        if (Object* found = ClosingButtonBelow(parent.Child(index))) return found;
    }
    return nullptr;
}

bool IsHit(const Object& object, Vec2 place) {
    const Collider* hit = Physics::Pick(place);
    return hit && &hit->Owner() == &object;
}

}  // namespace

GameUIManager& Panels() { return *GameUIManager::instance; }

// Searches depth first in the order of the children, and skips whatever is below an inactive one.
// The parent itself is not a candidate.
Object* ActiveBelow(Object& parent, std::string_view name) {
    for (Object* child : parent.Children()) {
        if (!child->IsActiveInScene()) continue;
        if (Object* found = child->name == name ? child : ActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

std::optional<Vec2> ExposedSpot(const Object& object) {
    constexpr float Shares[]{0.5f, 0.35f, 0.65f, 0.2f, 0.8f};
    constexpr Vec2 Fingertip[]{{0, 0}, {0.1f, 0}, {-0.1f, 0}, {0, 0.1f}, {0, -0.1f}};
    const Box bounds = object.Get<Collider>().Bounds();
    // Tries 25 spots, the centre first. In a box 2 wide and 1 high the first is (1, 0.5) and the
    // second (0.7, 0.5) from its lower corner. A spot counts only if the four points 0.1 around it
    // hit the object as well.
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vec2 spot = bounds.min + bounds.Size() * Vec2{x, y};
            if (std::ranges::all_of(Fingertip, [&](Vec2 offset) { return IsHit(object, spot + offset); })) return spot;
        }
    }
    return {};
}

void Hands::Think() { driver_.Wait(random_.Float(0.8f, 2)); }

void Hands::React() { driver_.Wait(random_.Float(0.3f, 0.6f)); }

void Hands::Expect(std::string_view what, const std::function<bool()>& holds) {
    // A level-up ends the wait early, but `holds` still decides: if it is false then, the Miss
    // comes at once instead of after the full patience.
    const auto isSettled = [&] { return holds() || Panels().uiLevelUp->IsOpen(); };
    driver_.RunUntil(isSettled, PatienceSeconds);
    if (!holds()) throw Miss(fmt::format("waited in vain for {}", what));
}

void Hands::AwaitStillView() {
    std::optional<Vec2> last;
    driver_.RunUntil(
        [&] {
            const Vec2 now = WorldToPixel({});
            // Follows the pixel of the world's origin from one look to the next. The first look
            // has no predecessor and compares with a point 1 pixel off on both axes, so at least
            // two are needed. Running out of time is not an error here.
            return Distance(now, std::exchange(last, now).value_or(now + Vec2{1})) < StillPixels;
        },
        PatienceSeconds);
}

void Hands::Slide(Vec2 from, Vec2 to) {
    const float screens = Distance(from, to) / Screen::Bounds().Size().y;
    // Half a screen height takes 0.15 + 0.5 / 1.5, or about 0.48 seconds.
    driver_.MoveTo(to, ShortestSlideSeconds + screens / FingerSpeed);
}

void Hands::Swipe(Vec2 from, Vec2 to) {
    driver_.Press(from);
    Slide(from, to);
    driver_.Wait(RestSeconds);
    driver_.Release();
}

void Hands::LetGo() {
    // May be called at any time, as it does nothing when no press is held.
    if (driver_.IsPressing()) driver_.Release();
}

void Hands::PanTo(Vec2 place) {
    const Vec2 middle = Screen::Bounds().Centre();
    AwaitStillView();
    for (int swipes = 0; swipes < MostSwipes; ++swipes) {
        const Vec2 pixel = WorldToPixel(place);
        if (Zone(TapZone).Contains(pixel)) return;
        // The swipe runs from halfway to the place to the mirrored point, which brings the place
        // to the middle. With the middle at x 500 and the place at 900, it goes from 700 to 300. A
        // place at 1500 is clamped: 825 to 175 on a screen 1000 wide, which leaves it at 850.
        const Vec2 from = Zone(SwipeZone).Clamp(Lerp(middle, pixel, 0.5f));
        Swipe(from, middle * 2.f - from);
        AwaitStillView();
        // The swipe moved nothing, so more of them would not help. The wider zone below then
        // decides whether the place is near enough.
        if (Distance(WorldToPixel(place), pixel) < StillPixels) break;
    }
    // At the map's edge the view goes no further.
    if (!Zone(DragZone).Contains(WorldToPixel(place))) throw Miss("the view does not pan");
}

void Hands::Tap(const Object& object) {
    // The spot is in world coordinates and so stays valid while the view pans.
    const std::optional<Vec2> spot = ExposedSpot(object);
    if (!spot) throw Miss(object.name + " is hidden");
    PanTo(*spot);
    React();
    // Asked only after the pan, since that decides which widget lies over the spot. A tap would go
    // to the widget.
    if (Ui::HitTest(FlipY(WorldToPixel(*spot)))) throw Miss(object.name + " is under a widget");
    driver_.Tap(WorldToPixel(*spot));
    AwaitStillView();
}

void Hands::Carry(Object& widget, std::vector<Vec2> places) {
    Vec2 finger = Reach(widget);
    driver_.Press(finger);
    // Straight up at first, which is what takes a row out of a list.
    const Vec2 lifted = finger - Vec2{0, Screen::Bounds().Size().y / (widget.FindAbove<ScrollView>() ? 6 : 24)};
    Slide(std::exchange(finger, lifted), lifted);
    // The first place is visited even if it is out of view, so callers pan to it beforehand. A
    // level-up cuts the drag short, and the finger is still released below.
    while (!places.empty() && !Panels().uiLevelUp->IsOpen()) {
        const Vec2 here = places.front();
        Slide(finger, WorldToPixel(here));
        // Converted again after the slide, in case the view moved meanwhile.
        finger = WorldToPixel(here);
        std::erase_if(places,
                      [&](Vec2 place) { return place == here || !Zone(DragZone).Contains(WorldToPixel(place)); });
        // Sorted anew from each stop, so the path goes to the nearest place left and not the
        // nearest to the start.
        std::ranges::stable_sort(places, {}, [&](Vec2 place) { return Distance(place, here); });
    }
    driver_.Wait(RestSeconds);
    driver_.Release();
}

void Hands::ScrollTo(const Object& widget) {
    const auto* list = widget.FindAbove<ScrollView>();
    for (int swipes = 0; list && swipes < MostSwipes && !IsPressable(widget); ++swipes) {
        const Box view = Box::Around(PixelOf(list->Owner()), list->Owner().Get<UiRect>().ScreenBox().Size() * 0.7f);
        // Starts as near to the widget as the list allows and moves along the axis on which it
        // lies further outside. With a view from y 300 to 1000 and the widget at 1500, the swipe
        // goes from 1000 to 300, as 1000 + (650 - 1500) is clamped.
        const Vec2 from = view.Clamp(PixelOf(widget));
        const Vec2 beyond = PixelOf(widget) - from;
        const Vec2 along = std::abs(beyond.x) > std::abs(beyond.y) ? Vec2{1, 0} : Vec2{0, 1};
        Swipe(from, view.Clamp(from + (view.Centre() - PixelOf(widget)) * along));
    }
}

Vec2 Hands::Reach(Object& widget) {
    // The widget may be destroyed during the waits; the handle is asked before each use of it
    // there.
    const Handle<Object> handle = widget;
    React();
    // Lies off the screen, so that the first look cannot pass for a widget at rest.
    Vec2 last{-1};
    Expect(widget.Path(), [&] {
        return handle && widget.IsActiveInScene() &&
               Distance(std::exchange(last, PixelOf(widget)), PixelOf(widget)) < StillPixels;
    });
    ScrollTo(widget);
    Expect("a way to press " + widget.Path(), [&] { return handle && IsPressable(widget); });
    return PixelOf(widget);
}

void Hands::Click(Object& widget) { driver_.Tap(Reach(widget)); }

void Hands::Click(Component& panel, std::string_view button) {
    Expect(button, [&] { return ActiveBelow(panel.Owner(), button) != nullptr; });
    // Looked up again, because Expect reports only that the button was there.
    Click(*ActiveBelow(panel.Owner(), button));
}

bool Hands::CloseOne() {
    GameUIManager& panels = Panels();
    if (panels.uiLevelUp->IsOpen()) return false;
    if (Object* button = ClosingButtonBelow(panels.canvas->Owner())) {
        driver_.Tap(PixelOf(*button));
    } else if (IsPressable(panels.uiShop->tabs.front()->Owner())) {
        // The shop is closed with the same button that Buy uses to open it.
        Click(*panels.uiShop, "Btn_Shop_Click");
    } else if (panels.uiSuggestions->IsOpen() || panels.uiCountDown->IsOpen()) {
        const Box zone = Zone(TapZone);
        // These two panels are dismissed by dragging the view, from the middle of the zone's left
        // side to its corner.
        Swipe({zone.min.x, zone.Centre().y}, zone.min);
    } else {
        return false;
    }
    return true;
}

void Hands::CloseAll() {
    constexpr int MostPanels = 6;
    React();
    for (int closed = 0; CloseOne(); ++closed) {
        // Six closings are allowed; a seventh means that something keeps coming back or ignores
        // the tap.
        if (closed == MostPanels) throw Miss("a panel does not close");
        React();
    }
}
