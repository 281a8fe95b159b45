/*
 * Checks the countdown through the values its event reports: the handler writes each timeLife into
 * steps, and the tests compare the whole list, so an extra event fails as surely as a missing one.
 * Saved entries and an absence are set up before Init, which reads them.
 */
#include "farm/production/CountDownTime.h"

#include "engine/store/Prefs.h"
#include "framework/helpers/Util.h"
#include "support/EngineTest.h"

namespace {

using Steps = std::vector<int>;

class CountDownTimeTest : public EngineTest {
protected:
    CountDownTimeTest() {
        countDown.hanldeEvent.Connect(&countDown, [this] {
            steps.push_back(countDown.timeLife());
            EXPECT_EQ(countDown.isComplete(), countDown.timeLife() <= 0);
        });
    }

    static void BeAway(int seconds) { Util::SetTimeOut_farm(Util::timeNow() - seconds); }

    CountDownTime& countDown = Build([](Object& root) { root.Add<CountDownTime>(); }).Get<CountDownTime>();
    Steps steps;
};

TEST_F(CountDownTimeTest, StepsEachSecondAndStaysFinishedUntilCleared) {
    countDown.Init("7Egg", 3);
    RunSeconds(10);
    EXPECT_EQ(steps, (Steps{3, 2, 1, 0}));

    countDown.Init("7Egg", 60);
    RunSeconds(3);
    countDown.Clear();
    countDown.Init("7Egg", 60);
    // Without Clear, the second Init only reports the finished 0 again and nothing follows.
    EXPECT_EQ(steps, (Steps{3, 2, 1, 0, 0, 60}));
}

TEST_F(CountDownTimeTest, TakesTheTimeAwayOnceAndThenJustGoesOn) {
    Prefs::SetInt("time7Egg", 130);
    BeAway(100);
    countDown.Init("7Egg", 200);
    RunSeconds(0.6);
    countDown.Init("7Egg", 200);
    RunSeconds(0.6);
    // The absence is taken off once: 130 - 100 = 30, and still 30 at the second Init. The two runs
    // of 0.6 seconds together make the one step to 29.
    EXPECT_EQ(steps, (Steps{30, 30, 29}));
}

TEST_F(CountDownTimeTest, FinishesAtOnceAfterALongerAbsence) {
    Prefs::SetInt("time7Egg", 30);
    BeAway(100);
    countDown.Init("7Egg", 200);
    RunSeconds(3);
    EXPECT_EQ(steps, (Steps{-70}));
}

TEST_F(CountDownTimeTest, ANewKeyTakesTheEntriesOfThatKey) {
    countDown.Init("7Egg", 3);
    Prefs::SetInt("time8Milk", 50);
    countDown.SetKey("8Milk");
    RunSeconds(1.5);
    countDown.keyId = "9Wool";
    countDown.SetIsComplete(true);
    // Neither SetKey nor SetIsComplete raises the event.
    EXPECT_EQ(steps, (Steps{3, 49}));
    EXPECT_EQ(Prefs::GetInt("time7Egg"), 3);
    EXPECT_EQ(Prefs::GetInt("time8Milk"), 49);
    EXPECT_EQ(Prefs::GetInt("timeisComplete9Wool"), 1);
    EXPECT_EQ(Prefs::GetInt("timeisComplete8Milk"), 0);
}

TEST_F(CountDownTimeTest, SpeedUpIsTheLastStep) {
    countDown.Init("7Egg", 10);
    countDown.SpeedUp();
    RunSeconds(3);
    EXPECT_EQ(steps, (Steps{10, 0}));
}

}  // namespace
