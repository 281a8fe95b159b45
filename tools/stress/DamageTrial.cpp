/*
 * Plays a rich farm for a while, damages its save between two launches, and then checks what the
 * next start makes of it. Spoil either rewrites some entries or harms the database file, and
 * answers the entries that the game still owes the player. CheckKept holds the restarted game to
 * those before any further play can change them. Each random choice is drawn from the trial's own
 * generator, and the story records the damage, so that a fault can be traced to it.
 */
#include <array>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/scene/World.h"
#include "engine/store/Files.h"
#include "engine/store/SaveFile.h"
#include "farm/world/BaseBuilding.h"
#include "playtest/StoreValue.h"
#include "stress/Stage.h"
#include "stress/Trial.h"
#include "stress/Trials.h"
#include "stress/WatchedGame.h"
#include "stress/WayOut.h"

namespace {

constexpr int ActionsBeforeDamage = 60;
constexpr int ActionsAfterDamage = 120;
constexpr int MostWildKinds = 24;
/// The save's page, in bytes: a file cut within its first page may read as an empty database.
constexpr int PageBytes = 4096;

using Whole = std::int64_t;
using IntLimits = std::numeric_limits<int>;
using RealLimits = std::numeric_limits<double>;

// Whole values at and next to the limits of int, and at those of 64 bits, catch narrowing and sums
// that overflow: one more than the int maximum no longer fits. Among the reals, 3e38 still fits a
// float and -1e300 does not.
const std::vector<PrefValue> WildNumbers{Whole{-1},
                                         Whole{0},
                                         Whole{1},
                                         Whole{2},
                                         Whole{7},
                                         Whole{-1000},
                                         Whole{100'000},
                                         Whole{IntLimits::max()},
                                         Whole{IntLimits::max() - 1},
                                         Whole{IntLimits::min()},
                                         Whole{IntLimits::min() + 1},
                                         std::numeric_limits<Whole>::max(),
                                         std::numeric_limits<Whole>::min(),
                                         0.0,
                                         -2.5,
                                         3e38,
                                         -1e300,
                                         RealLimits::infinity(),
                                         RealLimits::quiet_NaN()};
// From plain words to bytes that are not UTF-8, format marks, brackets nested 100,000 deep, and
// JSON that parses but has the wrong shape: a number for a list, null for an item, a recipe that
// needs its own product, or a need that is negative or beyond an int.
const std::vector<PrefValue> WildTexts{
    "",
    "NaN",
    "true",
    "v9",
    "Saw",
    "Bread",
    "\xff\xfe{0}%s<size=",
    std::string(100'000, '['),
    "null",
    "[]",
    "{}",
    R"({"Items":7})",
    R"({"Items":[null,3,{"nameProduct":5},{"productNeeds":[]}]})",
    R"({"Items":[{"nameProduct":"Saw","productNeeds":[{"name":"Wheat","need":2147483647},{"name":"Saw","need":1}]}]})",
    R"({"Items":[{"nameProduct":"Nothing","productNeeds":[{"name":"Wheat","need":-4},{"name":"Corn","need":1e99}]}]})"};

/// Entries that a short play seldom writes, but that the game reads.
constexpr std::array SeldomWritten{"LevelMap",
                                   "LevelStoreSilo",
                                   "LevelStoreStorage",
                                   "IDChoose",
                                   "bonusOrder",
                                   "levelRewardOwed",
                                   "IsNewHarbor",
                                   "LevelMiniGamev1",
                                   "LevelMiniGamev2",
                                   "LevelMiniGamev3",
                                   "LevelMiniGame3",
                                   "LevelFactory5",
                                   "timelifeBakery5",
                                   "listComplite5",
                                   "IsDeleteBuilding5",
                                   "countHarvest10",
                                   "AnimalEating6Index0",
                                   "AchievementLevel0",
                                   "countAchire0",
                                   "isRun",
                                   "isClick",
                                   "isCarback",
                                   "coinOrder",
                                   "expOrder",
                                   "isRun_shipShip",
                                   "isCompliteOrder_shipShip",
                                   "coinOrder_shipShip",
                                   "expOrder_shipShip",
                                   "time_sendOrder_harbor",
                                   "timeCount_harbor0",
                                   "timeOut_harbor0",
                                   "isExploiting",
                                   "timegold_mine",
                                   "timeisCompletegold_mine",
                                   "timemarket",
                                   "nameProductMarketSale0",
                                   "countProductMarketSale0",
                                   "unlockedMarketSale3",
                                   "countAdsVideoReward0",
                                   "timeLife0",
                                   "timeOutVideoReward0",
                                   "timeout:5",
                                   "timeout:market",
                                   "localize",
                                   "GraphicManager",
                                   "ExpLevel",
                                   "stepTutorialGift"};

/// Entries that a start without input never lowers.
constexpr std::array KeptKinds{"Coin",         "Diamond", "LevelGame",  "totalProduct",
                               "MaxStoreSilo", "LockMap", "TotalAnimal"};

/// The same for all the entries that differ only by an id or by a product's name.
std::string KindOf(const std::string& key) {
    // A product's name may follow these prefixes without a digit, so the cut below would make a
    // kind of each product: "totalProductBread" has to become "totalProduct", which is also how
    // KeptKinds lists it.
    for (const char* named : {"totalProduct", "unlockedProduct", "countBuild"}) {
        if (key.starts_with(named)) return named;
    }
    // "AnimalEating6Index0" becomes "AnimalEating". A key without a digit, such as
    // "timeout:market", is its own kind, since substr then takes the whole of it.
    return key.substr(0, key.find_first_of("0123456789"));
}

// Mostly answers a value of the old one's type, which gets past a check of the type and tests what
// lies behind it. A missing entry, given as null, is treated like a number.
PrefValue WildValueFor(const PrefValue* old, Random& random) {
    const std::string* text = std::get_if<std::string>(old);
    const bool keepsKind = random.Int(0, 5) > 0;
    // Both ways to a number meet here: a number that keeps its type, and a text that changes it.
    // With a text and keepsKind false, false != true holds, so a number is drawn.
    if (keepsKind != (text != nullptr)) return random.Pick(WildNumbers);
    if (!text || random.Int(0, 3) > 0) return random.Pick(WildTexts);
    // Cuts the old text short, which leaves a list or JSON that begins well and then breaks off.
    return text->substr(0, static_cast<std::size_t>(random.Int(0, static_cast<int>(text->size()))));
}

/// Spoils or deletes one entry, or all of them, of each of a few kinds. Answers their keys.
PrefKeys SpoilEntries(Trial& trial, PrefEntries& entries) {
    Random& random = trial.random;
    // Grouping gives each kind the same chance, however many keys it has; drawn by key, a kind
    // with hundreds of entries would crowd out a single "Coin". The ordered containers also keep
    // the draws the same when a trial is repeated.
    std::map<std::string, std::set<std::string>> byKind;
    for (const auto& [key, value] : entries) byKind[KindOf(key)].insert(key);
    // The set drops those that the save already has; the others are added as keys without an old
    // value.
    for (const char* key : SeldomWritten) byKind[KindOf(key)].insert(key);
    std::vector<std::vector<std::string>> kinds;
    kinds.reserve(byKind.size());
    for (const auto& [kind, keys] : byKind) kinds.emplace_back(keys.begin(), keys.end());

    PrefKeys spoilt;
    // The same kind may be drawn twice. The later value then replaces the earlier one, so fewer
    // kinds than draws may end up spoilt.
    for (int left = random.Int(1, MostWildKinds + 1); left > 0; --left) {
        std::vector<std::string> keys = random.Pick(kinds);
        if (random.Int(0, 2) == 0) keys = {random.Pick(keys)};
        // The first key stands for all: its old value decides the type, and every key of this draw
        // gets the same new value.
        const auto old = entries.find(keys.front());
        StoreValue value = WildValueFor(old == entries.end() ? nullptr : &old->second, random);
        if (random.Int(0, 12) == 0) value.reset();
        // The precision cuts the value to 60 characters, or the long run of brackets would swamp
        // the story.
        trial.story += fmt::format("\n    {}{} = {:.60}", keys.front(), keys.size() > 1 ? "..." : "", ToJson(value));
        for (const std::string& key : keys) {
            // Erasing comes first because emplace leaves an entry that exists as it is. Without a
            // value, the erasure is the whole damage.
            entries.erase(key);
            if (value) entries.emplace(key, *value);
            // Deleted keys are noted too, so that the caller does not expect them to be kept.
            spoilt.insert(key);
        }
    }
    return spoilt;
}

/// Answers whether the damage is of a sort that a load is sure to notice.
bool SpoilFile(Trial& trial) {
    Random& random = trial.random;
    const std::string path = Files::Join(trial.SaveFolder(), "save.db");
    std::string bytes = Files::Read(path);
    const auto anyPlace = [&] { return static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size()))); };
    const auto anyByte = [&] { return static_cast<char>(random.Int(0, 256)); };
    const std::string_view how = random.Pick(std::array{"truncated", "cut within its first page", "emptied", "garbage",
                                                        "garbage log", "stray bytes", "removed", "a folder"});
    trial.story += fmt::format("\n    file: {}", how);
    // These two return early, since the write at the end would put a file back at the path.
    if (how == "removed" || how == "a folder") {
        Files::Delete(path);
        if (how == "a folder") std::filesystem::create_directory(path);
        return true;
    }
    if (how == "truncated") bytes.resize(anyPlace());
    if (how == "cut within its first page") bytes.resize(static_cast<std::size_t>(random.Int(1, PageBytes)));
    if (how == "emptied") bytes.clear();
    // Covers "garbage log" as well. The noise is as long as the database was.
    if (how.starts_with("garbage")) std::ranges::generate(bytes, anyByte);
    // Runs for stray bytes alone; for the other sorts the count is 0.
    for (int left = how == "stray bytes" ? random.Int(1, 40) : 0; left > 0; --left) {
        const std::size_t place = anyPlace();
        bytes[place] = anyByte();
    }
    // SQLite looks for its write-ahead log under the database's name with "-wal" added. In that
    // case save.db itself stays as it was.
    Files::Write(how == "garbage log" ? path + "-wal" : path, bytes);
    // A few changed bytes may fall inside a stored value and still load as a valid database, so
    // nothing can be promised about the entries then.
    return how != "stray bytes";
}

/// Damages the save, and answers the entries that are still sound.
PrefEntries Spoil(Trial& trial) {
    // Loading also makes the spare copy, as a start does.
    PrefEntries entries = SaveFile(trial.SaveFolder()).Load().entries;
    if (trial.random.Int(0, 6) == 0) {
        trial.Count("damage: to the file");
        // When the damage is sure to be noticed, all the entries are still owed, as the spare copy
        // was made before it. Otherwise the empty answer leaves CheckKept nothing to compare.
        return SpoilFile(trial) ? entries : PrefEntries{};
    }
    trial.Count("damage: to entries");
    const PrefKeys spoilt = SpoilEntries(trial, entries);
    SaveFile file(trial.SaveFolder());
    file.Load();
    file.Write(entries, spoilt);
    // What remains was not touched, and CheckKept may insist on it.
    for (const std::string& key : spoilt) entries.erase(key);
    return entries;
}

void CheckKept(const PrefEntries& sound) {
    std::set<int> standing;
    for (const BaseBuilding* building : World::FindAll<BaseBuilding>()) standing.insert(building->idBuilding);
    for (const auto& [key, value] : sound) {
        const std::string kind = KindOf(key);
        // The tutorial's first field is sown at the player's expense.
        if (key == "Coin" && !sound.contains("IsTutorial")) continue;
        // The value may have grown, but not shrunk: 500 coins may be 520 after the start, while
        // 499 is a fault.
        if (std::ranges::count(KeptKinds, kind) > 0 && !Holds(Stored(key), ">=", value)) {
            Fail("{} was sound at {}, and is now {}", key, ToJson(value), ToJson(Stored(key)));
        }
        // The rest concerns buildings, which can be looked for only while the farm is the running
        // scene.
        if (kind != "TypeObject" || !WatchedGame::IsOnFarm()) continue;
        const std::string id = key.substr(kind.size());
        // The mark of a deleted building is read from the running game, not from the sound
        // entries, because it may itself be part of the damage: a wild "IsDeleteBuilding5" excuses
        // the absence of building 5, though "TypeObject5" is sound.
        if (!Stored("IsDeleteBuilding" + id) && !standing.contains(std::stoi(id))) Fail("building {} is lost", id);
    }
}

}  // namespace

void DamageTrial(Trial& trial) {
    trial.StartFrom(Stage::Rich());
    trial.Launch([](WatchedGame& game) {
        game.Settle();
        game.Roam(ActionsBeforeDamage);
        game.Quit();
    });
    // Launch has waited for the first game's process to end, so no game is running on the save
    // while it is damaged.
    const PrefEntries sound = Spoil(trial);
    trial.Count(Counted::DamagedSaves);
    trial.StayAway();
    trial.Launch([&sound](WatchedGame& game) {
        game.isSaveSound = false;
        game.Settle();
        // Must come before Roam, since play spends coins and goods, and that would look like a
        // loss.
        CheckKept(sound);
        game.Roam(ActionsAfterDamage);
        FindWayOut(game);
        game.Quit();
    });
}
