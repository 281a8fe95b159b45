// The wallet, the level-up rule and the toast, in the running farm.
#include <gmock/gmock.h>

#include "data/Amounts.h"
#include "data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/pool/ObjectPool.h"
#include "scenes/Game.h"
#include "services/audio/Sounds.h"
#include "support/EngineTest.h"
#include "ui/flow/UIMainScreen.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/Payment.h"
#include "ui/shell/PopupMes.h"
#include "ui/shell/UITextNumber.h"
#include "ui/shell/UIToast.h"

namespace {

using testing::Contains;
using testing::Not;

class EventCounter : public GameComponent {
public:
    explicit EventCounter(EventID event) : event_(event) {}

    int count = 0;

private:
    void Enabled() override { Listen(event_, &EventCounter::Hear); }
    void Hear() { ++count; }

    EventID event_;
};

class ShellTest : public EngineTest {
protected:
    ShellTest() {
        PlayerPrefSave::SetIsTutorial(false);
        PlayerPrefSave::SetIsFirtOpen(false);
        PlayerPrefSave::SetCoin(100);
        StartGame({.variant = BuildMarketing::Farm});
        RunSeconds(3);
        Audio::Get().played.Connect(nullptr, [this](const std::string& name) { sounds.push_back(name); });
    }

    static int& Count(EventID event) {
        return Build([](Object&) {}).Add<EventCounter>(event).count;
    }
    static const std::string& CoinText() { return CoinManager::instance->numberCoin->uiText->Text(); }
    static const std::string& ToastText() { return UIToast::instance->message->Text(); }

    std::vector<std::string> sounds;
};

TEST_F(ShellTest, CoinsAreStoredAtOnceAndThenFlyToTheCounter) {
    const Template& effect = CoinManager::instance->particleCoin;
    Object& source = Build([](Object&) {});
    for (const auto& [coins, pieces] : {std::pair{3, 4u}, {25, 10u}}) {
        const int before = PlayerPrefSave::Coin();
        CoinManager::AddCoin(coins, &source);
        EXPECT_EQ(PlayerPrefSave::Coin(), before + coins);
        EXPECT_EQ(CoinText(), std::to_string(before));

        RunFrames(2);
        EXPECT_EQ(ObjectPool::GetSpawned(effect).at(0)->Get<ParticleSystem>().Particles().size(), pieces);
        RunSeconds(2);
        EXPECT_EQ(CoinText(), std::to_string(before + coins));
    }

    CoinManager::AddCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefSave::Coin(), MaxAmount);
    EXPECT_EQ(ObjectPool::CountSpawned(effect), 0);
}

TEST_F(ShellTest, SpendingCutsACountShortAndSoundsUnlessTagged) {
    CoinManager::AddCoin(50);
    CoinManager::AddCoin(-20, nullptr, nullptr, "nosound");
    EXPECT_EQ(CoinText(), "130");
    RunSeconds(2);
    EXPECT_EQ(CoinText(), "130");
    EXPECT_THAT(sounds, Not(Contains(Sounds::CoinsSpent)));
    CoinManager::AddCoin(-20);
    EXPECT_THAT(sounds, Contains(Sounds::CoinsSpent));
}

TEST_F(ShellTest, APlayerWhoIsShortPaysNothingAndIsOfferedTheVideo) {
    const int& offers = Count(EventID::OnShowVideoReward);
    EXPECT_FALSE(Payment::PayCoins(101));
    EXPECT_EQ(ToastText(), "Not enought coin!");
    EXPECT_TRUE(Payment::PayCoins(100));
    EXPECT_EQ(PlayerPrefSave::Coin(), 0);
    EXPECT_EQ(offers, 1);
}

TEST_F(ShellTest, OneChangeOfExperienceRaisesAtMostOneLevel) {
    const auto needed = [] { return DataManager::LevelAsset()->NextDataLevel()->exp; };
    const int& levelUps = Count(EventID::OnLevelUp);
    CoinManager::AddExp(needed() - 1);
    EXPECT_EQ(levelUps, 0);

    CoinManager::AddExp(1 + 5000);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(PlayerPrefSave::Level(), 2);
    EXPECT_EQ(UIMainScreen::Instance->txtExpLevel->Text(), fmt::format("5000/{}", needed()));

    CoinManager::AddExp(0);
    EXPECT_EQ(PlayerPrefSave::Level(), 3);
    CoinManager::AddExp(-PlayerPrefSave::ExpLevel());
    EXPECT_EQ(PlayerPrefSave::Level(), 3);
}

TEST_F(ShellTest, ARepeatedToastSoundsAgainAndStaysLonger) {
    UIToast::ShowNotice("Full");
    RunSeconds(2);
    UIToast::ShowNotice(" Full ");
    RunSeconds(0.1);
    EXPECT_EQ(UIToast::instance->contents->alpha, 1);
    EXPECT_THAT(sounds, Contains(Sounds::ToastNotification).Times(2));
    RunSeconds(2.8);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsShow);
    RunSeconds(0.4);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
}

TEST_F(ShellTest, ANewToastIsShownWheneverItArrives) {
    // While the first slides in, stands, and slides out.
    for (const double after : {0.08, 1.0, 1.58}) {
        UIToast::Show("First");
        RunSeconds(after);
        UIToast::Show("Second");
        RunSeconds(1);
        EXPECT_EQ(ToastText(), "Second");
        EXPECT_TRUE(UIToast::instance->message->IsLive()) << after;
        EXPECT_EQ(UIToast::instance->contents->alpha, 1) << after;
        EXPECT_EQ(UIToast::instance->contentTransform->AnchoredPosition(), Vec2{}) << after;
        RunSeconds(1);
    }
}

TEST_F(ShellTest, ALoadingToastCoversTheScreenAndCannotBeClosed) {
    UIToast::ShowLoading("Wait", 60);
    UIToast::instance->Close();
    RunSeconds(1);
    EXPECT_TRUE(UIToast::instance->deActive->IsActive());
    UIToast::Hide();
    RunSeconds(0.3);
    EXPECT_FALSE(UIToast::instance->deActive->IsActive());
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
}

TEST_F(ShellTest, TheMessageBoxRunsThePressedActionOnceItHasHidden) {
    std::string answers;
    PopupMes::Show(
        "Title", "Question", "Yes", [&] { answers += "yes"; }, "No", [&] { answers += "no"; });
    RunSeconds(0.5);
    for (const Label* caption : {PopupMes::instance->cancelButtonContent, PopupMes::instance->confirmButtonContent})
        Tap(caption->Rect().ScreenBox().Centre());
    EXPECT_EQ(answers, "");
    RunSeconds(0.5);
    EXPECT_EQ(answers, "no");
}

}  // namespace
