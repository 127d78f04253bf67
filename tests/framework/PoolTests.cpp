/*
 * Checks that pooled nodes are reused in order, take taps only while they are out, and are shared
 * by a spawner over time. Nodes come from small build functions passed to the pool or the spawner,
 * so the tests can compare addresses and count children to tell a reused node from a new one.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/pool/ClickableListItem.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectSpawner.h"
#include "support/EngineTest.h"

using namespace Pellorin;

namespace {

using PoolTest = EngineTest;

Node& BuildItem(Node& parent) {
    Node& item = parent.AddChild("item");
    item.Add<Button>();
    item.Add<ClickableListItem>();
    return item;
}

TEST_F(PoolTest, GrowsOnlyWhenEmptyReusesTheEarliestAndSkipsTheDestroyed) {
    Node& container = ObjectPool::CreatePoolContainer(Scene());
    ObjectPool pool(BuildItem, 2, container);
    Node& first = pool.GetObject(Scene());
    Node& second = pool.GetObject(Scene());
    // The pool started with two items and both are out, so this one is built on demand; all three
    // come back below.
    pool.GetObject(Scene());
    EXPECT_EQ(container.ChildCount(), 0);

    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(container.ChildCount(), 3);
    EXPECT_EQ(&pool.GetObject(Scene()), &first);
    ObjectPool::ReturnObjectToPool(first);
    // Destroyed while it lies in the pool, so the next request has to pass over it and hand out
    // second.
    first.Destroy();
    Frame();
    EXPECT_EQ(&pool.GetObject(Scene()), &second);
}

TEST_F(PoolTest, AnItemHiddenByItsGroupTakesTapsOnlyWhileItIsOut) {
    ObjectPool pool(BuildItem, 1, Scene(), ObjectPool::PoolBehaviour::HideGroup);
    auto& item = pool.GetObject<ClickableListItem>();
    std::vector<int> taps;
    item.SetIndex(4);
    item.OnListItemClicked = [&](int index, const std::any&) { taps.push_back(index); };
    Tap({500, 500});
    ObjectPool::ReturnObjectToPool(item.GetNode());
    Tap({500, 500});
    EXPECT_EQ(taps, std::vector{4});
    // The group alone hides the item; its node stays active in the pool.
    EXPECT_TRUE(item.GetNode().ActiveSelf());
}

/// Fades in as it comes out, and out again after a while.
struct Spark final : SpawnObject {
    void Spawned() override {
        ++spawns;
        FadeIn(0.2f);
        // Fading out starts at 0.3 s and ends at 0.5 s, after the next round at 0.4 s, so that
        // round needs a second spark.
        Invoke(0.3f, [this] { FadeOut(0.2f); });
    }
    int spawns = 0;
};

TEST_F(PoolTest, ASpawnerPutsOutOneAtOnceAndThenOneARoundReusingThoseThatFaded) {
    Node& spawner = Scene().AddChild("spawner");
    spawner.Add<ObjectSpawner>([](Node& parent) -> SpawnObject& { return parent.AddChild("spark").Add<Spark>(); },
                               0.4f);
    Frame();
    ASSERT_EQ(spawner.ChildCount(), 1);
    Wait(0.1f);
    EXPECT_GT(spawner.Child(0).Get<CanvasGroup>()->Alpha(), 0.3f);
    Wait(2);
    EXPECT_EQ(spawner.ChildCount(), 2);
    int spawns = 0;
    for (int index = 0; index < spawner.ChildCount(); ++index) spawns += spawner.Child(index).Get<Spark>()->spawns;
    // Over 2.1 s the rounds fall at 0, 0.4, 0.8, 1.2, 1.6 and 2.0 s: six spawns shared by two
    // sparks.
    EXPECT_EQ(spawns, 6);
}

}  // namespace
