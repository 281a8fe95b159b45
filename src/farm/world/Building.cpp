/*
 * Moves a building between standing on the grid and hanging from the pointer. `Place` takes its
 * cells and starts the landing; `Lift` gives them back and hovers. A building from the shop
 * follows the pointer until its first release, while a standing one needs a long press, which
 * posts a request that `OnCompliteUpMove` answers by id. `placed` tells whether it holds cells,
 * and must change together with the grid. `Update` pauses itself whenever there is nothing to
 * follow, time or end.
 */
#include "farm/world/Building.h"

#include "data/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "farm/world/BaseBuilding.h"
#include "farm/world/CameraCue.h"
#include "farm/world/PlacementGrid.h"
#include "farm/world/SpriteOrder.h"
#include "framework/helpers/Util.h"
#include "ui/shell/GameShell.h"

namespace {

constexpr float LongPressSeconds = 0.5f;
/// How far a held pointer may stray, in world units.
constexpr float PressRadius = 0.2f;

constexpr float FallSeconds = 0.3f;
constexpr float SettleSeconds = 0.1f;
// The booleans of the landing animator.
constexpr const char* HasLanded = "datxuong";
constexpr const char* IsStanding = "dungyen";

}  // namespace

void Building::Created() {
    if (Owner().ChildCount() > 0) animMove_ = Owner().Child(0).Find<Animator>();
    // The animator is off except while the building hovers or lands.
    if (animMove_) animMove_->SetEnabled(false);
}

void Building::Enabled() {
    Listen(EventID::OnCompliteUpMove, &Building::OnCompliteUpMoveHanlde);
    ResumeUpdates();
}

void Building::FirstFrame() {
    // For a building that is already marked as placed but has not yet taken cells. If its cells
    // are occupied, `placed` turns false and it stands loose until it is dragged.
    if (!placed || hasBeenPlaced_) return;
    LoadingFirst();
    placed = CanBePlaced();
    if (placed) Place();
}

CellArea Building::Footprint() const {
    // Worked out from where the object stands now; `area` keeps the cells of the last placement
    // until `Place` overwrites it.
    return {PlacementGrid::Current().grid->WorldToCell(Owner().Position()), area.size};
}

bool Building::CanBePlaced() const { return PlacementGrid::Current().CanTakeArea(Footprint()); }

void Building::Place() {
    area = Footprint();
    placed = hasBeenPlaced_ = true;
    defaultRotateX_ = Owner().LocalScale().x;
    PlacementGrid::Current().TakeArea(area);
    tookCells();
    // Called after the cells are taken, so the building sorts its renderers at its final position.
    if (auto* base = Owner().Find<BaseBuilding>()) base->UpdateOrderLayer();
    if (animMove_) landing_ = StartRoutine(Land());
}

Routine Building::Land() {
    animMove_->SetBool(HasLanded, false);
    animMove_->SetBool(IsStanding, true);
    co_await Seconds(FallSeconds);
    animMove_->SetBool(HasLanded, true);
    co_await Seconds(SettleSeconds);
    animMove_->SetEnabled(false);
    // The sorting layer of the move is kept until the landing ends, 0.4 seconds after the
    // placement.
    SortInto(SortingLayer::Default);
}

void Building::SetMirrored(bool isMirrored) {
    // The sides are swapped only when the direction changes, so a repeated call does no harm: 2 by
    // 3 becomes 3 by 2 once and stays so.
    if (isMirrored != IsMirrored()) std::swap(area.size.x, area.size.y);
    Owner().SetLocalScale({isMirrored ? -1 : 1, 1});
}

// The object must already stand at `pos`, since the check and the placement both read its
// position. Mirroring comes first because it can change the size that they test.
void Building::SetPositon(Vec2i pos, float rotate) {
    area.position = pos;
    SetMirrored(rotate < 0);
    defaultRotateX_ = Owner().LocalScale().x;
    if (CanBePlaced()) Place();
}

void Building::SortInto(SortingLayer layer) {
    if (auto* order = Owner().Find<SpriteOrder>()) order->LoadOrder(layer);
}

