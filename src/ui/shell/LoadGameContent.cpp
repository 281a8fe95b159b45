/*
 * Runs the start of play as one routine: the overlay fills a little, the music stops, the farm's
 * scene loads, and only then is the ready state announced with the current stage's index. It also
 * words the box for a failed download.
 */
#include "ui/shell/LoadGameContent.h"

#include "data/DataManager.h"
#include "engine/base/Random.h"
#include "framework/EnumNames.h"
#include "framework/events/Messages.h"
#include "framework/loading/SceneHelper.h"
#include "framework/states/GameStateManager.h"
#include "services/audio/MusicManager.h"
#include "ui/shell/LocalizedManager.h"
#include "ui/shell/PopupMes.h"
#include "ui/shell/UILoadGame.h"
#include "ui/shell/UIToast.h"

namespace {

/// How far the overlay fills before the scene is built.
constexpr float OpeningProgress = 0.1f;
constexpr float MusicFadeSeconds = 0.25f;

std::string DescribeFailure(FileStatus status) {
    const auto firstTime = [](const char* key) {
        return LocalizedManager::Key("base_DownloadFirstTime") + "\n\n" + LocalizedManager::Key(key);
    };
    if (status == FileStatus::NoInternet) return firstTime("base_PleaseCheckYourInternetConnection");
    if (status == FileStatus::TimeOut) return firstTime("base_DownloadTimeOut");
    // Other failures show the name of their status, so that a player can report it.
    return fmt::format("{}\n ERROR #{}", LocalizedManager::Key("base_SomethingWrongs"), NameOf(status));
}

}  // namespace

void LoadGameContent::ShowError(FileStatus status) {
    // Both actions are empty, so either button just closes the box, as does the back key.
    PopupMes::Show("Oops...!", DescribeFailure(status), "Ok", {}, "Cancel", {}, true);
}

const std::string& LoadGameContent::randomTip() const { return Random::Cosmetic().Pick(tips); }

Routine LoadGameContent::DoPrepairDataToPlay() {
    GameStateManager::Init();
    UILoadGame::Init(true);
    const std::string status = LocalizedManager::Key("base_Loading") + LocalizedManager::Key("base_PleaseWait");
    // One step is made per frame, so the overlay is drawn and moving before the loading begins.
    while (UILoadGame::currentProcess() < OpeningProgress) {
        UILoadGame::Process(0, 1, UILoadGame::Step, status);
        co_await NextFrame();
    }

    MusicManager::Stop({}, false, MusicFadeSeconds);
    const Routine load = SceneHelper::DoLoadPlayScene();
    co_await load;
    while (!SceneHelper::isLoaded) co_await NextFrame();

    UIToast::Hide(true);
    // This must come last, since `Ready` tells its listeners that the scene is there.
    GameStateManager::Ready(MessageGSReady{.stageIndex = DataManager::CurrentStage()->index});
}
