// The wallet, the level-up rule, the overlays and the flow between the states, in the running farm.
#include <gmock/gmock.h>

#include "data/Amounts.h"
#include "data/DataManager.h"
#include "data/GameStatisticsManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farm/world/GridBuildingSystem.h"
#include "framework/events/EventDispatcherExtension.h"
#include "framework/events/Messages.h"
#include "framework/pool/ObjectPool.h"
#include "framework/states/GameStateManager.h"
#include "scenes/Game.h"
#include "services/audio/Sounds.h"
#include "support/EngineTest.h"
#include "ui/flow/UIMainScreen.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/FloatingTexts.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/Payment.h"
#include "ui/shell/PopupMes.h"
#include "ui/shell/ScoreDisplays.h"
#include "ui/shell/UILoadGame.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITextNumber.h"
#include "ui/shell/UIToast.h"

namespace {

using testing::Contains;
using testing::Not;

// Counts how often one event is posted, starting from the moment the component is enabled.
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
    // The preferences are written before StartGame so that the farm starts from them: no tutorial,
    // no first opening, 100 coins. The balances in the tests below are worked out from that 100.
    ShellTest() {
        PlayerPrefSave::SetIsTutorial(false);
        PlayerPrefSave::SetIsFirtOpen(false);
        PlayerPrefSave::SetCoin(100);
        StartGame({.variant = BuildMarketing::Farm});
        RunSeconds(3);
        // Connected only after the three seconds of start-up, so a test that counts sounds does
        // not see those of the start.
        Audio::Get().played.Connect(nullptr, [this](const std::string& name) { sounds.push_back(name); });
    }

    // Returns a reference into the living component. Callers must bind it as a reference, because
    // a copied int would stay at 0 whatever is posted later.
    static int& Count(EventID event) {
        return Build([](Object&) {}).Add<EventCounter>(event).count;
    }
    static const std::string& CoinText() { return CoinManager::instance->numberCoin->uiText->Text(); }
    static const std::string& ToastText() { return UIToast::instance->message->Text(); }

    std::vector<std::string> sounds;
};

using StartTest = EngineTest;

TEST_F(StartTest, TheFirstPictureIsTheSplashAloneAndComesBeforeThePanelsAreBuilt) {
    struct Picture {
        std::size_t corners = 0;
        bool hasPanels = false;
    };
    std::vector<Picture> pictures;
    // For each presented picture, the total of its vertices and whether the UI root existed yet
    // are kept. The total serves as a cheap fingerprint of what was painted.
    Graphics::SetPresenter([&pictures](const DrawList& list) {
        std::size_t corners = 0;
        for (const Batch& batch : list.Batches()) corners += batch.vertices.size();
        pictures.push_back({corners, UIManager::instance != nullptr});
    });
    StartGame({.variant = BuildMarketing::Farm});
    // StartGame presents one picture by itself, before any frame is run here.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FALSE(pictures[0].hasPanels);

    // What was built showing and hides itself on the first frame, the loading screen among it, was never painted.
    RunFrames();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[1].hasPanels);
    // By now the panels exist, so an equal total means that none of them added a vertex to the
    // splash.
    EXPECT_EQ(pictures[1].corners, pictures[0].corners);
    // The presenter refers to the local vector, so it must be removed before the vector goes out
    // of scope.
    Graphics::SetPresenter({});
}

