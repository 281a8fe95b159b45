// What the tutorial's lessons read from the farm and its panels, in the running farm.
#include <gtest/gtest.h>

#include "data/PlayerPrefSave.h"
#include "data/Tutorial.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"
#include "ui/flow/GameUIManager.h"
#include "ui/flow/TutorialLesson.h"
#include "ui/panels/UiSuggestions.h"

namespace {

using TutorialLessonTest = EngineTest;

// A picker that opens with nothing in it has no entry for the next sub-step to drag.
TEST_F(TutorialLessonTest, OnlyAPickerWithEntriesTakesTheLessonToItsDrag) {
    PlayerPrefSave::SetIsFirtOpen(false);
    Tutorial::GoTo(TutorialStep::ClearTree, 0);
    StartGame({.variant = BuildMarketing::Farm});
    RunSeconds(4);
    const GameUIManager& flow = *GameUIManager::instance;
    const TutorialLesson lesson(flow, TutorialStep::ClearTree);
    ASSERT_NE(lesson.Subject(), nullptr);

    flow.uiSuggestions->Show({.type = ObjectMouseDown::Cage, .name = "Chicken Feed"});
    RunFrames();
    EXPECT_TRUE(flow.uiSuggestions->IsOpen());
    EXPECT_EQ(lesson.Reconciled(0), 0);

    flow.uiSuggestions->Show({.type = ObjectMouseDown::Garbage, .name = lesson.Subject()->name});
    RunFrames();
    EXPECT_EQ(lesson.Reconciled(0), 1);
}

}  // namespace
