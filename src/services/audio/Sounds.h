/// The names of all sound effects, for `SoundManager::Play`, and the music tracks. Their recipes are in assets/sounds.
#pragma once

#include <array>

namespace Sounds {

// Interface.
inline constexpr const char* Intro = "sfx_intro";
// Also the audible answer when effects are switched on, see `SoundManager::ToggleSound`.
inline constexpr const char* Click = "sfx_click";
// The clip cache matches names exactly, so the mixed spellings here (camel case, underscores,
// hyphens) are part of the names and must not be tidied on their own.
inline constexpr const char* OpenPopup = "sfxOpenPopup";
inline constexpr const char* ToastNotification = "toast_notification";
inline constexpr const char* ToastError = "toast_error";
inline constexpr const char* ToastUnlock = "toast_unlock";
// `Play` takes no loop argument and starts a one-shot, so the name alone does not make this sound
// repeat.
inline constexpr const char* ScoreLoop = "sfx_score_loop";
inline constexpr const char* ScoreStop = "sfx_score_stop";
// Constant and resource differ in name here. Callers depend on the constant and the lookup on the
// string, so either can be renamed alone only if its own side is changed too.
inline constexpr const char* CoinsGained = "sfxClickRewardVideo";
inline constexpr const char* CoinsSpent = "sell";
inline constexpr const char* LevelUp = "sfxLevelUp";
inline constexpr const char* Firework = "firework";

// Farm.
inline constexpr const char* Tap = "tap";
inline constexpr const char* Shine = "shine_short";
inline constexpr const char* Sow = "sow";
inline constexpr const char* Harvest = "sfxHarvest";
inline constexpr const char* TruckHorn = "beep";
inline constexpr const char* TruckEngine = "sfxCar";
inline constexpr const char* Wave = "SingleWaveLoop";
// `ToolsSound` reads its own three name fields, not this constant or the next two, when a tool
// strikes.
inline constexpr const char* Hammer = "hammer";
inline constexpr const char* Saw = "saw";
inline constexpr const char* Shovel = "shovel";
inline constexpr const char* Chicken = "chicken";
inline constexpr const char* Cow = "cow";
inline constexpr const char* Pig = "pig";
inline constexpr const char* Sheep = "sheep";

// Mini-games.
inline constexpr const char* GoldCoin = "goldcoin";
inline constexpr const char* YouLose = "youlose";
// The hyphen belongs to the resource name, unlike the underscores used by most of its neighbours.
inline constexpr const char* GameOver = "game-over";
inline constexpr const char* Attack = "attack";
inline constexpr const char* BossDies = "die_boss";
inline constexpr const char* HeroDies = "die_char";
inline constexpr const char* RockFall = "daroi";
inline constexpr const char* FirstWin = "IG_FirstWin";

// Takes of one sound, to pick from at random.
inline constexpr std::array CrowdOohs{"sfx_crowd_oohs_01", "sfx_crowd_oohs_02", "sfx_crowd_oohs_03"};
// `GameUIManager` hands the whole array to its random pick, so a take added here joins the draw
// without a change there. It still needs its own line in `All`, which lists the takes by index.
inline constexpr std::array CrowdApplause{"sfx_crowd_applause_01", "sfx_crowd_applause_02", "sfx_crowd_applause_03"};

// Holds 40 names: 34 single sounds and two groups of three takes. The list is kept by hand, so a
// new constant is missing from it until it is added. Element type and size are deduced, which
// requires every entry to be a `const char*`; a `std::string_view` among them would not compile.
inline constexpr std::array All{Intro,
                                Click,
                                OpenPopup,
                                ToastNotification,
                                ToastError,
                                ToastUnlock,
                                ScoreLoop,
                                ScoreStop,
                                CoinsGained,
                                CoinsSpent,
                                LevelUp,
                                Firework,
                                Tap,
                                Shine,
                                Sow,
                                Harvest,
                                TruckHorn,
                                TruckEngine,
                                Wave,
                                Hammer,
                                Saw,
                                Shovel,
                                Chicken,
                                Cow,
                                Pig,
                                Sheep,
                                GoldCoin,
                                YouLose,
                                GameOver,
                                Attack,
                                BossDies,
                                HeroDies,
                                RockFall,
                                FirstWin,
                                CrowdOohs[0],
                                CrowdOohs[1],
                                CrowdOohs[2],
                                CrowdApplause[0],
                                CrowdApplause[1],
                                CrowdApplause[2]};

}  // namespace Sounds

/// Looping music, as resources for `Audio::LoadClip`.
namespace Tracks {

// Track names carry their folder, while effect names do not: `SoundManager` puts `soundPath` in
// front of an effect's name.
inline constexpr const char* Farm = "tracks/farm";
inline constexpr const char* Tower = "tracks/tower";
inline constexpr const char* Rescue = "tracks/rescue";
inline constexpr const char* FarmRescue = "tracks/farm_rescue";

// Also kept by hand: a fifth track has to be added here as well as above.
inline constexpr std::array All{Farm, Tower, Rescue, FarmRescue};

}  // namespace Tracks
