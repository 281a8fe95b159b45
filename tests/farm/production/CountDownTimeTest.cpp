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
    EXPECT_EQ(steps, (Steps{3, 2, 1, 0, 0, 60}));
}

TEST_F(CountDownTimeTest, TakesTheTimeAwayOnceAndThenJustGoesOn) {
    Prefs::SetInt("time7Egg", 130);
    BeAway(100);
    countDown.Init("7Egg", 200);
    RunSeconds(0.6);
    countDown.Init("7Egg", 200);
    RunSeconds(0.6);
    EXPECT_EQ(steps, (Steps{30, 30, 29}));
}

TEST_F(CountDownTimeTest, FinishesAtOnceAfterALongerAbsence) {
    Prefs::SetInt("time7Egg", 30);
    BeAway(100);
    countDown.Init("7Egg", 200);
    RunSeconds(3);
    EXPECT_EQ(steps, (Steps{-70}));
}

TEST_F(CountDownTimeTest, SpeedUpIsTheLastStep) {
    countDown.Init("7Egg", 10);
    countDown.SpeedUp();
    RunSeconds(3);
    EXPECT_EQ(steps, (Steps{10, 0}));
}

}  // namespace