TEST_F(ShellTest, CoinsAreStoredAtOnceAndThenFlyToTheCounter) {
    const Template& effect = CoinManager::instance->particleCoin;
    Object& source = Build([](Object&) {});
    // The number of flying pieces is not the number of coins: 3 coins send 4 pieces and 25 coins
    // send 10.
    for (const auto& [coins, pieces] : {std::pair{3, 4u}, {25, 10u}}) {
        const int before = PlayerPrefSave::Coin();
        CoinManager::AddCoin(coins, &source);
        EXPECT_EQ(PlayerPrefSave::Coin(), before + coins);
        // The balance has already changed here while the counter still shows the old one. It
        // catches up within two seconds, to 103 in the first round and 128 in the second.
        EXPECT_EQ(CoinText(), std::to_string(before));

        RunFrames(2);
        EXPECT_EQ(ObjectPool::GetSpawned(effect).at(0)->Get<ParticleSystem>().Particles().size(), pieces);
        RunSeconds(2);
        EXPECT_EQ(CoinText(), std::to_string(before + coins));
    }

    // A plain int addition of this to 128 would overflow, so the sum has to stop at MaxAmount. No
    // source object is given, so no effect is spawned, and the zero also shows that the two
    // earlier ones went back to the pool.
    CoinManager::AddCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefSave::Coin(), MaxAmount);
    EXPECT_EQ(ObjectPool::CountSpawned(effect), 0);
}

TEST_F(ShellTest, SpendingCutsACountShortAndSoundsUnlessTagged) {
    // This leaves a count from 100 up to 150 under way when the spending arrives.
    CoinManager::AddCoin(50);
    CoinManager::AddCoin(-20, nullptr, nullptr, "nosound");
    // 150 - 20 is shown at once. The second look, two seconds later, proves that the interrupted
    // count does not go on and write over it.
    EXPECT_EQ(CoinText(), "130");
    RunSeconds(2);
    EXPECT_EQ(CoinText(), "130");
    EXPECT_THAT(sounds, Not(Contains(Sounds::CoinsSpent)));
    // The same amount without the tag, so the tag alone accounts for the earlier silence.
    CoinManager::AddCoin(-20);
    EXPECT_THAT(sounds, Contains(Sounds::CoinsSpent));
}

TEST_F(ShellTest, APlayerWhoIsShortPaysNothingAndIsOfferedTheVideo) {
    const int& offers = Count(EventID::OnShowVideoReward);
    // One coin more than the balance is refused, and the next payment of exactly 100 still
    // succeeds, which shows that the refusal took nothing.
    EXPECT_FALSE(Payment::PayCoins(101));
    EXPECT_EQ(ToastText(), "Not enought coin!");
    EXPECT_TRUE(Payment::PayCoins(100));
    EXPECT_EQ(PlayerPrefSave::Coin(), 0);
    // The event came from the refused payment only; the one that succeeded adds no second offer.
    EXPECT_EQ(offers, 1);
}

TEST_F(ShellTest, OneChangeOfExperienceRaisesAtMostOneLevel) {
    // Asked anew on each call, since the threshold belongs to the next level and changes with
    // every level gained.
    const auto needed = [] { return DataManager::LevelAsset()->NextDataLevel()->exp; };
    const int& levelUps = Count(EventID::OnLevelUp);
    CoinManager::AddExp(needed() - 1);
    EXPECT_EQ(levelUps, 0);

    // The 1 completes the first level and the 5000 is carried over. It would pay for another level
    // too, but a single call raises one.
    CoinManager::AddExp(1 + 5000);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(PlayerPrefSave::Level(), 2);
    EXPECT_EQ(UIMainScreen::Instance->txtExpLevel->Text(), fmt::format("5000/{}", needed()));

    // Adding nothing still runs the level check, and the carried experience now buys level 3.
    CoinManager::AddExp(0);
    EXPECT_EQ(PlayerPrefSave::Level(), 3);
    // Taking experience away down to zero must not take a level back.
    CoinManager::AddExp(-PlayerPrefSave::ExpLevel());
    EXPECT_EQ(PlayerPrefSave::Level(), 3);
}

