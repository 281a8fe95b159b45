/*
 * Turns each value of the save into an entry of the preference store, going through `Prefs` at
 * every call and caching nothing here. The helpers at the top build the keys and hold two special
 * readings: flags stored as their negation, and store capacities that fall back to `baseCapacity`,
 * which must be installed before a capacity is read or changed. `PlayMarks` reads some of these
 * entries by literal key, so a key or clamp changed here has to change there too.
 */
#include "data/PlayerPrefSave.h"

#include "data/Amounts.h"
#include "data/MiniGameVersion.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"
#include "framework/EnumNames.h"
#include "framework/helpers/Saturating.h"

namespace {

// The id follows the prefix with nothing between, so building 12 has `TypeObject12`; a separator,
// where there is one, belongs to the prefix, as in `Seed:`.
std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }

// The name from `NameOf` becomes part of the key, as in `MaxStoreSilo`, so a kind whose name
// changes loses its saved capacity and level.
std::string Key(const char* prefix, ObjectMouseDown kind) { return std::string(prefix).append(NameOf(kind)); }

// The word between the two numbers keeps them apart: factory 1, slot 12 gives
// `ProductFactory1index12`, and factory 11, slot 2 gives `ProductFactory11index2`. Joined bare,
// both would end in 112.
std::string ProductFactoryKey(int idFactory, int index) {
    return Key("ProductFactory", idFactory) + Key("index", index);
}

// Has a capital `Index`, unlike the factory key: building 3, animal 0 gives `AnimalEating3Index0`.
std::string AnimalEatingKey(int idBuilding, int index) { return Key("AnimalEating", idBuilding) + Key("Index", index); }

std::string EnableMiniGameKey(std::string_view version) { return std::string("IsEnableMiniGame").append(version); }

// These flags store their negation, so that they are true in a new save.
bool GetInverted(std::string_view key) { return Prefs::GetInt(key) == 0; }

// Writes 0 for true and 1 for false; `GetInverted` takes any value but 0 as false.
void SetInverted(std::string_view key, bool value) { Prefs::SetInt(key, value ? 0 : 1); }

int BaseCapacity(ObjectMouseDown kind) {
    // Checked first because calling an empty `std::function` throws `std::bad_function_call`,
    // which would not say what setup is lacking.
    if (!PlayerPrefSave::baseCapacity) Fail("The stores have no capacity yet: create the DataManager first");
    return PlayerPrefSave::baseCapacity(kind);
}

}  // namespace

bool PlayerPrefSave::IsFirtOpen() { return GetInverted("IsFirtOpen"); }

void PlayerPrefSave::SetIsFirtOpen(bool value) { SetInverted("IsFirtOpen", value); }

int PlayerPrefSave::Coin() { return Prefs::GetInt("Coin"); }

void PlayerPrefSave::SetCoin(int value) { Prefs::SetInt("Coin", std::min(value, MaxAmount)); }

int PlayerPrefSave::Diamond() { return Prefs::GetInt("Diamond"); }

void PlayerPrefSave::SetDiamond(int value) { Prefs::SetInt("Diamond", value); }

// A missing entry reads as 1, and a stored 0 or -5 is raised to 1. The setter stores its value as
// it comes, so the bounds hold only through this getter.
int PlayerPrefSave::Level() { return std::clamp(Prefs::GetInt("LevelGame", 1), 1, MaxAmount); }

void PlayerPrefSave::SetLevel(int value) { Prefs::SetInt("LevelGame", value); }

int PlayerPrefSave::ExpLevel() { return Prefs::GetInt("ExpLevel"); }

void PlayerPrefSave::SetExpLevel(int value) { Prefs::SetInt("ExpLevel", std::min(value, MaxAmount)); }

int PlayerPrefSave::bonusOrder() { return Prefs::GetInt("bonusOrder"); }

void PlayerPrefSave::SetBonusOrder(int value) { Prefs::SetInt("bonusOrder", value); }

bool PlayerPrefSave::IsNewHarbor() { return GetInverted("IsNewHarbor"); }

void PlayerPrefSave::SetIsNewHarbor(bool value) { SetInverted("IsNewHarbor", value); }

bool PlayerPrefSave::IsTutorial() { return GetInverted("IsTutorial"); }

void PlayerPrefSave::SetIsTutorial(bool value) { SetInverted("IsTutorial", value); }

int PlayerPrefSave::stepTutorial() { return Prefs::GetInt("stepTutorial"); }

void PlayerPrefSave::SetStepTutorial(int value) { Prefs::SetInt("stepTutorial", value); }

int PlayerPrefSave::stepTutorialCurrent() { return Prefs::GetInt("stepTutorialCurrent"); }

