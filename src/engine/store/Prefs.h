/// The preference store: integers, reals and texts by key. Reads come from memory. All writes of one frame reach the
/// disk together, so a kill never leaves half a purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/store/PrefValue.h"

class SaveFile;

/// What the player should be told about the save.
enum class StoreNotice { RestoredFromCopy, StartedAfresh, WriteFailed };

/// The notice as an English sentence for the player.
std::string_view TextOf(StoreNotice notice);

class Prefs : public Service<Prefs> {
public:
    /// Keeps everything in memory when `folder` is empty. Throws when another copy of the game is playing on the save,
    /// or the save may not be read. A save that `showsLessPlay` than its last good copy is damaged.
    explicit Prefs(const std::string& folder, PlayCheck showsLessPlay = {});
    ~Prefs();

    // An entry of another kind, or out of the range asked for, reads as `absent`.
    static int GetInt(std::string_view key, int absent = 0);
    static std::int64_t GetInt64(std::string_view key, std::int64_t absent = 0);
    static float GetFloat(std::string_view key, float absent = 0);
    static std::string GetString(std::string_view key, std::string_view absent = {});
    /// The entry of whatever kind, or none. It holds until the next write.
    static const PrefValue* Find(std::string_view key);
    static bool Has(std::string_view key) { return Find(key) != nullptr; }

    // Writing the value that is already there costs nothing.
    static void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    static void SetInt64(std::string_view key, std::int64_t value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Set(std::string_view key, PrefValue value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Every frame is stored at its end anyway; this only cuts short the pause that follows a failed write.
    static void Save() { Get().retryAt_ = 0; }

    /// The oldest notice that nobody has taken yet.
    static std::optional<StoreNotice> TakeNotice();

    /// Writes what has changed as one transaction. What cannot be written is kept and tried again later.
    void Commit();

private:
    PrefEntries entries_;
    PrefKeys changed_;
    std::unique_ptr<SaveFile> file_;
    std::vector<StoreNotice> notices_;
    double retryAt_ = 0;
    std::optional<double> lastFailureAt_;
};
