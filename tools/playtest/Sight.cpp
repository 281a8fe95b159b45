/*
 * Walks the active objects of the scenes and works out which rectangle of the screen each one
 * takes up and which part of that can be seen. `SurveyTree` finds an object's own extent, weighs
 * it against what its children return and files the result, so a parent may stand in the place of
 * its children. The geometry stays in the engine's screen positions until `SightingOf` turns it
 * into pixels.
 */
#include "playtest/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Ui.h"

namespace {

/// In the engine's screen positions.
struct Extent {
    // Not cut to the screen, so it may lie partly or wholly past the edge.
    Box whole;
    /// Empty when nothing of it can be seen.
    Box visible;
    /// It is a collider's or a UI rectangle's, and so a better aim than a picture's.
    bool isSolid = false;

    bool IsVisible() const { return !visible.IsEmpty(); }
    /// Of several, the greatest stands for the object.
    int Rank() const { return (IsVisible() ? 4 : 0) + (whole.IsEmpty() ? 0 : 2) + (isSolid ? 1 : 0); }
};

// Only sprites and world texts have their alpha read; a renderer of another kind counts as not
// faded.
bool IsFadedOut(const Renderer& renderer) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) return sprite->color.a <= 0;
    const auto* text = dynamic_cast<const WorldText*>(&renderer);
    return text && text->color.a <= 0;
}

// The first of UI rectangle, live collider and live renderer decides, and the rest are ignored.
// Without a main camera that sees the object, the visible part stays empty, for UI rectangles too.
std::optional<Extent> OwnExtent(const Object& object) {
    const bool isSeen = Camera::Main() && Camera::Main()->Sees(object);
    const auto onScreen = [isSeen](const Box& box) { return isSeen ? box.Intersected(Screen::Bounds()) : Box{}; };
    if (const auto* rect = object.Find<UiRect>())
        return Extent{rect->ScreenBox(), onScreen(rect->VisibleScreenBox()), true};

    if (const auto* collider = object.Find<Collider>(); collider && collider->IsLive()) {
        const Box box = UiRect::WorldToScreen().Bounds(collider->Bounds());
        return Extent{box, onScreen(box), true};
    }
    if (const auto* renderer = object.Find<Renderer>(); renderer && renderer->IsLive()) {
        const Box box = UiRect::WorldToScreen().Bounds(renderer->Bounds());
        return Extent{box, IsFadedOut(*renderer) ? Box{} : onScreen(box)};
    }
    return {};
}

/// The better of two extents, or both together when they are equally good.
std::optional<Extent> Merged(const std::optional<Extent>& a, const std::optional<Extent>& b) {
    if (!a || !b) return a ? a : b;
    if (a->Rank() != b->Rank()) return a->Rank() > b->Rank() ? a : b;
    // Equal ranks mean that all three properties agree, since they weigh 4, 2 and 1, so those of
    // `a` speak for both.
    return Extent{a->whole.Joined(b->whole), a->IsVisible() ? a->visible.Joined(b->visible) : Box{}, a->isSolid};
}

Sighting SightingOf(Object& object, const Extent& extent) {
    const Box& whole = extent.whole;
    // With x from -100 to 20, the centre at -40 is off the screen, so the aim moves to 10, the
    // middle of the visible 0 to 20.
    const bool isCutOff = extent.IsVisible() && !extent.visible.Contains(whole.Centre());
    // The flip swaps top and bottom, so the smaller corner comes from the greater y: on a screen
    // 600 high, 100 to 150 becomes 450 to 500.
    return {.object = &object,
            .box = {FlipY({whole.min.x, whole.max.y}), FlipY({whole.max.x, whole.min.y})},
            .aim = FlipY(isCutOff ? extent.visible.Centre() : whole.Centre()),
            .isVisible = extent.IsVisible()};
}

