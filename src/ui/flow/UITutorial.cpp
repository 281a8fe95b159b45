#include "ui/flow/UITutorial.h"

#include "data/DataManager.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchCamera.h"
#include "engine/input/WorldPointer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Ui.h"
#include "farm/production/GoldMineManager.h"
#include "farm/world/Building.h"
#include "farm/world/BuildingSite.h"
#include "farm/world/CameraCue.h"
#include "farm/world/MouseDownObject.h"
#include "farm/world/PlacementGrid.h"
#include "framework/helpers/Util.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/ItemDrag.h"
#include "ui/panels/ItemShop.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiExit.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/panels/UiOrder.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiSuggestions.h"
#include "ui/shell/ButtonTab.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PointingHand.h"
#include "ui/shell/PopupMes.h"
#include "ui/shell/Spotlight.h"
#include "ui/shell/UIManager.h"

#include <algorithm>

namespace {

constexpr int HighestTutorialLevel = 5;
constexpr float FirstRedrawSeconds = 3;
constexpr float RedrawSeconds = 0.5f;
constexpr float WatchSeconds = 0.2f;
/// A drag towards something out of sight ends this share of the view inside its edge.
constexpr float EdgeMargin = 0.1f;
/// So long without a hand that can be followed, and the step is given up: the farm is not one that the lesson knows
/// its way around, as after damage to the save. Longer than a toast, a pan of the camera or the show of a popup.
constexpr float StrandedSeconds = 6;
/// A pan that the guide asks for has so long to arrive; a pan takes half a second.
constexpr float ViewSeconds = 0.6f;
/// In the world: a camera nearer than this to where a pan would take it is there already.
constexpr float ViewTolerance = 0.2f;

/// In the world, for a widget too.
Box BoundsOf(const Object& object) {
    if (const auto* rect = object.Find<UiRect>()) return rect->WorldBox();
    if (const auto* site = object.Find<BuildingSite>()) return site->Bounds();
    return object.FindBelow<Collider>()->Bounds();
}

Vec2 AimAt(const Object& object) { return object.Find<BuildingSite>() ? object.Position() : BoundsOf(object).Centre(); }

/// A part of the farm rather than a widget, so that the camera can bring it into view.
bool IsInWorld(const Object& object) { return !object.Find<UiRect>(); }

bool IsInView(const Object& object) { return Screen::Bounds().Contains(Camera::Main()->WorldToScreen(AimAt(object))); }

/// Whether a pan of the farm camera would bring this point nearer the middle of the view.
bool CanBringNearer(Vec2 point) {
    const Object& camera = Camera::Main()->Owner();
    const auto* touch = camera.Find<TouchCamera>();
    return touch && Distance(touch->Clamped(point), camera.Position()) > ViewTolerance;
}

/// The harbor or the gold mine, whichever the camera has gone to.
Object* NearestLandmark() {
    std::vector<Object*> landmarks;
    for (const auto* mine : World::FindAll<GoldMineManager>()) landmarks.push_back(&mine->Owner());
    for (const auto* building : World::FindAll<MouseDownObject>()) {
        if (building->objectMouse == ObjectMouseDown::Harbor) landmarks.push_back(&building->Owner());
    }
    const auto distance = [](const Object* it) { return Distance(AimAt(*it), Camera::Main()->Owner().Position()); };
    return landmarks.empty() ? nullptr : std::ranges::min(landmarks, {}, distance);
}

bool HasFirstLevel() { return PlayerPrefSave::Level() <= 1; }

/// Whether a press where the hand stands would reach its target: on the screen, and in front of every other widget.
/// Asked with the target's mask in place, which lets the pointer through there.
bool IsWithinReach(const Object& target) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(AimAt(target));
    if (!Screen::Bounds().Contains(pixel)) return false;
    const Object* hit = Ui::HitTest(pixel);
    return target.Find<UiRect>() ? hit && hit->IsWithin(target) : !hit;
}

