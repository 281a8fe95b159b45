/// The tutorial's guide: an overlay of hands that point at what to touch, and of masks that let only that through. It
/// also points at the harbor and at the gold mine when they open.
#pragma once

#include <optional>

#include "framework/GameComponent.h"
#include "framework/states/GameState.h"
#include "ui/flow/TutorialLesson.h"

class Button;
class PointingHand;
class Spotlight;
class TouchMask;

class UITutorial : public GameComponent {
public:
    Handle<GameUIManager> flow;
    Handle<Spotlight> spotlight;
    /// Swallows every touch while a redraw is pending, and while there is nothing to press.
    Handle<Object> lockScreen;
    // The masks: for something on the farm, the picker's entry, the speed-up, and any other control.
    Handle<TouchMask> LockCenter;
    Handle<TouchMask> LockDragSuggestion;
    Handle<TouchMask> lockSpeedUp;
    Handle<TouchMask> lockControl;

    Handle<PointingHand> tutHandCenter;
    Handle<PointingHand> tutHandDragSuggestion;
    Handle<PointingHand> tutHandClickOk;
    /// For the first and for the second row of a tab.
    Handle<PointingHand> tutHandShopDrag1;
    Handle<PointingHand> tutHandShopDrag2;
    Handle<PointingHand> tutHandBtnShop;
    Handle<PointingHand> tutHandShopTabAnimal;
    Handle<PointingHand> tutHandShopTabFactory;
    Handle<PointingHand> tutHandSpeedUp;
    Handle<PointingHand> tutHandOrder;
    Handle<PointingHand> tutHandSendOrder;
    Handle<PointingHand> tutHandTakeReward;

    // The close buttons of the picker and of the countdown.
    Handle<Button> buttonHideUiSub;
    Handle<Button> buttonHideUiCoundown;
    // What the hands point at in the panels.
    Handle<Object> buttonShop;
    Handle<Object> buttonOk;
    Handle<Object> buttonSpeedUp;
    Handle<Object> buttonSendOrder;
    Handle<Object> buttonTakeReward;

    /// The redraw: acts on the stored step and sub-step.
    void LoadTutorial();
    /// The one that is shown, if any.
    PointingHand* Hand() const { return pointing_.hand; }

private:
    struct Pointing {
        Handle<PointingHand> hand;
        Handle<TouchMask> mask;
        Handle<Object> target;
        /// Set for a drag.
        Handle<Object> dropOn;
        /// What the control is about, which is lit with it.
        Handle<Object> context;
    };

    void Created() override;
    void Enabled() override;
    void AfterFrame() override;

    void OnStateChanged(GameState current, GameState last, const StateData& data);
    void OnLoadTutorialHandle();
    void OnShowHandTutorialHandle(bool isShown);

    void StopGuiding();
    void RedrawAfter(float seconds);
    /// Answers whether the tutorial has moved to another sub-step, or has ended.
    bool CatchUp();
    void NextStep();
    void Prepare();
    /// Until the next redraw, keeps the sub-step and the hand true to what the farm and the panels do, and gives the
    /// step up when no hand can be followed for a while.
    Routine Watch();
    /// No hand, no finger down, and nothing that the player is to answer first.
    bool IsStranded() const;
    /// Asks the camera to show what the hand needs of the farm, when it is out of view. Answers whether the camera is
    /// on its way there.
    bool BringIntoView();
    void GiveUp();
    /// The level-up that the lesson waits on, or what the player opened over it: the exit question, a message, a popup.
    bool IsHeld() const;
    Routine WatchLandmark(Handle<Object> landmark);

    Pointing Wanted() const;
    Pointing AtShopTab() const;
    Pointing AtShopRow() const;
    Pointing AtDrop() const;
    Pointing AtPlacement() const;
    Pointing AtCover(const Object& target) const;
    void Repoint();
    void Point(const Pointing& pointing);

    /// Set from the first redraw on a farm.
    std::optional<TutorialLesson> lesson_;
    TutorialStep step_ = TutorialStep::Done;
    int stepCurrent_ = 0;
    Pointing pointing_;
    /// What the hand would show, were it within reach.
    Pointing hidden_;
    /// Seconds until the pan that was asked for has arrived.
    float viewFor_ = 0;
    /// The pending redraw, or the watch that follows it.
    Handle<Task> task_;
    bool isWatching_ = false;
};
