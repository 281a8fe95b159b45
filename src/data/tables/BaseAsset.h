/// The base of every table: an ordered list of rows that derive from `SaveData`.
///
/// A row never moves. A rebuild writes the new row n over the old row n, so a pointer to a row holds as long as its
/// table does.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "data/tables/Records.h"
#include "data/tables/SaveData.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"

template <class T>
class BaseAsset {
public:
    using Rows = std::vector<T*>;

    BaseAsset() = default;
    BaseAsset(const BaseAsset&) = delete;
    BaseAsset& operator=(const BaseAsset&) = delete;
    virtual ~BaseAsset() = default;

    bool useRandom = false;
    Rows list;
    /// With the row that changed and the `unlockedList`.
    static inline Signal<T*, const Rows&> OnChanged;

    /// Forgets what was unlocked, selected and paid, and rebuilds the rows.
    virtual void ResetData() {
        for (T* row : list) {
            row->count = 0;
            row->isSelected = false;
            row->isUnlocked = row == list.front();
            row->unlockPay = 0;
        }
        current_ = nullptr;
        AddAllData();
    }

    int Count() const { return static_cast<int>(list.size()); }
    /// None when `position` is outside the table, so a stored number can be passed as it is.
    T* At(int position) const {
        return position >= 0 && position < Count() ? list[static_cast<std::size_t>(position)] : nullptr;
    }

    /// The first row that `test` accepts, or none.
    template <class Test>
    T* First(Test test) const {
        for (T* row : list) {
            if (test(*row)) return row;
        }
        return nullptr;
    }

    template <class Test>
    Rows Where(Test test) const {
        Rows rows;
        for (T* row : list) {
            if (test(*row)) rows.push_back(row);
        }
        return rows;
    }

    T& Add(T row) {
        if (storage_.size() <= list.size()) storage_.emplace_back();
        T& added = storage_[list.size()] = std::move(row);
        list.push_back(&added);
        return added;
    }

    // ---- Selecting and unlocking

    /// The selected row; the first one when none is.
    T* Current() {
        if (current_ && !current_->name.empty()) return current_;
        const Rows selected = Where([](const T& row) { return row.isSelected && row.isUnlocked; });
        if (!selected.empty() && !selected.back()->name.empty()) return current_ = selected.back();
        current_ = At(0);
        if (current_) current_->isUnlocked = current_->isSelected = true;
        return current_;
    }

    void SetCurrent(T* row) {
        if (row == current_) return;
        if (current_) current_->isSelected = false;
        current_ = row;
        if (current_) current_->isSelected = true;
        SetChanged(current_);
    }

    void SetChanged(T* data) const { OnChanged(data, unlockedList()); }

    Rows unlockedList() const {
        return Where([](const T& row) { return row.isUnlocked && row.unlockPrice >= 0; });
    }

    Rows GetNotUnlockedList(int price) const {
        return Where([price](const T& row) { return !row.isUnlocked && row.unlockPrice <= price; });
    }

    /// A locked row that `value` pays for, other than the one answered last.
    T* GetCanUnlock(UnlockType unlockType, int value, bool random) {
        Rows rows = GetNotUnlockedList(value);
        std::erase_if(rows, [&](const T* row) {
            return row->unlockType != unlockType || (lastCheck_ && row->id == lastCheck_->id);
        });
        if (rows.empty()) return lastCheck_ = nullptr;
        return lastCheck_ = random ? Random::Rules().Pick(rows) : rows.front();
    }

    T* GetNext(UnlockType unlockType, int index, int value) const {
        return First([&](const T& row) {
            return row.index > index && row.unlockPrice <= value && row.unlockType == unlockType;
        });
    }

    std::vector<SaveData> itemSaveList() const {
        std::vector<SaveData> saved;
        for (const T* row : Where(HasProgress)) {
            SaveData& item = saved.emplace_back();
            item.id = row->id;
            TakeProgress(item, *row);
        }
        return saved;
    }

    void ConvertToData(const std::vector<SaveData>& saved) {
        for (const SaveData& item : saved) {
            if (T* row = WithId(item.id)) TakeProgress(*row, item);
        }
    }

    // ---- Authoring tools

    void UpdateIdByName() {
        for (T* row : list) {
            row->id = row->name;
            std::erase(row->id, '\'');
            std::replace(row->id.begin(), row->id.end(), ' ', '_');
        }
        ReportDuplicates();
        Log::Info("Update Id By Name");
    }

    void UpdateIndex() {
        for (int position = 0; position < Count(); ++position) At(position)->index = position;
        ReportDuplicates();
    }

    void OderByIndex() {
        SortBy(list, [](const T& row) { return row.index; });
        ReportDuplicates();
    }

    /// Gives every row that unlock type, and a price that rises with its position.
    void UpdateCost(UnlockType unlockType) {
        constexpr int GoldStep = 100;
        Log::Info("UPDATE COST {}", TypeName(typeid(T)));
        for (int position = 0; position < Count(); ++position) {
            T& row = *At(position);
            row.isUnlocked = position == 0;
            row.unlockType = unlockType;
            row.unlockPrice = unlockType == UnlockType::Gold ? GoldStep * position : position;
            Log::Info("{} costs {}", row.name, row.unlockPrice);
        }
    }

    /// Unlocks every row; when all are unlocked already, locks all but the first.
    void UnlockAll() {
        const bool isAnyLocked = First([](const T& row) { return !row.isUnlocked; }) != nullptr;
        for (T* row : list) row->isUnlocked = isAnyLocked || row == list.front();
    }

    void ClearLog() {}

    /// Ascending by `key(row)`; ties keep their order.
    template <class Key>
    static void SortBy(Rows& rows, Key key) {
        std::stable_sort(rows.begin(), rows.end(), [&](const T* a, const T* b) { return key(*a) < key(*b); });
    }

protected:
    /// Clears the rows and builds them again from the table's text. A text of the wrong shape throws.
    virtual void AddAllData() {}

    /// A blank row, numbered as the next one.
    T NewRow(UnlockType unlockType = UnlockType::Gem) const {
        T row;
        row.index = Count();
        row.id = std::to_string(row.index);
        row.unlockType = unlockType;
        return row;
    }

    T* WithId(const std::string& id) const {
        return First([&](const T& row) { return row.id == id; });
    }

    static bool HasProgress(const SaveData& row) { return row.isUnlocked || row.unlockPay > 0; }

    static void TakeProgress(SaveData& row, const SaveData& from) {
        row.count = from.count;
        row.unlockPay = from.unlockPay;
        row.isUnlocked |= from.isUnlocked;
        row.isSelected |= from.isSelected;
    }

    /// What most tables log a bad record under.
    static constexpr std::string_view RecordErrorPrefix = "AddAllExercises: ";

private:
    void ReportDuplicates() const {
        for (const T* row : list) {
            if (WithId(row->id) != row) Log::Error("{} {} is Duplicated", row->index, row->id);
        }
    }

    std::deque<T> storage_;
    T* current_ = nullptr;
    T* lastCheck_ = nullptr;
};
