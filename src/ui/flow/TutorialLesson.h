/// One step of the tutorial as the farm has it: what it asks of the player, which things it is about, and how far it
/// has really come. It is made once the farm has been restored.
#pragma once

#include "data/Tutorial.h"
#include "engine/scene/Object.h"

class BuildingSite;
class GameUIManager;
struct ShopData;

/// What a sub-step asks for.
enum class TutorialCue {
    None,
    TapSubject,
    /// From the action picker onto the subject.
    DragEntry,
    OpenShop,
    PickTab,
    /// From the shop onto the farm.
    DragRow,
    /// The end of either drag.
    Drop,
    Confirm,
    SpeedUp,
    PickOrder,
    SendOrder,
    LevelUp,
};

class TutorialLesson {
public:
    /// The sub-step at which a run takes up a step that the last one left at `subStep`, with no panel open.
    static int Resumed(TutorialStep step, int subStep);
    static int LastSubStep(TutorialStep step);

    TutorialLesson(const GameUIManager& flow, TutorialStep step);

    TutorialCue CueAt(int subStep) const;
    /// The sub-step that the farm and its panels bear out: a later one when what `subStep` waits for has happened, an
    /// earlier one when a drop was missed or a panel has closed. Not to be asked during a drag.
    int Reconciled(int subStep) const;
    /// Hands out what the sub-step uses: a step's gift in full once, and from then on only what is lacking.
    void Provide(int subStep) const;
    /// Whether the farm can still do what is left of the step from `subStep` on, once `Provide` has given its share:
    /// the shop offers its purchase, the pen has room for the bought animal, the silo or the storage for what the
    /// step harvests, the factory's picker a recipe. A step that is done, or whose subject is gone, reconciles to its
    /// end instead.
    bool IsDoable(int subStep) const;
    /// At the first level, adds exactly the experience missing to the second, which the first step ends on and which
    /// whatever the later ones buy or make needs.
    static void RaiseFirstLevel();

    /// The plot, pen, factory, tree or board that the step works on; for a new building, its site.
    Object* Subject() const { return subject_; }
    /// Where the step's drags end.
    Object* DropTarget() const;
    /// None unless the step builds something.
    BuildingSite* Site() const;
    /// None unless the step buys something.
    const ShopData* Purchase() const { return purchase_; }

private:
    int AtPicker(int tapSubStep) const;
    int AtPlot(int subStep) const;
    int AtShop(int subStep) const;
    int AtPen() const;
    int AtFactory() const;
    bool IsBought() const;
    /// The purchase has been dropped on the farm and waits to be confirmed.
    bool IsBeingPlaced() const;
    bool HasStarted() const;
    bool HasRoomForCrop() const;
    int SubjectId() const;

    const GameUIManager& flow_;
    TutorialStep step_;
    Handle<Object> subject_;
    const ShopData* purchase_;
};