void Building::Update() {
    if (isNotMove) return PauseUpdates();
    if (!instaceToShop_) return FollowFromShop();
    if (isMouseDowm_) TimeLongPress();
    // Any release brings the placement bar back, whatever has hidden it.
    if (Input::PointerReleased() && PlacementGrid::TempBuilding() == this) PlacementGrid::Current().EndDragMove(*this);
    // Until a press or a lift gives it something to time or to end, as all but a few of the farm's buildings do.
    if (!isMouseDowm_ && PlacementGrid::TempBuilding() != this) PauseUpdates();
}

void Building::FollowFromShop() {
    Hover();
    PlacementGrid::Current().MoveBuilding(*this);
    // While the pointer is held the building follows it each frame. The release sets
    // `instaceToShop_`, so this path is not taken again.
    if (Input::PointerHeld()) return;
    instaceToShop_ = true;
    PlacementGrid::Current().EndDragMove(*this);
}

bool Building::IsPointerNearPress() const { return Distance(PointerInWorld(), vitricu_) < PressRadius; }

void Building::TimeLongPress() {
    if (TouchCamera::IsDragging()) return;
    // Time with the pointer astray or over the interface is not counted, but what has been
    // gathered stays until the next press.
    if (!IsPointerNearPress() || GameShell::IsShowUiMove() || Util::IsMouseOverUI()) return;
    timeMouse_ += Time::Delta();
    if (timeMouse_ <= LongPressSeconds) return;
    // Ends the timing, so one press posts the request once.
    isMouseDowm_ = false;
    PostEvent(EventID::OnShowUiUpMove, MessagerUpMove{Owner().Get<BaseBuilding>().idBuilding, Owner().Position()});
}

void Building::OnCompliteUpMoveHanlde(const MessagerUpMove& message) {
    const auto* base = Owner().Find<BaseBuilding>();
    // An unconfirmed building has id 0, so `placed` is checked as well as the id.
    if (base && base->idBuilding == message.idBuilding && placed) Lift();
}

void Building::Lift() {
    PlacementGrid::Current().BeginMove(*this);
    ResumeUpdates();
    // Cells are given back only if the building held them. A loose one must not free cells that
    // belong to another.
    if (std::exchange(placed, false)) PlacementGrid::Current().DeleteArea(area);
    Hover();
    PostEvent(EventID::OnLockCamera, true);
}

void Building::Hover() {
    // A landing still under way would otherwise switch the animator off and sort the building back
    // to the ground while it is held.
    StopTask(landing_);
    SetLayerMove();
    if (!animMove_) return;
    animMove_->SetEnabled(true);
    animMove_->SetBool(IsStanding, false);
}

void Building::PointerDown() {
    if (isNotMove || Util::IsMouseOverUI()) return;
    vitricu_ = PointerInWorld();
    timeMouse_ = 0;
    // The tutorial's masks would keep the player from ever putting it down again.
    isMouseDowm_ = placed && !Tutorial::IsRunning();
    if (isMouseDowm_) ResumeUpdates();
    isGrabbed_ = !placed;
    if (isGrabbed_) TouchCamera::YieldGesture();
}

void Building::PointerDrag() {
    if (!isGrabbed_ || placed) return;
    if (!isDragged_) {
        // Small jitter does not count as a drag. Once the pointer has gone 0.2 units from the
        // press, `isDragged_` lets it move freely, even back over the start.
        if (IsPointerNearPress()) return;
        isDragged_ = true;
        // One that found its saved cells taken stands unplaced until the player drags it away.
        if (PlacementGrid::TempBuilding() != this) Lift();
        PostEvent(EventID::OnShowUIMove, false);
    }
    PlacementGrid::Current().MoveBuilding(*this);
}

void Building::PointerUp() {
    // Decided before the flags are cleared, because `isGrabbed_` is what tells a finished drag
    // from an ordinary tap.
    if (isGrabbed_ && !placed) CameraCue::PanTo(Owner().Position());
    isMouseDowm_ = isGrabbed_ = isDragged_ = false;
}
