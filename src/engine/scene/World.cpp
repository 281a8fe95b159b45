/*
 * Owns the one tree under which the scenes and the persistent object stand, and drives their
 * components from the shared lists of the `Agenda`. An entry can read as null once its target is
 * gone, so the passes check each one. `RunFirstFrames` marks a component as started, and
 * `RunPhase` passes over those not marked yet. `DestroyDoomed` frees what `Destroy` has listed.
 */
#include "engine/scene/World.h"

World::World() : root_(new Object("", nullptr, true)), persistent_(&root_->AddChild("Persistent")) {
    agenda_.activeScene = persistent_;
}

World::~World() = default;

void World::RegisterScene(Template scene) {
    const std::string name = scene.Name();
    Get().sceneTemplates_[name] = std::move(scene);
}

Object& World::LoadScene(const std::string& name) {
    World& world = Get();
    const auto found = world.sceneTemplates_.find(name);
    if (found == world.sceneTemplates_.end()) Fail("there is no scene \"{}\": register it before loading it", name);

    Object& scene = found->second.Create(world.root_.get(), [&world](Object& root) {
        // Done in `prepare`, before the wake, so that the first calls in the scene already find it
        // among the loaded ones.
        if (world.scenes_.empty()) world.agenda_.activeScene = root;
        world.scenes_.push_back(&root);
    });
    world.sceneLoaded(name);
    return scene;
}

std::vector<Object*> World::ActiveObjects() {
    std::vector<Object*> objects;
    const auto collect = [&objects](const Object& parent, const auto& collectBelow) -> void {
        for (const auto& child : parent.children_) {
            // Skips the whole subtree, as objects below a doomed one need not carry the mark
            // themselves.
            if (!child->IsActiveInScene() || child->IsDoomed()) continue;
            objects.push_back(child.get());
            collectBelow(*child, collectBelow);
        }
    };
    collect(*Get().root_, collect);
    return objects;
}

std::vector<Object*> World::FindAllTagged(std::string_view tag) {
    std::vector<Object*> objects = ActiveObjects();
    std::erase_if(objects, [tag](const Object* object) { return object->tag != tag; });
    return objects;
}

Object* World::FindTagged(std::string_view tag) {
    const std::vector<Object*> objects = FindAllTagged(tag);
    return objects.empty() ? nullptr : objects.front();
}

void World::RunFirstFrames() {
    // By index: a first-frame call may bring more components to life.
    for (std::size_t index = 0; index < agenda_.unstarted.size(); ++index) {
        Component* component = agenda_.unstarted[index];
        // The order matters: `isStarted_` is set only on a live component, so one switched off
        // before its turn is not taken for started.
        if (!component || !component->isLive_ || std::exchange(component->isStarted_, true)) continue;
        component->Guard([component] { component->FirstFrame(); });
    }
    agenda_.unstarted.clear();
}

void World::RunPhase(Agenda::Phase phase, void (Component::*call)()) {
    std::vector<Handle<Component>>& components = agenda_.phases[phase];
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component* component = components[index];
        if (component && component->isLive_ && component->isStarted_) component->Guard([=] { (component->*call)(); });
    }
    if (!agenda_.leaving[phase]) return;
    agenda_.leaving.reset(phase);
    // Removal waits for the end of the loop, which keeps the indexes steady. A component that
    // paused itself has its `ignores_` bit set, so it loses its entry and its `listed_` bit
    // together.
    std::erase_if(components, [phase](Component* component) {
        if (!component) return true;
        component->listed_[phase] = component->isLive_ && !component->ignores_[phase];
        return !component->listed_[phase];
    });
}

void World::RunPhysicsSteps() { RunPhase(Agenda::PhysicsStep, &Component::PhysicsStep); }

void World::RunUpdates() { RunPhase(Agenda::Update, &Component::Update); }

void World::RunAfterFrames() { RunPhase(Agenda::AfterFrame, &Component::AfterFrame); }

void World::DestroyDoomed() {
    // A `Destroyed` call may doom more, so this repeats until both lists are empty. Each batch is
    // moved out first, which keeps new entries from disturbing the loop over it.
    while (!agenda_.doomedComponents.empty() || !agenda_.doomedObjects.empty()) {
        for (Component* component : std::exchange(agenda_.doomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            std::erase_if(component->owner_->components_,
                          [component](const auto& own) { return own.get() == component; });
        }
        for (Object* object : std::exchange(agenda_.doomedObjects, {})) {
            if (object) Free(*object);
        }
    }
}

void World::Free(Object& object) {
    // Counts as switched off from here, so the tree is deactivated while all of it still stands.
    object.isDormant_ = true;
    object.RefreshActivity();

    std::vector<Component*> components;
    object.ForEachInTree([&components](const Object& part) {
        for (const auto& component : part.components_) components.push_back(component.get());
    });
    // All finish before anything is freed, so a `Destroyed` call can still reach the rest of the
    // tree.
    for (Component* component : components) component->Finish();

    const std::string name = object.name;
    const bool wasScene = std::erase(scenes_, &object) > 0;
    if (agenda_.activeScene == &object) agenda_.activeScene = scenes_.empty() ? persistent_ : scenes_.front();
    // The dropped result frees the tree; the name was copied because `object` is gone after this.
    object.TakeFromParent();
    if (wasScene) Guarded([&] { sceneUnloaded(name); });
}

void World::NotifyPaused(bool isPaused) {
    for (Object* object : ActiveObjects()) {
        object->Notify([isPaused](Component& component) { component.ApplicationPaused(isPaused); });
    }
}

void World::NotifyQuit() {
    for (Object* object : ActiveObjects()) object->Notify([](Component& component) { component.ApplicationQuit(); });
}

void World::Clear() {
    for (auto scene = scenes_.rbegin(); scene != scenes_.rend(); ++scene) (*scene)->Destroy();
    DestroyDoomed();
    // In a second round, so that the persistent objects still stand while the scenes go.
    for (Object* object : persistent_->Children()) object->Destroy();
    DestroyDoomed();
}
