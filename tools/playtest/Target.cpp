/*
 * Reads the text of a target as a pixel, a cell or a path of steps, with an optional offset at the
 * end, and later looks up what it points at. Each lookup takes a new survey, narrows it step by
 * step for a path, picks the first match and only then adds the offset. When nothing visible is
 * found, `WhyNotVisible` repeats the search among all active objects and then step by step, to
 * name what went wrong.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <utility>

#include "engine/base/Json.h"
#include "engine/device/Screen.h"
#include "engine/render/Grid.h"
#include "engine/scene/World.h"
#include "framework/SaveIdentity.h"
#include "playtest/Script.h"

namespace {

constexpr std::string_view TextMark = "text:";
constexpr std::string_view BuildingMark = "building:";
constexpr std::string_view CellMark = "cell:";
constexpr std::size_t LongestList = 30;
// Bounds coordinates and counts alike; `ParseCount` needs it for its cast to fit.
constexpr double LargestNumber = 1e9;

// Gives none instead of throwing, since the constructor uses it to test whether a text is a pair
// at all. In 1,2,3 the second half would be 2,3, which is no number.
std::optional<Vec2> ParsePair(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    const std::optional<double> x = ParseNumber(text.substr(0, comma));
    const std::optional<double> y = ParseNumber(text.substr(comma + 1));
    if (!x || !y || std::max(std::abs(*x), std::abs(*y)) > LargestNumber) return {};
    return Vec2(*x, *y);
}

std::optional<std::size_t> ParseCount(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number || *number < 0 || *number > LargestNumber || *number != std::floor(*number)) return {};
    return static_cast<std::size_t>(*number);
}

std::vector<std::string> InteractiveNames() {
    std::vector<std::string> names;
    for (const Sighting& seen : SurveyVisible()) {
        if (IsInteractive(*seen.object)) names.push_back(seen.object->name);
    }
    return names;
}

/// Of a screen `--size` wide, the last pixel is one short of that.
bool IsOnScreen(Vec2 pixel) {
    const Vec2 size = Screen::Bounds().Size();
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
}

std::vector<std::string> SaveIds() {
    std::vector<std::string> ids;
    for (const SaveIdentity* saved : World::FindAll<SaveIdentity>()) ids.push_back(std::to_string(saved->SaveId()));
    return ids;
}

}  // namespace

Target::Target(std::string text) : text_(std::move(text)) {
    std::string_view rest = text_;
    // Barn+10,-5 splits into Barn and the offset 10,-5. What follows the plus must be a pair, or
    // the plus stays part of the name. Right after a colon it belongs to the value, as in
    // cell:+3,4.
    if (const std::size_t plus = rest.rfind('+');
        plus != std::string_view::npos && !rest.substr(0, plus).ends_with(':')) {
        if (const std::optional<Vec2> offset = ParsePair(rest.substr(plus + 1))) {
            offset_ = *offset;
            rest = rest.substr(0, plus);
        }
    }
    // Just one of pixel, cell and steps gets filled, and `FindUnmoved` tells the forms apart by
    // that.
    if ((pixel_ = ParsePair(rest))) return;
    if (rest.starts_with(CellMark)) {
        cell_ = ParsePair(rest.substr(CellMark.size()));
        if (!cell_) Fail("{} is not a cell such as cell:8,-4", text_);
        return;
    }
    // A text may hold slashes of its own, so it is always the last step.
    for (std::size_t slash = 0; slash != std::string_view::npos; rest.remove_prefix(slash + 1)) {
        // Panel/text:a/b gives the steps Panel and text:a/b. At the last step `slash` is `npos`,
        // and adding 1 wraps it to 0, so the loop's final `remove_prefix` takes nothing away. A
        // slash at the very end leaves an empty step, which `ParseStep` refuses.
        slash = rest.starts_with(TextMark) ? std::string_view::npos : rest.find('/');
        steps_.push_back(ParseStep(rest.substr(0, slash)));
    }
}

Target::Step Target::ParseStep(std::string_view text) {
    std::optional<std::size_t> index;
    if (const std::size_t bracket = text.rfind('['); bracket != std::string_view::npos && text.ends_with(']')) {
        // Crate[2] becomes Crate with index 2. Brackets that hold no whole number from 0 up stay
        // part of the name or text.
        index = ParseCount(text.substr(bracket + 1, text.size() - bracket - 2));
        if (index) text = text.substr(0, bracket);
    }
    // Checked after the index is cut off, so that [2] or text:[2] alone is refused as well.
    if (text.empty() || text == TextMark) Fail("a part of the target is empty");
    if (text.starts_with(TextMark)) return {Step::Kind::Text, std::string(text.substr(TextMark.size())), index};
    if (!text.starts_with(BuildingMark)) return {Step::Kind::Name, std::string(text), index};

    const std::optional<std::size_t> id = ParseCount(text.substr(BuildingMark.size()));
    if (!id) Fail("{} is not a building such as building:5", text);
    // The id is turned back into text in the form that `Matches` makes of a `SaveId`, so the two
    // compare as strings.
    return {Step::Kind::Building, std::to_string(*id), index};
}

bool Target::Step::Matches(const Object& object) const {
    if (kind == Kind::Name) return object.name == value || HasComponentNamed(object, value);
    if (kind == Kind::Text) return TextShownBy(object) == value;
    const auto* saved = object.Find<SaveIdentity>();
    return saved && std::to_string(saved->SaveId()) == value;
}

// What the first `stepCount` steps lead to. A step without an index keeps all its matches.
std::vector<Sighting> Target::Narrow(const std::vector<Sighting>& candidates, std::size_t stepCount) const {
    std::vector<Sighting> found;
    for (std::size_t depth = 0; depth < stepCount; ++depth) {
        const Step& step = steps_[depth];
        const std::vector<Sighting> above = std::exchange(found, {});
        for (const Sighting& seen : candidates) {
            // An object may lie at any depth below an earlier match, but is not below itself: A/A
            // needs two objects, one inside the other.
            const auto holds = [&seen](const Sighting& outer) {
                return outer.object != seen.object && seen.object->IsWithin(*outer.object);
            };
            if ((depth == 0 || std::ranges::any_of(above, holds)) && step.Matches(*seen.object)) found.push_back(seen);
        }
        // The index counts from 0 through all matches of this step in the order of the candidates,
        // not anew for each parent. With three matches, [2] keeps the third and [3] leaves none,
        // so later steps find nothing either.
        if (step.index) found = *step.index < found.size() ? std::vector{found[*step.index]} : std::vector<Sighting>{};
    }
    return found;
}

std::optional<Sighting> Target::FindAmong(const std::vector<Sighting>& candidates) const {
    std::optional<Sighting> found = FindUnmoved(candidates);
    if (!found) return {};
    found->aim += offset_;
    // A finger cannot touch what lies past the screen's edge, where the game would still take a pointer.
    found->isVisible = found->isVisible && IsOnScreen(found->aim);
    return found;
}

std::optional<Sighting> Target::FindUnmoved(const std::vector<Sighting>& candidates) const {
    // Pixels and cells are taken as visible here; `FindAmong` then checks them against the edges
    // of the screen.
    if (pixel_) return Sighting{.aim = *pixel_, .isVisible = true};
    if (cell_) {
        const Grid* grid = World::Find<Grid>();
        if (!grid) return {};
        // The half aims at the middle of the cell: 8,-4 becomes 8.5,-3.5.
        return Sighting{.aim = WorldToPixel(grid->CellToWorld(*cell_ + 0.5f)), .isVisible = true};
    }
    std::vector<Sighting> found = Narrow(candidates, steps_.size());
    if (found.empty()) return {};
    return found.front();
}

std::optional<Sighting> Target::Find() const {
    const std::optional<Sighting> found = FindAmong(SurveyVisible());
    // The object was visible, but the offset may have moved the aim off the screen.
    return found && found->isVisible ? found : std::nullopt;
}

Sighting Target::Get() const {
    if (const std::optional<Sighting> found = Find()) return *found;
    Fail("{} is not visible: {}", text_, WhyNotVisible());
}

Sighting Target::GetAnywhere() const {
    // What is visible comes first. In the wider survey an index also counts hidden objects, so it
    // can pick another one. When both fail, `Get` is called for the error that it throws.
    const std::optional<Sighting> found = Find() ? Find() : FindAmong(Survey());
    return found ? *found : Get();
}

std::string Target::WhyNotVisible() const {
    if (const std::optional<Sighting> hidden = FindAmong(Survey())) {
        const bool isOnScreen = IsOnScreen(hidden->aim);
        return fmt::format("{} is at {:.0f},{:.0f}, {}", hidden->object ? hidden->object->Path() : "it", hidden->aim.x,
                           hidden->aim.y, isOnScreen ? "faded out, clipped or of no size" : "off the screen");
    }
    // A pixel always yields a sighting above, and a cell lacks one only without a grid. From here
    // on the target is a path.
    if (cell_) return "no grid is loaded";

    const std::vector<Sighting> visible = SurveyVisible();
    // Counts the leading steps that still lead to something visible; the step after them is the
    // one to explain.
    std::size_t depth = 0;
    while (!Narrow(visible, depth + 1).empty()) ++depth;
    const Step& step = steps_[depth];
    const auto count =
        std::ranges::count_if(visible, [&step](const Sighting& seen) { return step.Matches(*seen.object); });
    // The step has matches, but not below the earlier steps or not as many as its index asks for.
    // Crate[3] with two crates in view reports 2.
    if (count > 0) return fmt::format("{} visible in all match {}", count, step.value);
    if (step.kind == Step::Kind::Text) return "the screen shows " + Listed(VisibleTexts());
    if (step.kind == Step::Kind::Building) return "the buildings are " + Listed(SaveIds());
    return fmt::format("no active object on the screen is called {}; one can press {}", step.value,
                       Listed(InteractiveNames()));
}

std::string Listed(const std::vector<std::string>& items) {
    std::vector<std::string> distinct;
    std::string list;
    for (const std::string& item : items) {
        if (std::ranges::count(distinct, item) > 0) continue;
        // Repeats were skipped before this, so exactly 30 distinct items are still listed in full
        // and the next new one cuts the list short.
        if (distinct.size() == LongestList) return list + " and more";
        distinct.push_back(item);
        list += (list.empty() ? "" : ", ") + Json::Quote(item);
    }
    return list.empty() ? "nothing" : list;
}

std::vector<std::string> VisibleTexts(const Object* object) {
    std::vector<std::string> texts;
    for (const Sighting& seen : SurveyVisible()) {
        std::string text = TextShownBy(*seen.object);
        if (!text.empty() && (!object || seen.object->IsWithin(*object))) texts.push_back(std::move(text));
    }
    return texts;
}
