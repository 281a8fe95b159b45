/*
 * Plays one random action in the running game. MonkeyAround makes sure that no finger is down,
 * then Act draws a move. A move that needs an aim goes through PickPress, which narrows the
 * visible objects by weighted preferences and leaves the final choice to PickByKind. For a drag,
 * DragOn carries the pressed finger along before it is lifted. All draws come from the caller's
 * Random, so adding or reordering one changes everything that follows it.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Random.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "framework/helpers/Util.h"
#include "playtest/Driver.h"

namespace {

// Out of 100 aims.
constexpr int BlindAims = 8;
// These may also land on objects that IsExposed turns down; such objects are not sought out.
constexpr int CoveredAims = 8;
/// That may go to a button which closes a panel or leads away from the game. More, and nothing is ever seen through.
constexpr int LeavingAims = 35;
/// At a widget, when the world is within reach too.
constexpr int WidgetAims = 40;
/// At an entry of the picker, while that is open.
constexpr int PickerAims = 60;

enum class Move { Tap, DoubleTap, Drag, LongPress, Wait, Pinch, BackKey };
/// Out of 200 actions.
constexpr std::pair<Move, int> MoveShares[]{{Move::Tap, 134},     {Move::DoubleTap, 14}, {Move::Drag, 30},
                                            {Move::LongPress, 8}, {Move::Wait, 11},      {Move::Pinch, 2},
                                            {Move::BackKey, 1}};

bool Chance(Random& random, int percent) { return random.Int(0, 100) < percent; }

// Takes the shares off the roll until it drops below zero: 150 leaves 16 after Tap, 2 after
// DoubleTap and -28 after Drag, so Drag is the move. The shares must add up to 200, or the
// remainder goes to Tap as well.
Move DrawMove(Random& random) {
    int roll = random.Int(0, 200);
    for (const auto& [move, share] : MoveShares) {
        if ((roll -= share) < 0) return move;
    }
    return Move::Tap;
}

Vec2 AnyPixel(Random& random) {
    const Vec2 size = Screen::Size();
    return {random.Float(0, size.x), random.Float(0, size.y)};
}

/// Keeps only the choices that are wanted, unless none is.
void Prefer(std::vector<Sighting>& choices, const std::function<bool(const Sighting&)>& isWanted) {
    std::vector<Sighting> wanted;
    std::ranges::copy_if(choices, std::back_inserter(wanted), isWanted);
    if (!wanted.empty()) choices = std::move(wanted);
}

// Accepts a null object, since Act and DragOn also ask about blind aims.
bool IsPickerEntry(const Sighting& seen) { return seen.object && HasComponentNamed(*seen.object, "ItemDrag"); }

bool IsShopRow(const Sighting& seen) { return seen.object && HasComponentNamed(*seen.object, "DragItemShop"); }

/// The testers' buttons that draw the screen take as long as a hundred other actions, and are left to blind aims.
bool IsSlow(const Sighting& seen) {
    return seen.object->name == "takeScreenshot" || seen.object->name == "sendDebugButton";
}

bool Stays(const Sighting& seen) {
    constexpr std::string_view Leaving[]{"Hide", "Backdrop", "Btn_Close_Click", "CancelHandle", "Btn_Setting_Click"};
    return std::ranges::count(Leaving, seen.object->name) == 0;
}

/// A blind aim has no object.
Sighting PickPress(Random& random) {
    std::vector<Sighting> choices = SurveyVisible();
    std::erase_if(choices, [](const Sighting& seen) { return !IsInteractive(*seen.object) || IsSlow(seen); });
    if (choices.empty() || Chance(random, BlindAims)) return {.aim = AnyPixel(random)};
    // Each Prefer narrows what the one before has left, and changes nothing when no choice
    // matches, so PickByKind is never given an empty list.
    if (!Chance(random, CoveredAims)) Prefer(choices, IsExposed);
    if (!Chance(random, LeavingAims)) Prefer(choices, Stays);
    if (Chance(random, PickerAims)) Prefer(choices, IsPickerEntry);
    const bool wantsWidget = Chance(random, WidgetAims);
    Prefer(choices, [wantsWidget](const Sighting& seen) {
        // Picker entries and shop rows pass whichever way the draw went, so that the split between
        // widgets and world does not drop them.
        return IsPickerEntry(seen) || IsShopRow(seen) || (seen.object->Find<UiRect>() != nullptr) == wantsWidget;
    });
    return PickByKind(choices, random);
}

Vec2 PickDestination(Random& random) {
    std::vector<Sighting> choices = SurveyVisible();
    std::erase_if(choices, [](const Sighting& seen) { return !seen.object->Find<Collider>(); });
    return choices.empty() || Chance(random, 40) ? AnyPixel(random) : PickByKind(choices, random).aim;
}

void DragOn(Driver& driver, Random& random, const Sighting& pressed) {
    const auto moveTo = [&](Vec2 pixel) { driver.MoveTo(pixel, random.Float(0.05f, 0.3f)); };
    // Whether the object is still there after a move is not known.
    const bool isEntry = IsPickerEntry(pressed);
    // A press at y = 800 is first pulled to y = 400 with the same x, before any random leg.
    if (IsShopRow(pressed)) moveTo({pressed.aim.x, pressed.aim.y / 2});
    if (isEntry && Util::objClick) {
        const auto* collider = Util::objClick->Find<Collider>();
        moveTo(WorldToPixel(collider ? collider->Bounds().Centre() : Util::objClick->Position()));
    }
    // An entry may get no further leg and is then released where it is; any other drag has one or
    // two, as the upper bound is excluded.
    for (int legs = random.Int(isEntry ? 0 : 1, 3); legs > 0; --legs) moveTo(PickDestination(random));
}

void Act(Driver& driver, Random& random) {
    Move move = DrawMove(random);
    // These three moves need no aim, so they return before one is picked.
    if (move == Move::Wait) return driver.Wait(random.Float(0.2f, 3));
    if (move == Move::Pinch) return driver.Pinch(random.Float(0.4f, 2));
    if (move == Move::BackKey) return driver.Key(std::string(Input::BackKey));

    Sighting pressed = PickPress(random);
    // Replaces a drawn tap, double tap or long press in 85 of 100 cases, so entries and rows are
    // dragged far more often than MoveShares alone would have it.
    if ((IsPickerEntry(pressed) || IsShopRow(pressed)) && Chance(random, 85)) move = Move::Drag;
    // The object may not outlive the press, so it is fetched again through the handle rather than
    // by the old pointer.
    const Handle<Object> object = pressed.object;
    driver.Press(pressed.aim);
    pressed.object = object.Get();
    if (move == Move::Drag) DragOn(driver, random, pressed);
    if (move == Move::LongPress) driver.Wait(random.Float(0.5f, 2));
    driver.Release();
    // The press and release above were the first tap; this is the second, at the same pixel.
    if (move == Move::DoubleTap) driver.Tap(pressed.aim);
    driver.Wait(random.Float(0, 0.4f));
}

}  // namespace

void MonkeyAround(Driver& driver, Random& random) {
    driver.Start();
    if (driver.IsPressing()) driver.Release();
    // Switched off for this action only; the earlier value is put back for the commands that
    // follow.
    const bool obeyed = std::exchange(driver.obeysQuitRequests, false);
    Act(driver, random);
    driver.obeysQuitRequests = obeyed;
}

// Needs at least one choice, each with an object, and returns a reference into `choices`, so copy
// the result before that vector goes. With three objects named A and one named B, B comes up half
// the time and each A one time in six. The map orders names by their text, not by address, so the
// same draws over the same choices pick the same name.
const Sighting& PickByKind(const std::vector<Sighting>& choices, Random& random) {
    std::map<std::string_view, std::vector<const Sighting*>> byName;
    for (const Sighting& seen : choices) byName[seen.object->name].push_back(&seen);
    return *random.Pick(std::next(byName.begin(), random.Int(0, static_cast<int>(byName.size())))->second);
}