/// The close button of a popup, named after the handler that it calls.
Object* CloseButtonOf(const Panel& panel) {
    for (const std::string_view name : {"Hide", "Btn_Close_Click"}) {
        Object* button = panel.Owner().FindChild(name);
        if (button && button->IsActiveInScene() && button->Find<Button>()) return button;
    }
    return nullptr;
}

/// A popup that the player has opened, such as the exit question, holds the lesson where it is.
bool IsPopupOpen() {
    return std::ranges::any_of(UIManager::listPopup(), [](UIAnimation* popup) { return popup && popup->IsOpen(); });
}

}  // namespace

void UITutorial::Created() {
    GameStateManager::OnStateChanged.Connect(this, &UITutorial::OnStateChanged);
    // Only a damaged save is this far on, and its farm is not the one that the lessons know their way around.
    if (Tutorial::IsRunning() && PlayerPrefSave::Level() > HighestTutorialLevel) Tutorial::Finish();
    const TutorialStep step = Tutorial::Step();
    if (!Tutorial::IsRunning() || step < TutorialStep::SowAndHarvest || step >= TutorialStep::Done) return;

    const int subStep = TutorialLesson::Resumed(step, Tutorial::SubStep());
    // The shop's first lessons need the second level, which a run that ended early has not given yet.
    if (step == TutorialStep::SowAndHarvest && subStep == TutorialLesson::LastSubStep(step) && !HasFirstLevel()) {
        return Tutorial::GoTo(TutorialStep::BuildHenhouse);
    }
    Tutorial::GoTo(step, subStep);
}

void UITutorial::Enabled() {
    Listen(EventID::OnLoadTutorial, &UITutorial::OnLoadTutorialHandle);
    Listen(EventID::OnLevelUp, &UITutorial::Repoint, DispatcherType::Late);
    Listen(EventID::OnShowUIMove, &UITutorial::Repoint);
    Listen(EventID::OnShowHandTutorial, &UITutorial::OnShowHandTutorialHandle);
}

void UITutorial::AfterFrame() {
    if (!pointing_.target) return spotlight->Light({});

    PointingHand& hand = *pointing_.hand;
    hand.Owner().Get<UiRect>().SetWorldPosition(AimAt(*pointing_.target));
    hand.dragBy = {};
    std::vector<Box> lit{BoundsOf(*pointing_.target)};
    if (const Object* dropOn = pointing_.dropOn) {
        const Box view = Camera::Main()->View();
        const Vec2 end = view.Grown(-EdgeMargin * view.Size()).Clamp(AimAt(*dropOn));
        hand.dragBy = hand.Owner().ToWorld().Inverse().Point(end);
        lit.push_back(BoundsOf(*dropOn));
    }
    if (pointing_.context) lit.push_back(BoundsOf(*pointing_.context));
    // The level-up popup dims the farm itself.
    if (!pointing_.mask && !lockScreen->IsActive()) lit.clear();
    spotlight->Light(lit);
}

// ---- The steps

void UITutorial::OnStateChanged(GameState current, GameState /*last*/, const StateData& /*data*/) {
    // The farm is uncovered at `Ready` already.
    const bool isStarting = Tutorial::IsRunning() && (current == GameState::Ready || current == GameState::Play);
    if (!isStarting && current != GameState::Idle) return;
    StopGuiding();
    lesson_.reset();
    lockScreen->SetActive(isStarting);
    if (current == GameState::Play) RedrawAfter(FirstRedrawSeconds);
}

void UITutorial::OnLoadTutorialHandle() {
    // Before the first redraw the farm is still being restored.
    if (!Util::isPlayMinigame || !lesson_) return;
    StopGuiding();
    if (Tutorial::IsRunning()) RedrawAfter(RedrawSeconds);
}

void UITutorial::StopGuiding() {
    StopTask(task_);
    isWatching_ = false;
    Point({});
    lockScreen->SetActive(false);
    buttonHideUiSub->interactable = buttonHideUiCoundown->interactable = true;
}

