/*
 * Checks tweens, the animator that starts them by trigger, and particle effects, all in simulated
 * time. The tests act on the fixture's node, wait to a chosen moment and read its position, scale
 * or rotation. A shared action counts completions of tweens and effects alike. SecondsUntilBusy
 * serves to show that nothing keeps the engine awake needlessly.
 */
#include "engine/tween/Tween.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/ParticleEffect.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Node& node = Scene().AddChild("node");
    int completions = 0;
    const Action complete = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    Tween::Move(node, {300.1f, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(complete);
    Wait(0.25f);
    // Set during the delay, so this is the start: halfway along is 100.1 + 0.5 * 200 = 200.1. A
    // start read at creation would give about 150.
    node.SetX(100.1f);
    Wait(0.75f);
    EXPECT_NEAR(node.Position().x, 200.1f, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(node.Position().x, 300.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(TweenTest, AYoyoComesBackAndACompletionMayChainAnother) {
    Tween::Scale(node, 2, 0.5f).SetLoops(2, Tween::Loop::Yoyo).OnComplete([&] { Tween::Rotate(node, 90, 0); });
    Wait(0.5f);
    EXPECT_EQ(node.Scale().x, 2);
    // The extra frame is for the rotation that the completion starts.
    Wait(0.5f + FRAME);
    EXPECT_EQ(node.Scale().x, 1);
    EXPECT_EQ(node.Rotation(), 90);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
    Node& doomed = Scene().AddChild("doomed");
    Tween::Move(node, {100, 0}, 1).SetEase(Ease::Linear).OnComplete(complete);
    const Handle<Tween> orphan = Tween::Move(doomed, {100, 0}, 1).OnComplete(complete);
    Wait(0.5f);
    // Killing leaves the node where it is, halfway at 50, instead of taking it to the end.
    Tween::KillAll(node);
    doomed.Destroy();
    Wait(1);
    EXPECT_NEAR(node.Position().x, 50, 0.01f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(orphan);
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsWhileTimeStands) {
    Time::SetScale(0);
    Tween::Move(node, {100, 0}, 0.1f);
    Tween::Rotate(node, 90, 0.1f).Unscaled();
    Wait(1);
    EXPECT_EQ(node.Position().x, 0);
    EXPECT_EQ(node.Rotation(), 90);
    EXPECT_GT(Engine::Current().SecondsUntilBusy(), 1);
}

TEST_F(TweenTest, ATweenThatThrowsIsEnded) {
    Tween::Value(node, 0, 1, 1, [](float) { throw std::runtime_error("out of luck"); });
    Wait(0.1f);
    // Several frames have passed, so a single error shows that the tween was not stepped again
    // after throwing.
    EXPECT_EQ(log.Count("out of luck"), 1);
    EXPECT_TRUE(log.TakeError("out of luck"));
}

TEST_F(TweenTest, AnAnimatorPlaysTheTriggersThatWereNotReset) {
    Animator& animator = node.Add<Animator>();
    animator.Register("Blink", [](Node& own) { Tween::Scale(own, 3, 1).SetLoops(Tween::FOREVER); });
    animator.Register("Turn", [](Node& own) { Tween::Rotate(own, 90, 0.1f); });
    animator.Register("Default", [](Node& own) { Tween::Scale(own, 1, 0.1f); });
    animator.SetTrigger("Blink");
    Wait(0.5f);
    EXPECT_GT(node.Scale().x, 2);

    // Triggers are not played at once, so Turn can still be taken back. Default replaces the
    // endless Blink, and the unknown Wave is logged without stopping it.
    animator.SetTrigger("Default");
    animator.SetTrigger("Turn");
    animator.ResetTrigger("Turn");
    animator.SetTrigger("Wave");
    Wait(0.5f);
    EXPECT_EQ(node.Scale().x, 1);
    EXPECT_EQ(node.Rotation(), 0);
    EXPECT_TRUE(log.TakeError("Wave"));
}

TEST_F(TweenTest, ParticlesReportTheirEndOnceAndLeaveTheGamesDrawsAlone) {
    auto& effect = node.Add<ParticleEffect>({.duration = 0.5f, .lifetime = 0.5f, .maxParticles = 30});
    effect.onFinished.Subscribe(node, complete);
    for (int round = 1; round <= 2; ++round) {
        effect.SetRate(5000);
        effect.Play();
        Wait(0.4f);
        EXPECT_EQ(effect.ParticleCount(), 30);
        EXPECT_EQ(completions, round - 1);
        // Emission ends at 0.5 seconds and the last particles live 0.5 longer, so the end falls
        // within this wait.
        Wait(1);
        EXPECT_EQ(completions, round);
    }
    // The second round reuses the nodes of the first; otherwise there would be more than 30.
    EXPECT_EQ(node.ChildCount(), 30);
    EXPECT_GT(Engine::Current().SecondsUntilBusy(), 1);
    // The machine's generator still gives the first number of seed 1, so the particles drew none
    // from it.
    EXPECT_EQ(Machine().random.Value(), platform::Random(1).Value());
}

TEST_F(TweenTest, AStoppedStreamFinishesButAHiddenOneJustEnds) {
    auto& effect = node.Add<ParticleEffect>({.rate = 20, .loop = true, .playOnEnable = true});
    effect.onFinished.Subscribe(node, complete);
    Wait(3);
    node.SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.ParticleCount(), 0);

    node.SetActive(true);
    Wait(0.5f);
    effect.Stop();
    Frame();
    // Covers two cases: hiding reported no end, and after Stop the living particles must run out
    // first.
    EXPECT_EQ(completions, 0);
    Wait(1.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
