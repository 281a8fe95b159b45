#include "playtest/Monkey.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/device/Screen.h"
#include "playtest/Driver.h"

namespace {

// Out of 100.
constexpr int BlindAims = 15;
constexpr int Taps = 60;
constexpr int Drags = 22;
constexpr int LongPresses = 6;

Vec2 PickPlace(Random& random) {
    std::vector<Sighting> choices = SurveyVisible();
    std::erase_if(choices, [](const Sighting& seen) { return !IsInteractive(*seen.object); });
    if (!choices.empty() && random.Int(0, 100) >= BlindAims) return random.Pick(choices).aim;
    const Vec2 size = Screen::Size();
    return {random.Float(0, size.x), random.Float(0, size.y)};
}

void Act(Driver& driver, Random& random) {
    const int roll = random.Int(0, 100);
    if (roll >= Taps + Drags + LongPresses) return driver.Wait(random.Float(0.2f, 3));

    driver.Press(PickPlace(random));
    if (roll >= Taps + Drags) {
        driver.Wait(random.Float(0.5f, 2));
    } else if (roll >= Taps) {
        for (int legs = random.Int(1, 3); legs > 0; --legs) {
            const Vec2 place = PickPlace(random);
            driver.MoveTo(place, random.Float(0.05f, 0.5f));
        }
    }
    driver.Release();
    driver.Wait(random.Float(0, 0.3f));
}

}  // namespace

void MonkeyAround(Driver& driver, Random& random) {
    driver.Start();
    if (driver.IsPressing()) driver.Release();
    const bool obeyed = std::exchange(driver.obeysQuitRequests, false);
    Act(driver, random);
    driver.obeysQuitRequests = obeyed;
}