void UITutorial::RedrawAfter(float seconds) {
    lockScreen->SetActive(true);
    task_ = CallAfter(seconds, &UITutorial::LoadTutorial);
}

void UITutorial::LoadTutorial() {
    if (!Tutorial::IsRunning()) return StopGuiding();
    step_ = Tutorial::Step();
    stepCurrent_ = Tutorial::SubStep();
    if (step_ < TutorialStep::SowAndHarvest || step_ >= TutorialStep::Done) {
        Tutorial::Finish();
        return StopGuiding();
    }
    lesson_.emplace(*flow, step_);
    if (CatchUp()) return;

    isWatching_ = true;
    task_ = StartRoutine(Watch());
    // Last, because opening the shop may move the sub-step on.
    Prepare();
}

bool UITutorial::CatchUp() {
    if (Input::PointerHeld() || flow->uiLevelUp->IsOpen()) return false;
    if (const int due = lesson_->Reconciled(stepCurrent_); due != stepCurrent_) {
        Tutorial::GoTo(step_, due);
        return true;
    }
    if (stepCurrent_ != TutorialLesson::LastSubStep(step_)) return false;
    if (step_ == TutorialStep::SowAndHarvest && HasFirstLevel()) {
        TutorialLesson::RaiseFirstLevel();
        return false;
    }
    NextStep();
    return true;
}

void UITutorial::NextStep() {
    PostEvent(EventID::OnHideToggleSuggestion);
    if (step_ != TutorialStep::SendOrder) return Tutorial::GoTo(static_cast<TutorialStep>(static_cast<int>(step_) + 1));

    Tutorial::Finish();
    StopGuiding();
    PostEvent(EventID::OnLockCamera, false);
    AnalyticsManager::LogEvent("complete_tutorial", AnalyticsManager::LevelAndTime());
}

void UITutorial::Prepare() {
    using enum TutorialStep;
    const TutorialCue cue = lesson_->CueAt(stepCurrent_);
    buttonHideUiSub->interactable = cue != TutorialCue::DragEntry;
    buttonHideUiCoundown->interactable = cue != TutorialCue::SpeedUp;
    lesson_->Provide(stepCurrent_);

    // The player may have put an earlier building there.
    if (BuildingSite* site = lesson_->Site(); site && stepCurrent_ == 0) site->MoveNear(site->area.position);
    const bool staysInView = step_ == SowAndHarvest || step_ == MakeFeed || step_ == BakeBread;
    if (staysInView || cue == TutorialCue::TapSubject || cue == TutorialCue::OpenShop) {
        PostEvent(EventID::OnViewCamTutorial);
    }
    Repoint();
    if (cue == TutorialCue::DragRow && stepCurrent_ == 1 && flow->uiShop->IsDrawerOpen()) {
        PostEvent(EventID::OnShowShop, TypeShop::Farms);
    }
}

Routine UITutorial::Watch() {
    float strandedFor = 0;
    while (true) {
        co_await Seconds(WatchSeconds);
        if (CatchUp()) co_return;
        // The player's misses, pans and stray taps are no reason: only what the farm refuses for good is.
        if (!lesson_->IsDoable(stepCurrent_)) break;
        Repoint();
        viewFor_ = std::max(viewFor_ - WatchSeconds, 0.f);
        const bool isComing = BringIntoView();
        strandedFor = IsStranded() && !isComing ? strandedFor + WatchSeconds : 0;
        if (strandedFor >= StrandedSeconds) break;
    }
    Log::Warning("The tutorial cannot lead through step {} on this farm, and goes on to the next",
                 static_cast<int>(step_));
    GiveUp();
}

bool UITutorial::IsStranded() const { return !pointing_.target && !Input::PointerHeld() && !IsHeld(); }