void PlayerPrefSave::SetStepTutorialCurrent(int value) { Prefs::SetInt("stepTutorialCurrent", value); }

// The base capacity is worked out before the lookup, as an argument, so `baseCapacity` must be
// installed even when the store has a saved capacity.
int PlayerPrefSave::GetMaxStore(ObjectMouseDown kind) {
    return Prefs::GetInt(Key("MaxStore", kind), BaseCapacity(kind));
}

// The first upgrade starts from the base: with a base of 50 and `vl` 25 it stores 75, and from
// then on a change of the base no longer reaches this store. A plain `+` past the range of `int`
// would be undefined.
void PlayerPrefSave::SetMaxStore(ObjectMouseDown kind, int vl) {
    Prefs::SetInt(Key("MaxStore", kind), SaturatingAdd(GetMaxStore(kind), vl));
}

bool PlayerPrefSave::HasMaxStore(ObjectMouseDown kind) { return Prefs::Has(Key("MaxStore", kind)); }

// Writes the base as an entry of its own, so `HasMaxStore` answers true afterwards.
void PlayerPrefSave::ResetMaxStore(ObjectMouseDown kind) { Prefs::SetInt(Key("MaxStore", kind), BaseCapacity(kind)); }

int PlayerPrefSave::GetLevelStore(ObjectMouseDown kind) { return Prefs::GetInt(Key("LevelStore", kind)); }

void PlayerPrefSave::UpLevelStore(ObjectMouseDown kind) {
    Prefs::SetInt(Key("LevelStore", kind), SaturatingAdd(GetLevelStore(kind), 1));
}

int PlayerPrefSave::LevelMap() { return Prefs::GetInt("LevelMap", 1); }

void PlayerPrefSave::SetLevelMap(int value) { Prefs::SetInt("LevelMap", value); }

// Just 1 counts as open; a missing entry or another number reads as closed, and `PlayMarks`
// applies the same test.
bool PlayerPrefSave::GetLockMap(int id) { return Prefs::GetInt(Key("LockMap", id)) == 1; }

void PlayerPrefSave::UnLockMap(int id, int vl) { Prefs::SetInt(Key("LockMap", id), vl); }

int PlayerPrefSave::FirstGame() { return Prefs::GetInt("FirstGame"); }

void PlayerPrefSave::SetFirstGame(int value) { Prefs::SetInt("FirstGame", value); }

int PlayerPrefSave::TotalObject() { return Prefs::GetInt("TotalObject"); }

void PlayerPrefSave::SetTotalObject(int value) { Prefs::SetInt("TotalObject", value); }

bool PlayerPrefSave::IsDeleteBuilding(int id) { return Prefs::GetInt(Key("IsDeleteBuilding", id)) == 1; }

// Sets the flag and leaves the building's other entries in place. Its `TypeObject` entry has to
// stay, since `PlayMarks` takes one that is gone as lost play.
void PlayerPrefSave::DeleteBuilding(int id) { Prefs::SetInt(Key("IsDeleteBuilding", id), 1); }

int PlayerPrefSave::GetTypeObject(int id) { return Prefs::GetInt(Key("TypeObject", id)); }

void PlayerPrefSave::SetTypeObject(int id, int value) { Prefs::SetInt(Key("TypeObject", id), value); }

int PlayerPrefSave::GetAreaX(int id) { return Prefs::GetInt(Key("AreaX", id)); }

void PlayerPrefSave::SetAreaX(int id, int value) { Prefs::SetInt(Key("AreaX", id), value); }

int PlayerPrefSave::GetAreaY(int id) { return Prefs::GetInt(Key("AreaY", id)); }

void PlayerPrefSave::SetAreaY(int id, int value) { Prefs::SetInt(Key("AreaY", id), value); }

float PlayerPrefSave::GetPositionX(int id) { return Prefs::GetFloat(Key("PositionX", id)); }

void PlayerPrefSave::SetPositionX(int id, float value) { Prefs::SetFloat(Key("PositionX", id), value); }

float PlayerPrefSave::GetPositionY(int id) { return Prefs::GetFloat(Key("PositionY", id)); }

void PlayerPrefSave::SetPositionY(int id, float value) { Prefs::SetFloat(Key("PositionY", id), value); }

float PlayerPrefSave::GetLocalScaleX(int id) { return Prefs::GetFloat(Key("LocalScaleX", id)); }

void PlayerPrefSave::SetLocalScaleX(int id, float value) { Prefs::SetFloat(Key("LocalScaleX", id), value); }

std::string PlayerPrefSave::GetSeed(int idLand) { return Prefs::GetString(Key("Seed:", idLand)); }