TEST_F(ShellTest, ARepeatedToastSoundsAgainAndStaysLonger) {
    UIToast::ShowNotice("Full");
    RunSeconds(2);
    // Differs from the first notice only by the outer spaces, and is still treated as a repeat.
    UIToast::ShowNotice(" Full ");
    RunSeconds(0.1);
    // Full opacity a tenth of a second after the repeat: the standing toast stays up and does not
    // fade in again.
    EXPECT_EQ(UIToast::instance->contents->alpha, 1);
    EXPECT_THAT(sounds, Contains(Sounds::ToastNotification).Times(2));
    // The time runs from the repeat. The toast still stands 2.9 seconds after it, which is 4.9
    // after the first notice, and is gone by 3.3.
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
        // After a second the new toast must be at rest: live, opaque and at its own place, with
        // nothing left over from the slide of the first.
        RunSeconds(1);
        EXPECT_EQ(ToastText(), "Second");
        EXPECT_TRUE(UIToast::instance->message->IsLive()) << after;
        EXPECT_EQ(UIToast::instance->contents->alpha, 1) << after;
        EXPECT_EQ(UIToast::instance->contentTransform->AnchoredPosition(), Vec2{}) << after;
        // Gives the second toast time to leave, so that the next round begins with none on the
        // screen.
        RunSeconds(1);
    }
}

TEST_F(ShellTest, ALoadingToastCoversTheScreenAndCannotBeClosed) {
    UIToast::ShowLoading("Wait", 60);
    // Close has no effect on a loading toast; only Hide, called below, takes it and its cover
    // away.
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
    // Cancel is tapped first and confirm while the box is already closing. Only the first press
    // may count, and its action waits for the end of the hiding, so the answer is empty at first
    // and then just "no".
    for (const Label* caption : {PopupMes::instance->cancelButtonContent, PopupMes::instance->confirmButtonContent})
        Tap(caption->Rect().ScreenBox().Centre());
    EXPECT_EQ(answers, "");
    RunSeconds(0.5);
    EXPECT_EQ(answers, "no");
}

TEST_F(ShellTest, TheLoadingOverlayNeverShowsAHundredAndRollsBackBeforeItHides) {
    const UILoadGame& overlay = *UILoadGame::instance;
    UILoadGame::Init(true);
    UILoadGame::Process(0.5f, 1, 0.5f, "Unpacking");
    EXPECT_EQ(overlay.percentLabel->Text(), "75");
    // This call would complete the bar. The label keeps the 75 of the call before, and the status
    // falls back to its default because none is passed.
    UILoadGame::Process(0, 1, 1);
    EXPECT_EQ(overlay.percentLabel->Text(), "75");
    EXPECT_EQ(overlay.statusLabel->Text(), "Processing... please wait!");

    bool isDone = false;
    // The roll back takes many frames, so UIManager runs it. After ten of them the bar has fallen
    // below a half, but the callback has to wait for the end.
    UIManager::Run(UILoadGame::DoRollBack([&] { isDone = true; }, true, "Failed"));
    RunFrames(10);
    EXPECT_LT(overlay.imageTimer->fillAmount, 0.5f);
    EXPECT_FALSE(isDone);
    RunSeconds(2);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(overlay.anim->IsOpen());
}

TEST_F(ShellTest, TheRootScalesItsListOnceForEachNewShape) {
    Object& scaled = Build([](Object&) {});
    UIManager::instance->scaleRatioTransform = {scaled};
    int changes = 0;
    UIManager::OnSizeChanged.Connect(&scaled, [&changes] { ++changes; });
    // With a width of 100 the height reads as the ratio: 1.78 gives scale 1, while 1.79 is already
    // past a step and gives 0.96.
    for (const auto& [height, scale] : {std::pair{100.f, 1.22f}, {178.f, 1.f}, {179.f, 0.96f}, {207.f, 1.f}}) {
        UIManager::instance->uiRect.size = {100, height};
        RunFrames(3);
        EXPECT_FLOAT_EQ(scaled.LocalScale().x, scale) << height;
    }
    // Each shape was held for three frames, so four signals mean one for each change and none for
    // a frame without one.
    EXPECT_EQ(changes, 4);
}

