#include "ui/shell/Spotlight.h"

#include "engine/input/WorldPointer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

constexpr float DimSeconds = 0.25f;
// In UI units: how far the light fades out around a pool, and the pitch of the mesh that carries the shade.
constexpr float Softness = 56;
constexpr float MeshPitch = 20;
/// The radius of a pool's corners, as a share of its shorter side.
constexpr float Roundness = 0.35f;

/// Negative inside.
float DistanceTo(const Box& pool, Vec2 point) {
    const float radius = Roundness * std::min(pool.Size().x, pool.Size().y);
    return Distance(point, pool.Grown(Vec2{-radius}).Clamp(point)) - radius;
}

}  // namespace

void Spotlight::Light(const std::vector<Box>& boxes) {
    isOn_ = !boxes.empty();
    if (!isOn_) return;
    const Affine toLocal = Owner().ToWorld().Inverse();
    pools_.clear();
    for (const Box& box : boxes) pools_.push_back(toLocal.Bounds(box));
}

void Spotlight::Update() { strength_ = Clamp01(strength_ + (isOn_ ? 1.f : -1.f) * Time::Delta() / DimSeconds); }

float Spotlight::ShadeAt(Vec2 local) const {
    float distance = Softness;
    for (const Box& pool : pools_) distance = std::min(distance, DistanceTo(pool, local));
    return distance >= Softness ? 1 : Eased(Ease::InOutSine, Clamp01(distance / Softness));
}

void Spotlight::PaintTinted(Painter& painter, Color tint) {
    if (strength_ <= 0) return;
    const Box box = Rect().LocalBox();
    const Vec2i cells = Vec2i(box.Size() / MeshPitch) + 1;
    const auto corner = [&](int x, int y) {
        const Vec2 position = box.min + box.Size() * Vec2{x, y} / Vec2(cells);
        return Corner{position, {}, color.WithAlpha(color.a * strength_ * ShadeAt(position))};
    };

    triangles_.clear();
    for (int y = 0; y < cells.y; ++y) {
        Corner low = corner(0, y);
        Corner high = corner(0, y + 1);
        for (int x = 1; x <= cells.x; ++x) {
            const Corner nextLow = corner(x, y);
            const Corner nextHigh = corner(x, y + 1);
            triangles_.insert(triangles_.end(), {low, nextLow, nextHigh, low, nextHigh, high});
            low = nextLow;
            high = nextHigh;
        }
    }
    painter.FillTriangles(triangles_, Owner().ToWorld(), tint);
}

bool TouchMask::Blocks(Vec2 local) const {
    if (!opening || !opening->IsActiveInScene()) return true;
    const Vec2 point = Owner().ToWorld().Point(local);
    if (const UiRect* rect = opening->Find<UiRect>()) return !rect->WorldBox().Contains(point);
    const Collider* picked = WorldPointer::TakerAt(point);
    if (!picked || !picked->Owner().IsWithin(*opening)) return true;
    // A widget behind the mask over that part of the world, such as a button of the top bar, would take it instead.
    // While that is asked, the mask itself lets everything through.
    static bool isLookingBehind = false;
    if (isLookingBehind) return false;
    isLookingBehind = true;
    const bool isCovered = std::ranges::any_of(
        Canvas::All(), [point](const Canvas* canvas) { return canvas->IsLive() && canvas->HitTest(point); });
    isLookingBehind = false;
    return isCovered;
}
