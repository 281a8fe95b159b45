/*
 * Keeps the entries in memory and gathers the keys that differ from the disk, until Commit hands
 * both to the SaveFile. The static calls work on the instance that Get() returns. A set or a
 * deletion alters the entries at once and notes its key; Commit clears the notes only after a
 * write that did not throw. Damage found at loading and failed writes become notices, which
 * TakeNotice gives out oldest first.
 */
#include "engine/store/Prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/store/SaveFile.h"
#include "engine/time/Time.h"

namespace {

constexpr double RetrySeconds = 2;
/// A failure after this long without one is told to the player again.
constexpr double QuietSeconds = 60;

// Null both for a missing key and for an entry of another kind, since get_if accepts a null
// pointer.
template <class Kind>
const Kind* FindAs(std::string_view key) {
    return std::get_if<Kind>(Prefs::Find(key));
}

}  // namespace

std::string_view TextOf(StoreNotice notice) {
    switch (notice) {
        case StoreNotice::RestoredFromCopy: return "Your save was damaged. The farm goes on from its last good copy.";
        case StoreNotice::StartedAfresh: return "Your save was damaged and has been set aside. A new farm begins.";
        default: return "The game cannot save. Free some disk space or make the save folder writable.";
    }
}

Prefs::Prefs(const std::string& folder, PlayCheck showsLessPlay) {
    // Without `file_` nothing is loaded, and Commit just forgets the changed keys.
    if (folder.empty()) return;
    file_ = std::make_unique<SaveFile>(folder, std::move(showsLessPlay));
    SaveFile::Contents contents = file_->Load();
    entries_ = std::move(contents.entries);
    if (contents.wasDamaged) {
        // No entries after damage means that no copy could fill in for the save.
        notices_.push_back(entries_.empty() ? StoreNotice::StartedAfresh : StoreNotice::RestoredFromCopy);
        Log::Warning("{}", TextOf(notices_.back()));
    }
}

// Defined here because deleting the SaveFile needs its full type, which the header only declares.
Prefs::~Prefs() = default;

const PrefValue* Prefs::Find(std::string_view key) {
    const PrefEntries& entries = Get().entries_;
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

int Prefs::GetInt(std::string_view key, int absent) {
    const std::int64_t value = GetInt64(key, absent);
    // A stored 3000000000 does not fit an int and reads as `absent`, not as a wrapped number.
    return std::in_range<int>(value) ? static_cast<int>(value) : absent;
}

std::int64_t Prefs::GetInt64(std::string_view key, std::int64_t absent) {
    const auto* value = FindAs<std::int64_t>(key);
    return value ? *value : absent;
}

float Prefs::GetFloat(std::string_view key, float absent) {
    const auto* value = FindAs<double>(key);
    // The comparison is false for NaN and infinity as well, so these read as `absent` too, like
    // 1e39.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : absent;
}

std::string Prefs::GetString(std::string_view key, std::string_view absent) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(absent);
}

// A key that is already there is neither copied nor looked up again: most writes are of a timer's seconds.
void Prefs::Set(std::string_view key, PrefValue value) {
    Prefs& prefs = Get();
    if (const auto entry = prefs.entries_.find(key); entry != prefs.entries_.end()) {
        // Values of different kinds are never equal: a real 1.0 over a whole 1 counts as a change.
        if (entry->second == value) return;
        entry->second = std::move(value);
    } else {
        prefs.entries_.emplace(std::string(key), std::move(value));
    }
    if (!prefs.changed_.contains(key)) prefs.changed_.emplace(key);
}

void Prefs::Delete(std::string_view key) {
    if (!Has(key)) return;
    // A key that is in `changed_` but no longer in `entries_` is what tells SaveFile::Write to
    // erase its row.
    Get().changed_.emplace(key);
    Get().entries_.erase(std::string(key));
}

void Prefs::DeleteAll() {
    Prefs& prefs = Get();
    // The keys must be noted before the clearing, or their rows would stay on the disk.
    for (const auto& entry : prefs.entries_) prefs.changed_.insert(entry.first);
    prefs.entries_.clear();
}

std::optional<StoreNotice> Prefs::TakeNotice() {
    std::vector<StoreNotice>& notices = Get().notices_;
    if (notices.empty()) return {};
    const StoreNotice notice = notices.front();
    notices.erase(notices.begin());
    return notice;
}

void Prefs::Commit() {
    if (changed_.empty() || Time::RealNow() < retryAt_) return;
    try {
        // All entries go along with the changed keys, because a save that has to be made anew is
        // written from the whole state.
        if (file_) file_->Write(entries_, changed_);
        changed_.clear();
    } catch (const std::exception& error) {
        const double now = Time::RealNow();
        retryAt_ = now + RetrySeconds;
        // On a disk at the brim a small write may pass between two that fail: that is still the same trouble.
        const bool isNewTrouble = !lastFailureAt_ || now - *lastFailureAt_ > QuietSeconds;
        // Moved on by silent failures too: with one every 2 seconds the player is told once, and
        // again only after more than 60 seconds without a failure.
        lastFailureAt_ = now;
        if (!isNewTrouble) return;
        notices_.push_back(StoreNotice::WriteFailed);
        Log::Warning("{} ({})", TextOf(StoreNotice::WriteFailed), error.what());
    }
}
