/*
 * Checks the life of nodes and components: hook order, templates, handles, deferred destruction,
 * scene changes and events. A probe component writes its hooks, as node name and hook, into a list
 * shared with the fixture, and the tests compare that list with the expected sequence. Heard
 * empties the list as it reads it, so a comparison covers just what happened since the last
 * reading. Create and enable hooks can run inside the call that adds a probe, while first-frame
 * hooks, destruction and scene loads wait for Frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down each of its hooks but the every-frame one, which it counts.
class Probe final : public Component {
public:
    explicit Probe(std::shared_ptr<Lines> lines) : lines(std::move(lines)) {}

    int updates = 0;
    Action whenCreated;
    Action whenUpdated;
    Action whenDestroyed;

private:
    // The line goes in before the extra action runs, so whatever that action sets off is listed
    // after it.
    void Note(const std::string& hook, const Action& extra = {}) {
        lines->push_back(GetNode().Name() + " " + hook);
        if (extra) extra();
    }
    void OnCreate() override { Note("create", whenCreated); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy", whenDestroyed); }
    void OnUpdate() override {
        ++updates;
        if (whenUpdated) whenUpdated();
    }

    // Shared, because the fixture's own members go before its base class does, and a probe still
    // alive then needs a list to write to.
    std::shared_ptr<Lines> lines;
};

class SceneTest : public EngineTest {
protected:
    Probe& AddProbe(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(lines); }
    Lines Heard() { return std::exchange(*lines, {}); }

    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
};

TEST_F(SceneTest, HooksRunInOrderAndTheFirstFrameOnlyOnce) {
    Probe& probe = AddProbe(Scene(), "a");
    EXPECT_THAT(Heard(), ElementsAre("a create", "a enable"));
    Frame();
    // Off and on again gives a disable and an enable, but no second first-frame hook.
    probe.GetNode().SetActive(false).SetActive(true);
    Engine::Current().Post({.type = platform::InputEvent::Type::Paused});
    Frame();
    EXPECT_THAT(Heard(), ElementsAre("a first", "a disable", "a enable", "a pause"));
    EXPECT_EQ(probe.updates, 2);

    Restart();
    EXPECT_THAT(Heard(), ElementsAre("a quit", "a disable", "a destroy"));
}

TEST_F(SceneTest, NothingRunsUnderAnInactiveNode) {
    Node& hidden = Scene().AddChild("hidden").SetActive(false);
    Probe& probe = AddProbe(hidden, "a");
    // Destroyed without having been created, this one gets no destroy hook either.
    AddProbe(hidden, "never").GetNode().Destroy();
    Frame();
    EXPECT_THAT(Heard(), IsEmpty());

    probe.GetNode().SetParent(Scene());
    Frame();
    probe.GetNode().SetParent(hidden);
    Frame();
    EXPECT_THAT(Heard(), ElementsAre("a create", "a enable", "a first", "a disable"));
    EXPECT_EQ(probe.updates, 1);
    EXPECT_THROW(hidden.SetParent(probe.GetNode()), std::logic_error);
}

TEST_F(SceneTest, ATemplateIsWholeBeforeItsFirstHook) {
    int childrenAtCreation = 0;
    const Template<> recipe = [&](Node& parent) -> Node& {
        Probe& outer = AddProbe(parent, "outer");
        outer.whenCreated = [&] { childrenAtCreation = outer.GetNode().ChildCount(); };
        Instantiate<Probe>([&](Node& inside) -> Probe& { return AddProbe(inside, "inner"); }, outer.GetNode());
        AddProbe(outer.GetNode(), "off").GetNode().SetActive(false);
        // The nested Instantiate has returned, yet its hooks are still held back until the
        // outermost one is done.
        EXPECT_THAT(Heard(), IsEmpty());
        return outer.GetNode();
    };
    Instantiate(recipe, Scene());
    // The two are "inner" and "off": an inactive child is counted although it gets no hooks.
    EXPECT_EQ(childrenAtCreation, 2);
    EXPECT_THAT(Heard(), ElementsAre("outer create", "outer enable", "inner create", "inner enable"));
}

TEST_F(SceneTest, AComponentMayDeactivateItselfWhenCreated) {
    // Without BuildWhole the create hook would run inside AddProbe, before whenCreated is set.
    BuildWhole([&] {
        Probe& probe = AddProbe(Scene(), "a");
        probe.whenCreated = [&probe] { probe.GetNode().SetActive(false); };
    });
    Frame();
    EXPECT_THAT(Heard(), ElementsAre("a create"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Handle<Probe> parent = AddProbe(Scene(), "parent");
    const Handle<Probe> child = AddProbe(parent->GetNode(), "child");
    const Handle<Probe> follower = AddProbe(Scene(), "follower");
    auto guarded = Guard(*child, [] { ADD_FAILURE() << "called for an owner that is gone"; });
    bool parentOutlivedHook = false;
    // Runs during the destruction at the end of the frame: the parent must still exist then, and a
    // node destroyed from here must go in the same frame.
    child->whenDestroyed = [&] {
        parentOutlivedHook = static_cast<bool>(parent);
        follower->GetNode().Destroy();
    };

    child->GetNode().Destroy();
    parent->GetNode().Destroy();
    // The child is now covered by its own call and by two on its parent, yet its destroy hook must
    // run once.
    parent->GetNode().Destroy();
    EXPECT_TRUE(parent && child);
    EXPECT_EQ(Scene().Find("parent"), nullptr);
    Frame();
    EXPECT_FALSE(parent || child || follower);
    EXPECT_TRUE(parentOutlivedHook);
    EXPECT_EQ(std::ranges::count(*lines, "child destroy"), 1);
    guarded();
}

TEST_F(SceneTest, AnExceptionInOneHookSparesTheOthers) {
    Probe& failing = AddProbe(Scene(), "failing");
    Probe& sound = AddProbe(Scene(), "sound");
    failing.whenUpdated = [] { throw std::runtime_error("out of luck"); };
    Frame();
    EXPECT_EQ(sound.updates, 1);
    EXPECT_TRUE(log.TakeError("out of luck"));
}

TEST_F(SceneTest, ASceneLoadReplacesAllButThePersistentObjects) {
    Engine& engine = Engine::Current();
    engine.RegisterScene("Next", [&](Node& root) { AddProbe(root, "new"); });
    AddProbe(Scene(), "old");
    const Handle<Probe> kept = AddProbe(Scene(), "kept");
    kept->GetNode().SetParent(engine.PersistentRoot());
    Frame();
    Heard();

    engine.LoadScene("Next");
    // The load is only noted so far; the whole swap, up to the new scene's first-frame hook,
    // happens in the next Frame.
    EXPECT_THAT(Heard(), IsEmpty());
    Frame();
    EXPECT_THAT(Heard(), ElementsAre("old disable", "old destroy", "new create", "new enable", "new first"));
    EXPECT_EQ(kept->updates, 2);

    // An unknown name is logged and leaves the present scene in place.
    engine.LoadScene("Nowhere");
    Frame();
    EXPECT_TRUE(log.TakeError("Nowhere"));
    EXPECT_EQ(engine.SceneName(), "Next");
}

TEST_F(SceneTest, QuittingDestroysWhatStandsOnTheRootsThemselves) {
    Scene().Add<Probe>(lines);
    Engine::Current().PersistentRoot().Add<Probe>(lines);
    Restart();
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"scene destroy", "persistent destroy"}));
}

TEST_F(SceneTest, AnEventMayBeChangedAndRaisedWhileItIsBeingRaised) {
    Node& first = Scene().AddChild("first");
    Node& leaver = Scene().AddChild("leaver");
    Node& joiner = Scene().AddChild("joiner");
    Event<int> event;
    const auto note = [&](std::string who) {
        return [this, who](int round) { lines->push_back(who + std::to_string(round)); };
    };
    // In round 1 this drops leaver, adds joiner and raises round 2 from inside. Round 2 reaches
    // first and joiner. Back in round 1 leaver is skipped, and joiner is not called because it
    // came during that raise, so there is no "joiner1".
    event.Subscribe(first, [&](int round) {
        if (round > 1) return;
        event.Unsubscribe(leaver);
        event.Subscribe(joiner, note("joiner"));
        event.Raise(2);
    });
    event.Subscribe(leaver, note("leaver"));
    event.Subscribe(first, note("first"));

    event.Raise(1);
    EXPECT_THAT(Heard(), ElementsAre("first2", "joiner2", "first1"));
    first.Destroy();
    Frame();
    event.Raise(3);
    EXPECT_THAT(Heard(), ElementsAre("joiner3"));
}

}  // namespace
