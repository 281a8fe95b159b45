#include "playtest/Legibility.h"

#include <fmt/format.h>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "playtest/Sight.h"
#include "scenes/theme/Theme.h"

namespace {

constexpr float SmallestTarget = 56;
/// In units: for rounding, and for the low point of a pulse.
constexpr float Slack = 0.5f;

/// The layout units that one of the rectangle's own units covers on the screen.
float ScaleOf(const UiRect& rect) {
    const float pixelsPerUnit = CanvasScaler::Rule{}.ScaleFactor(Screen::Bounds().Size());
    return rect.ScreenBox().Size().y / rect.LocalBox().Size().y / pixelsPerUnit;
}

/// What a list clips is scrolled to, and so is not lost.
bool LeavesScreen(const UiRect& rect) {
    const Box box = rect.VisibleScreenBox();
    return Length(box.Intersected(Screen::Bounds()).Size() - box.Size()) > 1;
}

std::string FaultOf(const Label& label) {
    if (label.Text().empty()) return {};
    if (label.Overflows()) return fmt::format("\"{}\" overflows", label.Text());
    if (LeavesScreen(label.Rect())) return fmt::format("\"{}\" leaves the screen", label.Text());
    const float size = label.Layout().size * ScaleOf(label.Rect());
    return size + Slack < Theme::SmallestText ? fmt::format("\"{}\" is of size {:.0f}", label.Text(), size) : "";
}

std::string FaultOf(const Button& button) {
    if (LeavesScreen(button.Rect())) return "leaves the screen";
    const Vec2 size = button.Rect().LocalBox().Size() * ScaleOf(button.Rect());
    return std::min(size.x, size.y) + Slack < SmallestTarget ? fmt::format("is {:.0f} by {:.0f}", size.x, size.y) : "";
}

/// However many units they have, text and buttons are too few pixels on a screen that draws a unit smaller.
std::string ScreenFault() {
    const float pixelsPerUnit = CanvasScaler::Rule{}.ScaleFactor(Screen::Bounds().Size());
    constexpr float Rounding = 1e-4f;
    if (pixelsPerUnit + Rounding >= Theme::SmallestScale) return {};
    return fmt::format("the screen draws {:.2f} pixels to the unit, fewer than {}", pixelsPerUnit,
                       Theme::SmallestScale);
}

template <class T>
void Check(const Object& object, std::vector<std::string>& faults) {
    const T* widget = object.Find<T>();
    if (!widget || !widget->IsLive()) return;
    if (const std::string fault = FaultOf(*widget); !fault.empty()) faults.push_back(object.Path() + ' ' + fault);
}

}  // namespace

std::vector<std::string> LegibilityFaults() {
    std::vector<std::string> faults;
    if (std::string fault = ScreenFault(); !fault.empty()) faults.push_back(std::move(fault));
    for (const Sighting& seen : SurveyVisible()) {
        Check<Label>(*seen.object, faults);
        Check<Button>(*seen.object, faults);
    }
    return faults;
}