// Only the player can move the camera away, or a window made smaller hide the edge of the farm: either is undone.
bool UITutorial::BringIntoView() {
    const Object* wanted = nullptr;
    if (Input::PointerHeld()) {
        // In the middle of a drag the hand shows where it ends.
        const Object* dropAt = pointing_.target;
        if (dropAt && IsInWorld(*dropAt) && !IsInView(*dropAt)) wanted = dropAt;
    } else if (hidden_.target && IsInWorld(*hidden_.target)) {
        wanted = hidden_.target;
    } else if (pointing_.target && !IsInWorld(*pointing_.target) && pointing_.dropOn && !IsInView(*pointing_.dropOn)) {
        // A drag from a widget ends on the farm, which has to be in view for the drop to land.
        wanted = pointing_.dropOn;
    }
    if (!wanted || !CanBringNearer(AimAt(*wanted))) return wanted && viewFor_ > 0;
    if (viewFor_ <= 0) {
        CameraCue::HoldOn(AimAt(*wanted));
        viewFor_ = ViewSeconds;
    }
    return true;
}

// Nothing of the step is left half done for the next one to take as its own.
void UITutorial::GiveUp() {
    if (GameShell::IsShowUiMove()) PostEvent(EventID::OnUIMoveCancel);
    NextStep();
}

bool UITutorial::IsHeld() const {
    return flow->uiLevelUp->IsOpen() || flow->uiExit->IsOpen() || PopupMes::Status() != UIAnimStatus::IsHide ||
           IsPopupOpen();
}

// ---- The harbor and the gold mine

void UITutorial::OnShowHandTutorialHandle(bool isShown) {
    if (Tutorial::IsRunning()) return;
    StopGuiding();
    PostEvent(EventID::OnLockCamera, isShown);
    if (isShown) task_ = StartRoutine(WatchLandmark(NearestLandmark()));
}

// The hand stands aside for whatever keeps the player from the tap, and gives up when the camera has gone elsewhere.
Routine UITutorial::WatchLandmark(Handle<Object> landmark) {
    while (landmark && Camera::Main()->View().Contains(AimAt(*landmark))) {
        const Object* cover = Ui::HitTest(Camera::Main()->WorldToScreen(AimAt(*landmark)));
        const bool isBlocked = cover || GameShell::IsShowUiMove();
        Point(isBlocked ? Pointing{} : Pointing{tutHandCenter, LockCenter, landmark});
        co_await Seconds(WatchSeconds);
    }
    Point({});
    PostEvent(EventID::OnLockCamera, false);
}

// ---- The hands

UITutorial::Pointing UITutorial::Wanted() const {
    if (flow->uiLevelUp->IsOpen()) return {tutHandTakeReward, {}, buttonTakeReward};
    switch (lesson_->CueAt(stepCurrent_)) {
        case TutorialCue::TapSubject: return {tutHandCenter, LockCenter, lesson_->Subject()};
        case TutorialCue::DragEntry:
            if (!flow->uiSuggestions->IsOffering()) return AtDrop();
            return {tutHandDragSuggestion, LockDragSuggestion, flow->uiSuggestions->itemDrags.front()->Owner(),
                    lesson_->DropTarget()};
        case TutorialCue::OpenShop: return {tutHandBtnShop, lockControl, buttonShop};
        case TutorialCue::PickTab: return AtShopTab();
        case TutorialCue::DragRow: return flow->uiShop->IsDrawerOpen() ? AtShopRow() : AtDrop();
        case TutorialCue::Drop: return AtDrop();
        case TutorialCue::Confirm: return AtPlacement();
        case TutorialCue::SpeedUp: return {tutHandSpeedUp, lockSpeedUp, buttonSpeedUp, {}, lesson_->Subject()};
        case TutorialCue::PickOrder: return {tutHandOrder, lockControl, flow->uiOrder->contentOrder->Child(0)};
        case TutorialCue::SendOrder: return {tutHandSendOrder, lockControl, buttonSendOrder};
        default: return {};
    }
}

UITutorial::Pointing UITutorial::AtShopTab() const {
    const TypeShop wanted = lesson_->Purchase()->typeShop;
    for (const ButtonTab* tab : flow->uiShop->tabs) {
        if (tab->typeShop != wanted) continue;
        return {wanted == TypeShop::Animals ? tutHandShopTabAnimal : tutHandShopTabFactory, lockControl, tab->Owner()};
    }
    return {};
}

