/*
 * Moves its owner along the line through the waypoints by an eased share of the total length, and
 * signals when either end is reached.
 */
#include "engine/tween/WaypointPath.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

void WaypointPath::Restart() {
    GoTo(0);
    Play();
}

void WaypointPath::JumpToEnd() {
    GoTo(1);
    Pause();
}

void WaypointPath::Update() {
    if (!IsPlaying()) return;
    // Clamping lands on exactly 0 or 1, which the comparison below depends on.
    GoTo(Clamp01(progress_ + direction_ * Time::Delta() / duration));
    if (progress_ != (direction_ > 0 ? 1 : 0)) return;
    // Pausing comes before the signal, so a handler can start the path again.
    Pause();
    (progress_ == 1 ? reachedEnd : reachedStart)();
}

void WaypointPath::GoTo(float progress) {
    progress_ = progress;
    float length = 0;
    for (std::size_t leg = 1; leg < waypoints.size(); ++leg) length += Distance(waypoints[leg - 1], waypoints[leg]);

    // With legs of 3 and 4, half way is 3.5: the first leg is used up and 0.5 remains for the
    // second.
    float left = Eased(ease, progress) * length;
    Vec2 position = waypoints.at(0);
    for (std::size_t leg = 1; leg < waypoints.size() && left >= 0; ++leg) {
        forward_ = Normalized(waypoints[leg] - waypoints[leg - 1]);
        position = MoveTowards(waypoints[leg - 1], waypoints[leg], left);
        left -= Distance(waypoints[leg - 1], waypoints[leg]);
    }
    Owner().SetPosition(position);
}