void PlayerPrefSave::SetSeed(int idLand, std::string value) {
    Prefs::SetString(Key("Seed:", idLand), std::move(value));
}

int PlayerPrefSave::GetTimeGrowing(int idLand) { return Prefs::GetInt(Key("TimeGrowing:", idLand)); }

void PlayerPrefSave::SetTimeGrowing(int idLand, int value) { Prefs::SetInt(Key("TimeGrowing:", idLand), value); }

int PlayerPrefSave::GetStorageSeed(int id) { return Prefs::GetInt(Key("StorageSeed:", id)); }

void PlayerPrefSave::SetStorageSeed(int id, int value) { Prefs::SetInt(Key("StorageSeed:", id), value); }

int PlayerPrefSave::GetTimeCage(int idCage) { return Prefs::GetInt(Key("TimeCage:", idCage)); }

void PlayerPrefSave::SetTimeCage(int idCage, int value) { Prefs::SetInt(Key("TimeCage:", idCage), value); }

int PlayerPrefSave::GetTypeCage(int idCage) { return Prefs::GetInt(Key("TypeCage:", idCage)); }

void PlayerPrefSave::SetTypeCage(int idCage, int value) { Prefs::SetInt(Key("TypeCage:", idCage), value); }

int PlayerPrefSave::GetTotalAnimal(int idCage) { return Prefs::GetInt(Key("TotalAnimal", idCage)); }

void PlayerPrefSave::SetTotalAnimal(int idCage, int value) { Prefs::SetInt(Key("TotalAnimal", idCage), value); }

int PlayerPrefSave::GetAnimalEating(int idBuilding, int index) {
    return Prefs::GetInt(AnimalEatingKey(idBuilding, index));
}

void PlayerPrefSave::SetAnimalEating(int idBuilding, int index, int value) {
    Prefs::SetInt(AnimalEatingKey(idBuilding, index), value);
}

int PlayerPrefSave::FirstAnimal() { return Prefs::GetInt("FirstAnimal"); }

void PlayerPrefSave::SetFirstAnimal(int value) { Prefs::SetInt("FirstAnimal", value); }

int PlayerPrefSave::IDChoose() { return Prefs::GetInt("IDChoose", -1); }

void PlayerPrefSave::SetIDChoose(int value) { Prefs::SetInt("IDChoose", value); }

int PlayerPrefSave::GetProductFactory(int idFactory, int index) {
    return Prefs::GetInt(ProductFactoryKey(idFactory, index));
}

// An empty slot needs -1 written to it, because an unwritten one reads 0 and not the empty mark.
void PlayerPrefSave::SetProductFactory(int idFactory, int index, int value) {
    Prefs::SetInt(ProductFactoryKey(idFactory, index), value);
}

int PlayerPrefSave::GetLevelFactory(int idFactory) { return Prefs::GetInt(Key("LevelFactory", idFactory)); }

void PlayerPrefSave::SetLevelFactory(int idFactory, int value) { Prefs::SetInt(Key("LevelFactory", idFactory), value); }

int PlayerPrefSave::FirstFactory() { return Prefs::GetInt("FirstFactory"); }

void PlayerPrefSave::SetFirstFactory(int value) { Prefs::SetInt("FirstFactory", value); }

std::string PlayerPrefSave::version_minigame() {
    return Prefs::GetString("version_minigame", MiniGameVersion::FarmRescue);
}

void PlayerPrefSave::SetVersionMinigame(std::string value) { Prefs::SetString("version_minigame", std::move(value)); }

// The key takes in the current version, as in `LevelMiniGamev3`, so each mini-game keeps its own
// level. Call `SetVersionMinigame` before reading or writing the level of another one.
int PlayerPrefSave::LevelMiniGame() { return Prefs::GetInt("LevelMiniGame" + version_minigame()); }

void PlayerPrefSave::SetLevelMiniGame(int value) { Prefs::SetInt("LevelMiniGame" + version_minigame(), value); }

// Goes by the version passed in, not the current one; a version with no entry reads as enabled.
bool PlayerPrefSave::IsEnableMiniGame(std::string_view version) { return GetInverted(EnableMiniGameKey(version)); }

void PlayerPrefSave::SetEnableMiniGame(std::string_view version, bool isEnable) {
    SetInverted(EnableMiniGameKey(version), isEnable);
}

std::string PlayerPrefSave::TimeOutGame() { return Prefs::GetString("TimeOutGame"); }

// The text is stored unparsed, so its format is for the callers to keep.
void PlayerPrefSave::SetTimeOutGame(std::string value) { Prefs::SetString("TimeOutGame", std::move(value)); }
