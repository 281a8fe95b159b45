#include "bot/Bot.h"

#include "bot/Chores.h"
#include "data/Tutorial.h"
#include "engine/base/Assets.h"
#include "engine/scene/World.h"
#include "minigames/GameManagerMiniGame.h"
#include "playtest/Follower.h"
#include "ui/flow/GameUIManager.h"
#include "ui/flow/UITutorial.h"
#include "ui/panels/UiLevelUp.h"

namespace {

/// The bot is stuck after so long without experience, or when one chore misses so often.
constexpr double LongestStandstillSeconds = 900;
constexpr int MostMissesInARow = 5;
/// Past its level, the bot has so long to make what is left.
constexpr double LongestFinishSeconds = 3 * 3600;

constexpr double IdleSeconds = 2;
/// A newcomer looks at each step of the tutorial before following it, and at a level-up before taking it.
constexpr double ReadingSeconds = 3;
/// The recorded plays begin when a level has been on show for this long.
constexpr double StudySeconds = 3;
constexpr double FarmStartSeconds = 5;

bool IsLevelUpShown() { return Panels().uiLevelUp->IsOpen(); }

}  // namespace

struct Bot::Chore {
    const char* name;
    bool (*attempt)(const Turn&);
    /// How often it may be repeated before the next one's turn.
    int mostInARow = 1;
    /// What it adds to the stock was not made on the farm.
    bool isPurchase = false;
};

Bot::Bot(const LaunchOptions& launch, const BotOptions& options)
    : options_(options),
      driver_(launch),
      interpreter_(driver_, scriptState_, launch.engine.seed),
      hands_(driver_, launch.engine.seed) {
    driver_.frameEnded.Connect(this, [this] {
        interpreter_.CheckErrors();
        diary_.NoteFrame();
    });
}

void Bot::Run(const std::string& command) {
    interpreter_.Run({.text = command});
    // The lines of an included file.
    for (auto& lines = scriptState_.pending; !lines.empty();) {
        const ScriptLine line = lines.front();
        lines.pop_front();
        interpreter_.Run(line);
    }
}

bool Bot::IsDone() const {
    return PlayerPrefSave::Level() >= options_.level &&
           (!options_.makesEverything || diary_.NotMade(options_.level).empty());
}

void Bot::Play() {
    if (!options_.setUp.empty()) Run("include " + Json::Quote(options_.setUp));
    diary_.Begin();
    AwaitScene();
    if (Tutorial::IsRunning()) PlayTutorial();
    double lastShortOfLevel = 0;
    // A round more, in which what the last level has opened gets its turn.
    for (bool isLastRound = false; !isLastRound;) {
        while (IsLevelUpShown()) TakeLevelUp();
        isLastRound = IsDone();
        MakeRound();
        if (PlayerPrefSave::Level() < options_.level) lastShortOfLevel = diary_.Seconds();
        if (diary_.SecondsSinceProgress() > LongestStandstillSeconds)
            Fail("stuck: nothing has given experience of late");
        if (diary_.Seconds() - lastShortOfLevel > LongestFinishSeconds) Fail("stuck: some products never get made");
    }
}

void Bot::AwaitScene() {
    Run("until UILoadGame");
    Run("gone UILoadGame");
    if (World::Find<GameManagerMiniGame>()) {
        PlayMiniGame();
        return AwaitScene();
    }
    driver_.Wait(FarmStartSeconds);
}

void Bot::PlayMiniGame() {
    // A level's object is named after its file: "tower_01".
    const Object& stage = *World::Find<GameManagerMiniGame>()->parentLevel;
    const auto fileOf = [](const Object* child) {
        std::string path = "levels/" + child->name + ".json";
        std::ranges::replace(path, '_', '/');
        return path;
    };
    const std::vector<Object*> children = stage.Children();
    const auto level = std::ranges::find_if(children, Assets::Exists, fileOf);
    if (level == children.end()) Fail("the mini-game shows no level");
    const Json solution = Assets::ReadJson(fileOf(*level))["plays"]["win"];

    driver_.Wait(StudySeconds);
    for (const Json& command : solution.Items()) Run(command.Text());
    Run("until win");
    hands_.Think();
    Run("tap Next");
    diary_.NoteChore("mini-game");
}

void Bot::PlayTutorial() {
    Follower follower(driver_);
    follower.readingSeconds = ReadingSeconds;
    follower.Finish();
    diary_.NoteTutorialDone();
}

void Bot::TakeLevelUp() {
    driver_.Wait(ReadingSeconds);
    hands_.Click(*Panels().uiLevelUp, "Btn_Take_Click");
    AwaitScene();
    // The harbor and the mine open with a hand that must be followed.
    if (World::Find<UITutorial>()->Hand()) {
        Follower(driver_).FollowOnce();
        hands_.Think();
        hands_.CloseAll();
    }
    diary_.NoteChore("level-up");
}

void Bot::MakeRound() {
    static constexpr Chore Chores[]{
        {"harvest", HarvestPlots, 4},
        {"sow", SowPlots, 6},
        {"collect", CollectFromPen, 8},
        {"pick", PickFruit, 3},
        {"tray", EmptyTray, 17},
        {"feed", FeedPen, 8},
        {"truck pay", UnloadTruck},
        {"truck", SendTruck},
        {"ship pay", UnloadShip},
        {"ship", SendShip, 1, true},
        {"queue", FillQueue, 17},
        {"upgrade", UpgradeStore, 1, true},
        {"sell", SellSurplus},
        {"market", BuyAtMarket, 1, true},
        {"mine yield", CollectFromMine},
        {"mine", StartMine},
        {"fell", FellWiltedTree},
        {"shop", BuyFromShop, 4, true},
        {"area", OpenArea, 1, true},
        {"clear", ClearObstacle, 2},
        {"achievement", ClaimAchievement},
    };
    Holdings farm = Holdings::Survey();
    std::optional<Plan> plan(std::in_place, farm, diary_.Made());
    bool isIdle = true;
    for (const Chore& chore : Chores) {
        for (int count = 0; count < chore.mostInARow && Attempt(chore, {hands_, farm, *plan}); ++count) {
            if (IsLevelUpShown()) return;
            isIdle = false;
            farm = Holdings::Survey();
            plan.emplace(farm, diary_.Made());
        }
    }
    // Nobody listens to the sounds and the analytics that pile up here.
    scriptState_ = {};
    if (!isIdle) return;
    driver_.Wait(IdleSeconds);
    diary_.NoteIdle();
}

bool Bot::Attempt(const Chore& chore, const Turn& turn) {
    const std::vector<int> stocks = Diary::Stocks();
    try {
        if (!chore.attempt(turn)) return false;
        missesInARow_[chore.name] = 0;
        diary_.NoteChore(chore.name);
        if (options_.isVerbose) fmt::print("{:>8}  {}\n", ClockText(diary_.Seconds()), chore.name);
    } catch (const Miss& miss) {
        hands_.LetGo();
        if (!IsLevelUpShown()) {
            fmt::print("{:>8}  {} missed: {}\n", ClockText(diary_.Seconds()), chore.name, miss.what());
            if (++missesInARow_[chore.name] == MostMissesInARow) Fail("stuck at \"{}\": {}", chore.name, miss.what());
        }
    }
    hands_.CloseAll();
    if (!chore.isPurchase) diary_.NoteYield(stocks);
    return true;
}
