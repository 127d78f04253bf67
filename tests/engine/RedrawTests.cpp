/*
 * Checks that a frame repaints only what changed, and that the engine may sleep when nothing did.
 * The first tests look at the painted areas and at the time until the engine is busy again. The
 * last one shuffles random scenes and compares each partly repainted screen with a full repaint of
 * the same scene, with and without picture threads. Its randomness comes from the seed alone, so
 * the seed and round in a failure message lead back to the same changes.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

class RedrawTest : public EngineTest {
protected:
    static int PaintedPixels() {
        int pixels = 0;
        // Areas are summed one by one, so pixels shared by two areas would count twice.
        for (const auto area : Engine::Current().Painted()) pixels += area.Area();
        return pixels;
    }
};

TEST_F(RedrawTest, AStillScenePaintsNothingAndMaySleep) {
    Node& card = Scene().AddChild("card").Place(Anchor::Center, {}, {400, 400});
    Image& image = card.Add<Image>(Shape{.radius = 20});
    Text& text = card.AddChild("text").DockTop(60).Add<Text>("12:00");
    Node& hidden = card.AddChild("hidden").SetActive(false);
    // Gives the new scene time to settle; its first paint would otherwise be counted below.
    Wait(0.2f);

    // Each setter gets the value that the node already has, and the hidden node changes while
    // inactive. Neither kind of change may mark anything for painting.
    card.SetPosition({}).SetScale(1).SetActive(true).Group().SetAlpha(1);
    image.SetColor(Color::White());
    text.SetText("12:00");
    hidden.SetX(50).Add<Text>("unseen");
    Frame();
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_GT(Engine::Current().SecondsUntilBusy(), 60);

    text.SetText("12:01");
    // Asked before the frame runs: the change itself must wake the engine, or a sleeping one would
    // not show it.
    EXPECT_EQ(Engine::Current().SecondsUntilBusy(), 0);
    Frame();
    EXPECT_GT(PaintedPixels(), 0);
    EXPECT_LT(PaintedPixels(), 100 * 100 / 3);
}

TEST_F(RedrawTest, AFontWarmUpTakesOnlyStillFramesAndThenLetsTheScreenSleep) {
    Text& clock = Scene().AddChild("clock").Place(Anchor::Center, {}, {400, 100}).Add<Text>("0");
    Wait(0.2f);
    const std::vector<std::string> samples{"English", "日本語", "Русский", "ไทย"};
    Engine::Current().WarmUpFonts(samples);
    for (int frame = 0; frame < 100; ++frame) {
        // A new text in each frame keeps all 100 frames from being still, so the warm-up should
        // get nowhere during the loop.
        clock.SetText(std::to_string(frame));
        Frame();
    }
    // Far fewer still frames than it has steps.
    Wait(0.1f);
    // A warm-up with steps left asks for another frame soon, in under 0.1 seconds, but not at once
    // as a changed text does.
    EXPECT_GT(Engine::Current().SecondsUntilBusy(), 0);
    EXPECT_LT(Engine::Current().SecondsUntilBusy(), 0.1);

    Wait(1);
    EXPECT_GT(Engine::Current().SecondsUntilBusy(), 60);
    EXPECT_EQ(PaintedPixels(), 0);
}

/// Builds a scene at random and changes it at random.
class Shuffler {
public:
    Shuffler(Node& root, int seed) : root(root), random(seed) {
        // The first call finds no nodes yet, so it grows from the root whichever way the chance
        // falls.
        for (int count = 0; count < 25; ++count) Grow(Chance(0.4f) ? root : AnyNode());
    }

    void ChangeSomething() {
        Node& node = AnyNode();
        // The root is not among the nodes and only comes back when none are left, so it gets a
        // child instead of being moved, hidden or destroyed.
        if (&node == &root) return Grow(root);
        // One of the 14 entries runs. Restyle and Grow stand twice to be picked twice as often,
        // which also helps to make up for the nodes that Remove takes away. The zero scale and the
        // alphas outside 0 to 1 are there as edge cases.
        const Action changes[] = {
            [&] { node.SetPosition(AnyPoint(-300, 300)); },
            [&] { node.SetSizeDelta(AnyPoint(0, 600)); },
            [&] { node.SetScale(Chance(0.1f) ? 0 : random.Range(0.5f, 1.5f)); },
            [&] { node.SetRotation(Chance(0.5f) ? 0 : random.Range(0.f, 360.f)); },
            [&] { node.SetActive(Chance(0.7f)); },
            [&] { node.Group().SetAlpha(random.Range(-0.4f, 1.6f)); },
            [&] { node.SetSiblingIndex(random.Range(0, node.Parent()->ChildCount())); },
            [&] { node.ClipChildren(); },
            [&] { Reparent(node); },
            [&] { Restyle(node); },
            [&] { Restyle(node); },
            [&] { Remove(node); },
            [&] { Grow(node); },
            [&] { Grow(root); },
        };
        changes[random.Range(0, static_cast<int>(std::size(changes)))]();
    }

private:
    bool Chance(float share) { return random.Value() < share; }
    Vec2 AnyPoint(float min, float max) { return {random.Range(min, max), random.Range(min, max)}; }
    // The range is wider than 0 to 1 so that the ends come up often: about 0.2 / 2.2 = 9% of the
    // colours are fully clear and 1 / 2.2 = 45% are opaque.
    Color AnyColor() { return {random.Value(), random.Value(), random.Value(), Clamp01(random.Range(-0.2f, 2.f))}; }
    std::string AnyText() { return Chance(0.1f) ? "" : "Fig <b>" + std::to_string(random.Range(0, 9999)) + "</b> jay"; }

    Node& AnyNode() {
        // Destroying a node takes its children along, so handles that were never removed by name
        // can be empty by now. They are dropped before one is picked.
        std::erase_if(nodes, [](const Handle<Node>& node) { return !node; });
        return nodes.empty() ? root : *nodes[random.Range(0, static_cast<int>(nodes.size()))];
    }

    void Grow(Node& parent) {
        Node& node = parent.AddChild("node").Place(Anchor::Center, AnyPoint(-400, 400), AnyPoint(50, 600));
        nodes.emplace_back(node.Prefer(200, 120));
        if (Chance(0.15f)) node.Add<ColumnLayout>();
        const Action looks[] = {
            [] {},
            [&] { node.Add<Image>(Shape{}, AnyColor()); },
            [&] { node.Add<Image>(Shape{.radius = 40, .stroke = Chance(0.5f) ? 9.f : 0}, AnyColor()); },
            [&] { node.Add<Image>(Shape{.radius = 40, .blur = 24}, AnyColor()); },
            [&] { node.Add<Image>(Shape{.gradientTo = AnyColor()}, AnyColor()); },
            [&] { node.Add<Image>(Picture{.sprite = "icons/back"}, AnyColor()); },
            [&] { node.Add<Text>(AnyText(), TextStyle{.size = 70, .wrap = Chance(0.5f)}, AnyColor()); },
            [&] {
                node.Add<MeshGraphic>(AnyColor()).SetMesh({{{.contours = {{{}, AnyPoint(9, 300), {0, 200}}}}}});
            },
        };
        looks[random.Range(0, static_cast<int>(std::size(looks)))]();
    }

    void Reparent(Node& node) {
        Node& parent = Chance(0.5f) ? root : AnyNode();
        // Moving a node beneath itself or its own descendant would close a loop in the tree, so
        // such a draw changes nothing.
        if (!parent.IsWithin(node)) node.SetParent(parent);
    }

    void Restyle(Node& node) {
        if (node.GetGraphic() && Chance(0.5f)) return node.GetGraphic()->SetColor(AnyColor());
        if (auto* text = node.Get<Text>()) text->SetText(AnyText());
        if (auto* image = node.Get<Image>()) image->SetFillAmount(random.Value());
    }

    void Remove(Node& node) {
        const auto components = node.GetAll<Component>();
        if (components.empty() || Chance(0.7f)) return node.Destroy();
        // Takes one component and leaves the node and its children, so that a vanished graphic or
        // layout is tested as well as a vanished node.
        components[random.Range(0, static_cast<int>(components.size()))]->Destroy();
    }

    Node& root;
    platform::Random random;
    std::vector<Handle<Node>> nodes;
};

/// Marks every node, so that the next frame trusts nothing that the canvas remembers.
void Invalidate(Node& node) {
    node.InvalidateDrawing();
    for (const auto& child : node.Children()) Invalidate(*child);
}

class PartialRedrawTest : public RedrawTest, public testing::WithParamInterface<int> {
protected:
    /// A frame, and then with picture threads, the frames that paint what they hand back.
    void Frames() {
        Frame();
        // The limit ends a wait that would never finish; with the sleeps it comes after ten
        // seconds at the earliest.
        for (int frames = 0; frames < 100000 && Engine::Current().GetRenderer().IsWaiting(); ++frames) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            Frame();
        }
    }
};

TEST_P(PartialRedrawTest, APartlyRedrawnFrameHasThePixelsOfAFullRedraw) {
    // Frames that never wait for the threads, so that each picture comes late.
    if (GetParam() > 0) Engine::Current().GetRenderer().SetPictureThreads(GetParam(), {});
    for (int seed = 1; seed <= 8; ++seed) {
        Scene().DestroyChildren();
        Shuffler shuffler(Scene(), seed);
        for (int round = 0; round < 100; ++round) {
            // One to five changes a round: round 7 makes 7 % 5 + 1 = 3.
            for (int change = 0; change <= round % 5; ++change) shuffler.ChangeSomething();
            Frames();
            const Bitmap partly = screen;

            // Fills the screen with a colour that remains wherever the full repaint leaves a pixel
            // out, which the comparison then finds.
            std::ranges::fill(screen.pixels, 0x123456);
            Invalidate(Scene());
            Engine::Current().GetCanvas().RepaintAll();
            Frames();
            ASSERT_TRUE(screen == partly) << "seed " << seed << ", round " << round;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(PictureThreads, PartialRedrawTest, testing::Values(0, 2), [](const auto& run) {
    return run.param == 0 ? std::string("None") : std::to_string(run.param);
});

}  // namespace