std::optional<Extent> SurveyTree(Object& object, std::vector<Sighting>& sightings) {
    if (!object.IsActiveInScene()) return {};
    // The place is taken before the children add theirs, which puts parents first. It is kept as
    // an index because the vector may move as it grows. An object without any extent leaves its
    // entry without an object, and `Survey` drops it.
    const std::size_t slot = sightings.size();
    sightings.emplace_back();

    std::optional<Extent> extent = OwnExtent(object);
    std::optional<Extent> below;
    for (int index = 0; index < object.ChildCount(); ++index)
        below = Merged(below, SurveyTree(object.Child(index), sightings));
    // An object that is merely off the screen keeps its own place, unless something below it is in view.
    if (!extent || (below && !extent->IsVisible() && (below->IsVisible() || extent->whole.IsEmpty()))) extent = below;

    if (extent) sightings[slot] = SightingOf(object, *extent);
    return extent;
}

// Follows the type information of the Itanium C++ ABI: one node type for a single plain base,
// another for several or virtual bases. A class without bases is neither, which ends the
// recursion.
void CollectClassNames(const std::type_info& type, std::vector<std::string>& names) {
    names.push_back(TypeName(type));
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        CollectClassNames(*single->__base_type, names);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* bases = multiple->__base_info;
        for (unsigned index = 0; index < multiple->__base_count; ++index)
            CollectClassNames(*bases[index].__base_type, names);
    }
}

/// The component's own class first, then its bases.
const std::vector<std::string>& ClassNames(const Component& component) {
    // Filled once for each class. A filled list has at least the class's own name, so an empty one
    // means that it is new.
    static std::unordered_map<std::type_index, std::vector<std::string>> known;
    std::vector<std::string>& names = known[typeid(component)];
    if (names.empty()) CollectClassNames(typeid(component), names);
    return names;
}

}  // namespace

std::vector<Sighting> Survey() {
    std::vector<Sighting> sightings;
    for (Object* scene : World::Persistent().Parent()->Children()) SurveyTree(*scene, sightings);
    std::erase_if(sightings, [](const Sighting& seen) { return !seen.object; });
    return sightings;
}

std::vector<Sighting> SurveyVisible() {
    std::vector<Sighting> sightings = Survey();
    std::erase_if(sightings, [](const Sighting& seen) { return !seen.isVisible; });
    return sightings;
}

std::string TextShownBy(const Object& object) {
    if (const auto* label = object.Find<Label>(); label && label->IsLive()) return label->Text();
    const auto* text = object.Find<WorldText>();
    return text && text->IsLive() ? text->Text() : "";
}

std::vector<std::string> ComponentNames(const Object& object) {
    std::vector<std::string> names;
    for (const auto& component : object.Components()) names.push_back(ClassNames(*component).front());
    return names;
}

bool HasComponentNamed(const Object& object, const std::string& name) {
    return std::ranges::any_of(object.Components(), [&name](const auto& component) {
        return std::ranges::count(ClassNames(*component), name) > 0;
    });
}

bool IsInteractive(const Object& object) {
    const auto* collider = object.Find<Collider>();
    return object.Find<PointerHandler>() || (collider && collider->IsLive() && collider->takesPointer);
}

// The sighting must have an object. If the press hits no widget, an object of the world is exposed
// but one with a UI rectangle is not.
bool IsExposed(const Sighting& seen) {
    const Object* hit = Ui::HitTest(FlipY(seen.aim));
    return hit ? hit->IsWithin(*seen.object) : !seen.object->Find<UiRect>();
}

// Its own inverse, so it serves both directions: at a height of 600, 450 becomes 150 and 150
// becomes 450.
Vec2 FlipY(Vec2 position) { return {position.x, static_cast<float>(Screen::Size().y) - position.y}; }

Vec2 WorldToPixel(Vec2 position) { return FlipY(UiRect::WorldToScreen().Point(position)); }

Vec2 PixelToWorld(Vec2 pixel) { return UiRect::WorldToScreen().Inverse().Point(FlipY(pixel)); }
