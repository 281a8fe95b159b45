/*
 * Counts, lists and clears the pool's two sets: idle copies by template name, and loans that are
 * out. The counts by template are the sizes of the lists that the getters build, and the getters
 * skip copies that are gone or doomed. Lookups by part of a name go through the children of the
 * pool's object instead.
 */
#include "framework/pool/ObjectPool.h"

void ObjectPool::RecycleAll() {
    // Walks a copy of the list, so that recycling may change the real one meanwhile.
    for (const Loan& loan : std::vector(instance().spawnedObjects_)) {
        // Asked again at each turn, as an earlier one may have ended this loan, and recycling an
        // idle copy would destroy it.
        if (loan.copy && IsSpawned(*loan.copy)) Recycle(*loan.copy);
    }
}

void ObjectPool::RecycleAll(const Template& source) {
    for (Object* copy : GetSpawned(source)) {
        if (IsSpawned(*copy)) Recycle(*copy);
    }
}

bool ObjectPool::IsSpawned(const Object& object) {
    return std::ranges::any_of(instance().spawnedObjects_,
                               [&](const Loan& loan) { return loan.copy.Get() == &object; });
}

int ObjectPool::CountPooled(const Template& source) { return static_cast<int>(GetPooled(source).size()); }

int ObjectPool::CountSpawned(const Template& source) { return static_cast<int>(GetSpawned(source).size()); }

int ObjectPool::CountAllPooled() {
    std::ptrdiff_t count = 0;
    for (const auto& [name, idle] : instance().pooledObjects_) count += std::ranges::count_if(idle, IsUsable);
    return static_cast<int>(count);
}

std::vector<Object*> ObjectPool::GetPooled(const Template& source, std::vector<Object*> list) {
    const auto& pooled = instance().pooledObjects_;
    // `find` adds no entry for a template that was never pooled.
    if (const auto entry = pooled.find(source.Name()); entry != pooled.end()) {
        std::ranges::copy_if(entry->second, std::back_inserter(list), IsUsable);
    }
    return list;
}

std::vector<Object*> ObjectPool::GetSpawned(const Template& source, std::vector<Object*> list) {
    for (const Loan& loan : instance().spawnedObjects_) {
        if (loan.templateName == source.Name() && IsUsable(loan.copy)) list.push_back(loan.copy);
    }
    return list;
}

std::vector<Object*> ObjectPool::GetPooledByName(std::string_view name) {
    std::vector<Object*> children = instance().Owner().Children();
    // An empty `name` is found in every name, so all children stay.
    std::erase_if(children, [name](const Object* child) { return child->name.find(name) == std::string::npos; });
    return children;
}

Routine ObjectPool::RemovePooledByName(std::string name) {
    for (Object* child : GetPooledByName(name)) child->Destroy();
    std::erase_if(instance().pooledObjects_,
                  [&name](const auto& entry) { return entry.first.find(name) != std::string::npos; });
    co_await NextFrame();  // By then they are gone.
}
