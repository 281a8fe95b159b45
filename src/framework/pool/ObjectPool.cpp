#include "framework/pool/ObjectPool.h"

#include "engine/scene/World.h"

ObjectPool& ObjectPool::instance() {
    if (!instance_) instance_ = World::Find<ObjectPool>();
    if (!instance_) instance_ = World::ActiveScene().AddChild("ObjectPool").Add<ObjectPool>();
    return *instance_;
}

void ObjectPool::Created() {
    instance_ = this;
    if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::FirstFrame() {
    if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = instance();
    if (std::exchange(pool.startupPoolsCreated_, true)) return;
    for (const StartupPool& startup : pool.startupPools) CreatePool(startup.source, startup.size);
}

void ObjectPool::CreatePool(const Template& source, int initialPoolSize) {
    if (!source) return;
    ObjectPool& pool = instance();
    const auto [entry, isNew] = pool.pooledObjects_.try_emplace(source.Name());
    if (!isNew) return;
    for (int count = 0; count < initialPoolSize; ++count)
        entry->second.emplace_back(BuildInactive(source, &pool.Owner()));
}

Object& ObjectPool::BuildInactive(const Template& source, Object* parent) {
    return source.Create(parent, [](Object& copy) { copy.SetActive(false); });
}

Object* ObjectPool::TakeIdle(const Template& source) {
    const auto entry = pooledObjects_.find(source.Name());
    while (entry != pooledObjects_.end() && !entry->second.empty()) {
        Object* copy = entry->second.front();
        entry->second.pop_front();
        if (IsUsable(copy)) return copy;
    }
    return nullptr;
}

Object& ObjectPool::Spawn(const Template& source, Handle<Object> parent, Vec2 position, float rotation) {
    ObjectPool& pool = instance();
    Object* idle = pool.TakeIdle(source);
    if (idle) idle->SetParent(parent);
    Object& copy = idle ? *idle : BuildInactive(source, parent);
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    copy.SetLocalScale(1);
    // Recorded first, since a copy may give itself back as soon as it is enabled.
    if (pool.pooledObjects_.contains(source.Name())) pool.spawnedObjects_.push_back({copy, source.Name()});
    copy.SetActive(true);
    return copy;
}

void ObjectPool::Recycle(Object& object) {
    ObjectPool& pool = instance();
    const auto loan = std::ranges::find(pool.spawnedObjects_, &object, [](const Loan& any) { return any.copy.Get(); });
    pool.Shelve(object, loan != pool.spawnedObjects_.end() ? loan->templateName : "");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the name may belong to the loan that this erases.
void ObjectPool::Shelve(Object& object, std::string templateName) {
    std::erase_if(spawnedObjects_, [&object](const Loan& loan) { return !loan.copy || loan.copy.Get() == &object; });
    object.SetActive(false);
    object.SetParent(&Owner());
    if (const auto entry = pooledObjects_.find(templateName); entry != pooledObjects_.end()) {
        entry->second.emplace_back(object);
    } else {
        object.Destroy();
    }
}

Object& ObjectPool::RecycleChild(Object& parent) {
    const std::vector<Object*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Disabling one child may already have given back another.
        if ((*child)->Parent() == &parent) Recycle(**child);
    }
    return parent;
}
