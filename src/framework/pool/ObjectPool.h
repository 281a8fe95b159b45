/// Lends out copies of templates and takes them back, so that what comes and goes often is built only once. The
/// registrations and the idle copies end with the pool's scene.
#pragma once

#include <deque>
#include <map>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class ObjectPool : public Component {
public:
    enum class StartupPoolMode { OnCreate, OnFirstFrame, CallManually };
    struct StartupPool {
        int size = 0;
        Template source;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    /// The pool in use; when there is none, one is made in the active scene.
    static ObjectPool& instance();

    /// Registers a template and builds that many idle copies. Only copies of registered templates are used again.
    static void CreatePool(const Template& source, int initialPoolSize = 0);
    static void CreateStartupPools();

    /// The oldest idle copy or a new one, at scale one. It is placed, relative to `parent`, before it is activated.
    static Object& Spawn(const Template& source, Handle<Object> parent = {}, Vec2 position = {}, float rotation = 0);
    static Object& Spawn(const Template& source, Vec2 position, float rotation = 0) {
        return Spawn(source, nullptr, position, rotation);
    }
    template <class T>
    static T& Spawn(const Template& source, Handle<Object> parent = {}, Vec2 position = {}, float rotation = 0) {
        return Spawn(source, parent, position, rotation).Get<T>();
    }
    template <class T>
    static T& Spawn(const Template& source, Vec2 position, float rotation = 0) {
        return Spawn(source, position, rotation).Get<T>();
    }

    /// The object vanishes at once. A live copy becomes idle; anything else, an idle copy too, is destroyed.
    static void Recycle(Object& object);
    static void Recycle(Component& component) { Recycle(component.Owner()); }
    /// Makes `object` an idle copy of `source`, wherever it came from.
    static void Recycle(Object& object, const Template& source) { instance().Shelve(object, source.Name()); }
    /// Recycles every child, the last first, and answers `parent`.
    static Object& RecycleChild(Object& parent);

    // ---- Stock-taking (ObjectPoolInventory.cpp)

    static void RecycleAll();
    static void RecycleAll(const Template& source);
    static bool IsSpawned(const Object& object);
    static int CountPooled(const Template& source);
    static int CountSpawned(const Template& source);
    static int CountAllPooled();
    /// The idle copies, or the live ones, after whatever `list` already holds.
    static std::vector<Object*> GetPooled(const Template& source, std::vector<Object*> list = {});
    static std::vector<Object*> GetSpawned(const Template& source, std::vector<Object*> list = {});
    /// The children of the pool's object whose name contains `name`.
    static std::vector<Object*> GetPooledByName(std::string_view name);
    /// Destroys those children, and forgets the templates whose name contains `name`.
    static Routine RemovePooledByName(std::string name);

private:
    struct Loan {
        Handle<Object> copy;
        std::string templateName;
    };

    void Created() override;
    void FirstFrame() override;

    static bool IsUsable(const Object* copy) { return copy && !copy->IsDoomed(); }
    static Object& BuildInactive(const Template& source, Object* parent);
    Object* TakeIdle(const Template& source);
    void Shelve(Object& object, std::string templateName);

    static inline Handle<ObjectPool> instance_;
    /// By template name, oldest first.
    std::map<std::string, std::deque<Handle<Object>>> pooledObjects_;
    std::vector<Loan> spawnedObjects_;
    bool startupPoolsCreated_ = false;
};
