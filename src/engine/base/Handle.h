/// References that read as empty once their target is gone. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// The class name behind a `typeid`, as it is written in the source.
std::string TypeName(const std::type_info& type);

/// Names one lifetime: a slot of the table of living things, and which of that slot's tenants.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const LifeId&) const = default;
};

/// The base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeId Life() const { return life_; }
    static bool IsAlive(LifeId life) { return life.generation != 0 && generations_[life.slot] == life.generation; }

private:
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;
    LifeId life_;
};

[[noreturn]] void FailOnEmptyHandle(const std::type_info& pointerType);

/// Converts to and from `T*`. Using an empty one throws, so a stale reference is a logged error and never a crash.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : LifeId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return Tracked::IsAlive(life_) ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Tracked::IsAlive(life_)) FailOnEmptyHandle(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    LifeId life_;
};