UITutorial::Pointing UITutorial::AtShopRow() const {
    const Object& rows = *flow->uiShop->content;
    for (int index = 0; index < rows.ChildCount(); ++index) {
        const ItemShop& row = rows.Child(index).Get<ItemShop>();
        if (&row.Data() != lesson_->Purchase()) continue;
        // A locked row cannot be dragged out.
        if (!row.IsAvailable()) return {};
        return {index == 0 ? tutHandShopDrag1 : tutHandShopDrag2, lockControl, rows.Child(index),
                lesson_->DropTarget()};
    }
    return {};
}

UITutorial::Pointing UITutorial::AtDrop() const {
    return Input::PointerHeld() ? Pointing{tutHandCenter, {}, lesson_->DropTarget()} : Pointing{};
}

// A building on taken cells has to be dragged to free ones first.
UITutorial::Pointing UITutorial::AtPlacement() const {
    const Building* building = PlacementGrid::TempBuilding();
    if (!building || !GameShell::IsShowUiMove()) return AtDrop();
    if (building->CanBePlaced()) return {tutHandClickOk, lockControl, buttonOk, {}, building->Owner()};
    lesson_->Site()->MoveNear(building->area.position, AimAt(building->Owner()));
    return {tutHandCenter, LockCenter, building->Owner(), lesson_->DropTarget()};
}

void UITutorial::Repoint() {
    if (!isWatching_) return;
    hidden_ = {};
    Point(Wanted());
    lockScreen->SetActive(!pointing_.mask && !flow->uiLevelUp->IsOpen());
    // A hand that a press cannot follow is not shown at all: the watch brings it into view, or sees the step stranded.
    // Reach is asked with the mask in place, which lets the pointer through at the target.
    if (pointing_.target && !Input::PointerHeld() && !IsWithinReach(*pointing_.target)) {
        hidden_ = pointing_;
        // What covers the target is asked with neither the mask nor the lock in the way.
        Point({});
        lockScreen->SetActive(false);
        Point(AtCover(*hidden_.target));
        lockScreen->SetActive(!pointing_.mask && !flow->uiLevelUp->IsOpen());
    }
}

// A popup that the game or the player has opened over the target, such as the silo's upgrade or the settings, is
// closed first. The lesson's own panels are what the hands point at, and never count as a cover.
UITutorial::Pointing UITutorial::AtCover(const Object& target) const {
    const Object* hit = Ui::HitTest(Camera::Main()->WorldToScreen(AimAt(target)));
    const Panel* panel = hit ? hit->FindAbove<Panel>() : nullptr;
    if (!panel || !panel->IsOpen()) return {};
    const Panel* lessons[]{flow->uiShop.Get(),  flow->uiSuggestions.Get(), flow->uiCountDown.Get(),
                           flow->uiOrder.Get(), flow->uiLevelUp.Get(),     flow->uIMove.Get()};
    if (std::ranges::find(lessons, panel) != std::end(lessons)) return {};
    Object* close = CloseButtonOf(*panel);
    return close ? Pointing{tutHandTakeReward, lockControl, close} : Pointing{};
}

void UITutorial::Point(const Pointing& pointing) {
    const Pointing last = std::exchange(pointing_, pointing.target ? pointing : Pointing{});
    if (last.hand && last.hand != pointing_.hand) last.hand->Owner().SetActive(false);
    if (last.mask && last.mask != pointing_.mask) last.mask->Owner().SetActive(false);
    if (pointing_.hand) pointing_.hand->Owner().SetActive(true);
    // The mask lets nothing else be touched, so whatever the player has put in front could never be cleared away.
    WorldPointer::favoured = pointing_.mask ? pointing_.target : nullptr;
    if (pointing_.mask) {
        pointing_.mask->opening = pointing_.target;
        pointing_.mask->Owner().SetActive(true);
    }
}
