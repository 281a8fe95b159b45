/*
 * Checks how copies of a template are lent, taken back and destroyed. The pool is reached through
 * static calls and keeps idle copies apart from lent ones; a copy returns by being recycled, by
 * its own timer or on a level-up. Tests compare addresses to see whether a copy was reused, and
 * handles to see whether it was destroyed.
 */
#include "framework/pool/ObjectPool.h"

#include "framework/pool/AutoRecycle.h"
#include "framework/pool/ObjectPoolExtensions.h"
#include "support/EngineTest.h"

namespace {

struct Witness : Component {
    // Notes the world position at each waking, which shows whether a copy was placed before it was
    // switched on.
    void Enabled() override { enabledAt.push_back(Owner().Position()); }

    std::vector<Vec2> enabledAt;
};

class ObjectPoolTest : public EngineTest {
protected:
    const Template row{"Row", [](Object& root) { root.Add<Witness>(); }};
    const Template effect{"Effect", [](Object& root) { root.Add<AutoRecycle>(); }};
};

TEST_F(ObjectPoolTest, LendsTheOldestIdleCopyPlacedBeforeItWakes) {
    ObjectPool::CreatePool(row, 3);
    const std::vector<Object*> idle = ObjectPool::GetPooled(row);
    Object& list = World::ActiveScene().AddChild("List", {10, 0});
    Object& a = ObjectPool::Spawn(row, list, {1, 2});
    Object& b = ObjectPool::Spawn(row, list);
    a.SetLocalScale(3);
    EXPECT_EQ(ObjectPool::RecycleChild(list).ChildCount(), 0);

    // The list gives its children back from last to first, so the idle queue is the untouched
    // third copy, then b, then a.
    for (const Object* expected : {idle.at(2), &b, &a}) EXPECT_EQ(&ObjectPool::Spawn(row, Vec2{5, 5}), expected);
    EXPECT_EQ(a.LocalScale(), Vec2(1));
    // The first entry is the list's {10, 0} plus the local {1, 2}. Filling the pool woke nothing,
    // or there would be an entry before it.
    EXPECT_EQ(a.Get<Witness>().enabledAt, (std::vector<Vec2>{{11, 2}, {5, 5}}));
    // All three copies are out, so this one is new, and the count rises to 4.
    EXPECT_EQ(ObjectPool::Spawn<Witness>(row, Vec2{7, 0}).enabledAt, (std::vector<Vec2>{{7, 0}}));
    EXPECT_EQ(ObjectPool::CountSpawned(row), 4);
    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 4);
}

TEST_F(ObjectPoolTest, DestroysWhatItDidNotLendAndNeverLendsTheDoomed) {
    const Handle<Object> foreign = ObjectPool::Spawn(row);
    ObjectPool::Recycle(*foreign);
    ObjectPool::Recycle(*foreign);
    EXPECT_FALSE(foreign->IsActiveInScene());

    using namespace ObjectPoolExtensions;
    CreatePool(row);
    const Handle<Object> twice = Spawn(row, Vec2{1, 2});
    Recycle(*twice);
    // The second return dooms the copy and takes it off the idle list; otherwise the next Spawn
    // would lend an object about to vanish.
    Recycle(twice->Get<Witness>());
    EXPECT_TRUE(GetPooled(row).empty());
    const Handle<Object> next = Spawn(row);
    RunFrames();
    EXPECT_FALSE(foreign);
    EXPECT_FALSE(twice);
    EXPECT_TRUE(next);
}

TEST_F(ObjectPoolTest, RegistrationsEndWithThePool) {
    Object& pool = Build([this](Object& object) { object.Add<ObjectPool>().startupPools = {{2, row}}; });
    EXPECT_EQ(ObjectPool::CountPooled(row), 2);
    pool.Destroy();
    RunFrames();
    EXPECT_FALSE(ObjectPool::IsSpawned(ObjectPool::Spawn(row)));
}

TEST_F(ObjectPoolTest, AnEffectEndedByALevelUpGetsItsFullTimeWhenUsedAgain) {
    ObjectPool::CreatePool(effect);
    const Handle<Object> copy = ObjectPool::Spawn(effect);
    RunSeconds(1);
    PostEvent(EventID::OnLevelUp);
    ASSERT_EQ(&ObjectPool::Spawn(effect), copy.Get());
    // A timer left over from the first use would end the copy about half a second into this one.
    // It must last past 1.4 seconds and be back by 1.6.
    RunSeconds(1.4);
    EXPECT_TRUE(copy->IsActive());
    RunSeconds(0.2);
    EXPECT_EQ(ObjectPool::CountPooled(effect), 1);

    // With isHide the time still runs out, but the copy is only switched off and stays counted as
    // lent.
    ObjectPool::Spawn<AutoRecycle>(effect).isHide = true;
    RunSeconds(1.6);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_TRUE(ObjectPool::IsSpawned(*copy));
}

}  // namespace
