/// Where the player is in the tutorial. The objects and panels that a step uses move it on, and the guide draws it.
#pragma once

enum class TutorialStep {
    SowAndHarvest = 0,
    BuildHenhouse = 1,
    BuyChicken = 2,
    TendChicken = 3,
    BuildFoodProcessor = 4,
    MakeFeed = 5,
    BuildLand = 6,
    BakeBread = 7,
    ClearTree = 8,
    SendOrder = 9,
    Done = 10,
};

namespace Tutorial {

bool IsRunning();
TutorialStep Step();
int SubStep();

// False once the tutorial is over.
bool IsAt(TutorialStep step);
bool IsAt(TutorialStep step, int subStep);

/// When the tutorial is at `step` and its sub-step `from`, goes to sub-step `to`. Answers whether it did.
bool Advance(TutorialStep step, int from, int to);
/// Stores the place and asks the guide to redraw.
void GoTo(TutorialStep step, int subStep = 0);
/// Posts `OnLoadTutorial`.
void Redraw();
void Finish();

/// True the first time that it is asked in a step in this run.
bool ClaimGift();
/// How much of a step's gift of `count` goes to a player who holds `held`: all of it the first time, and when the
/// sub-step comes round again only what is lacking.
int Gift(int count, int held, bool isFirstTime);

}  // namespace Tutorial