TEST_F(ShellTest, ARecordIsAnnouncedOnceAndItsBannerIsNotInterrupted) {
    const UIScore& score = Build([](Object& root) {
                               auto& banner = root.Add<UIPerfectToast>();
                               banner.textMes = root.AddChild("textMes").Add<Label>();
                               banner.textMesRectTransform = banner.textMes->Rect();
                               auto& display = root.Add<UIScore>();
                               display.perfectToast = banner;
                               display.scoreTxtTransform = root.AddChild("scoreTxt");
                               display.scoreTxt = display.scoreTxtTransform->Add<Label>();
                           }).Get<UIScore>();
    // A reference to the label's own text, so each check below reads what the banner shows at that
    // moment.
    const std::string& shown = score.perfectToast->textMes->Text();
    // 50 is not yet a record here; 51 is the first score that counts as one.
    GameStatisticsManager::OnScoreChanged(50);
    EXPECT_EQ(shown, "");
    GameStatisticsManager::OnScoreChanged(51);
    // Dropped, because the record's banner is still up. Two seconds later the same call gets
    // through.
    score.perfectToast->Show("Early");
    EXPECT_EQ(shown, "HIGH SCORE");
    RunSeconds(2);
    score.perfectToast->Show("Late");
    // A higher score in the same game does not announce the record a second time.
    GameStatisticsManager::OnScoreChanged(99);
    EXPECT_EQ(shown, "Late");
}

TEST_F(ShellTest, FloatingTextsRiseAndReturnToThePool) {
    const Template text{"Text", [](Object& root) { root.Add<EfxMoney>().txtMoney = root.Add<WorldText>(); }};
    auto& texts =
        Build([&](Object& root) { root.Add<TextMeshEffectManager>().textMesh = text; }).Get<TextMeshEffectManager>();
    RunFrames();
    texts.DoAnimation("+1", Color::White(), {2, 2});
    auto& money = ObjectPool::Spawn<EfxMoney>(text);
    money.DoInit("+5", {1, 1});
    RunSeconds(1);
    // The text has risen three units from where it was put, with x unchanged.
    EXPECT_EQ(money.Owner().LocalPosition(), (Vec2{1, 4}));
    EXPECT_EQ(ObjectPool::CountSpawned(text), 1);
    RunSeconds(1);
    EXPECT_EQ(ObjectPool::CountSpawned(text), 0);
}

TEST_F(ShellTest, NeitherAPauseNorAGameOverLeavesTheClockSlowed) {
    GameStateManager::Pause();
    EXPECT_EQ(Time::Scale(), 0);
    GameStateManager::Play();
    EXPECT_EQ(Time::Scale(), 1);

    // The game over comes after a delay in slow motion: at 0.6 seconds the clock is slowed, at 1.1
    // the state has changed. Continuing must bring the scale back to exactly 1.
    GameStateManager::WaitGameOver();
    RunSeconds(0.6);
    EXPECT_LT(Time::Scale(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::GameOver);
    GameStateManager::RebornContinue();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, AFarmThatIsLeftInTheMiddleOfADragComesBackFree) {
    ShopData& land = *DataManager::ShopAsset()->At(ShopRow::Land);
    Press({640, 360});
    PostEvent(EventID::OnDragItem,
              MessagerDragItem{.obj = land.templates, .shopData = &land, .typeObject = ObjectMouseDown::Building});
    MoveTo({700, 400});
    // Without a building in hand the checks at the end would pass without testing anything, so the
    // test stops here.
    ASSERT_TRUE(GridBuildingSystem::TempBuilding());

    PlayerPrefSave::SetStepTutorial(10);
    GameStateManager::Idle();
    RunSeconds(3);
    // The finger is lifted only after the farm was left, so the drag never gets its normal end
    // there.
    Release();
    GameStateManager::LoadGame();
    RunSeconds(3);
    EXPECT_FALSE(GridBuildingSystem::TempBuilding());
    // Both are static and outlive the farm. Left set, they would lock the camera of the next one.
    EXPECT_FALSE(GameShell::IsShowUiMove() || TouchCamera::LockCam);
    EXPECT_EQ(PlayerPrefSave::TotalObject(), 5);
}

}  // namespace
