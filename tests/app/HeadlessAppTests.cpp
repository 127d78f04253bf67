/*
 * Checks the headless host and its test driver: which elements are listed, what text a control is
 * given, which taps get through, and what captures and quitting do. The fixture starts the app and
 * loads a scene with nothing in it, and each test then builds its own nodes there and looks them
 * up or taps them by name. Buttons made by the fixture write their names into one shared list,
 * which shows both which taps arrived and in what order. The last two tests count quit calls
 * instead.
 */
#include <gmock/gmock.h>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Errors.h"
#include "support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real host on an empty scene, at a quarter of a pixel to the canvas unit.
class HeadlessAppTest : public AppTest {
protected:
    HeadlessAppTest() {
        Start();
        Engine::Current().RegisterScene("Empty", [](Node&) {});
        Engine::Current().LoadScene("Empty");
        Frame();
    }

    void Frame() { Wait(HeadlessApp::FRAME_SECONDS); }
    static Node& Scene() { return Engine::Current().SceneRoot(); }

    // Rows are 400 by 200 units, thus 100 by 50 pixels, stacked downwards from the parent's top
    // left corner: row 2 starts 400 units, or 100 pixels, down.
    static Node& AddRow(Node& parent, const std::string& name, int row) {
        return parent.AddChild(name).Place(Anchor::TopLeft, {0, -200.f * row}, {400, 200});
    }

    Node& AddButton(Node& parent, const std::string& name, int row) {
        Node& node = AddRow(parent, name, row);
        // The handler copies the name, since the parameter is a reference that may end with this
        // call.
        node.Add<Button>().onClick.Subscribe(node, [this, name] { clicked.push_back(name); });
        return node;
    }

    std::vector<std::string> clicked;
};

TEST_F(HeadlessAppTest, OnlyWhatCanBeSeenIsListedAndOnlyItsVisiblePart) {
    AddRow(Scene(), "plain", 0).Add<Text>("<b>Bold</b> move");
    AddRow(Scene(), "empty", 1).Add<Text>("");
    AddRow(Scene(), "clear", 1).Add<Text>("clear").SetAlpha(0);
    AddButton(Scene(), "inactive", 1).SetActive(false);
    AddButton(Scene(), "faded", 1).Group().SetAlpha(0);
    AddButton(Scene(), "off_screen", 10);
    Node& window = AddRow(Scene(), "window", 2).ClipChildren();
    // The window spans pixels 100 to 150. The button starts 120 units, or 30 pixels, below its
    // top, at 130, so 20 of its 50 pixels are left. The next button starts right at the window's
    // lower edge and is cut off whole.
    AddButton(window, "half", 0).SetY(-120);
    AddButton(window, "clipped", 1);
    Frame();

    const std::vector<Element> elements = Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].text, "Bold move");
    EXPECT_FALSE(elements[0].tappable || elements[0].overflows || elements[0].missingGlyphs);
    EXPECT_EQ(elements[1].rect, (platform::PixelRect{0, 130, 100, 20}));
    EXPECT_TRUE(elements[1].tappable);
}

TEST_F(HeadlessAppTest, AControlSpeaksWithItsCaptionOrElseItsFirstVisibleText) {
    Node& cell = AddButton(Scene(), "cell", 0);
    Text& digit = cell.AddChild("digit").Add<Text>("");
    // With no caption set, the empty digit is passed over and the note speaks for the cell.
    cell.AddChild("note").Add<Text>(std::string(99, '7'));
    EXPECT_EQ(TextOf("cell"), std::string(99, '7'));
    EXPECT_TRUE(ElementNamed("cell").overflows);

    // From here on the caption alone counts: while it is empty or inactive, the cell has no text,
    // and the note does not step in.
    cell.Get<Button>()->SetCaption(digit);
    EXPECT_EQ(TextOf("cell"), "");
    digit.SetText("5");
    EXPECT_EQ(TextOf("cell"), "5");
    digit.SetActive(false);
    EXPECT_EQ(TextOf("cell"), "");
}

TEST_F(HeadlessAppTest, WhatIsCoveredOrDisabledCannotBeTapped) {
    AddButton(Scene(), "open", 0).AddChild("label").Add<Text>("Open");
    AddButton(Scene(), "disabled", 1).Get<Button>()->SetInteractable(false);
    AddButton(Scene(), "covered", 2);
    // It comes after the button and fills the same row, so it lies on top and takes the touch.
    AddRow(Scene(), "cover", 2).BlockTouches();
    Frame();

    Tap("label");
    for (const std::string name : {"disabled", "covered", "absent"}) {
        EXPECT_THAT([&] { Tap(name); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Tappable now: open")));
    }
    EXPECT_THAT(clicked, ElementsAre("open"));
}

TEST_F(HeadlessAppTest, ATapByNameScrollsEitherWay) {
    constexpr int ROWS = 40;
    Node& list = Scene().AddChild("list").Stretch(Insets::Sides(0, 400));
    Node& content = list.AddChild("content").DockTop(200 * ROWS);
    list.Add<ScrollView>({.content = &content});
    for (int row = 0; row < ROWS; ++row) AddButton(content, "row_" + std::to_string(row), row);
    Frame();

    // The content is 8000 units, or 2000 pixels, long. Reaching row 39 scrolls down and leaves row
    // 3 above the view, so the second tap has to scroll back.
    Tap("row_39");
    Tap("row_3");
    EXPECT_THAT(clicked, ElementsAre("row_39", "row_3"));
}

TEST_F(HeadlessAppTest, AScreenCaptureSeesFramesWhosePaintingWasPutOff) {
    const auto capture = [] { return Bitmap::CopyOf(Engine::Current().Surface(), {0, 0, 100, 50}); };
    Text& text = AddRow(Scene(), "text", 0).Add<Text>("Before", TextStyle{}, Color{1, 0, 0, 1});
    Frame();
    const Bitmap before = capture();
    Bitmap meanwhile;
    text.SetText("After");
    // Taken in the middle of the wait, this capture must already show the new text, and so equal
    // the one made after the wait.
    text.Invoke(0.5f, [&] { meanwhile = capture(); });
    Wait(1);
    EXPECT_TRUE(meanwhile != before);
    EXPECT_TRUE(meanwhile == capture());
}

// Counts its quit calls in a local of the test, which must outlive the last of them.
struct Saver : Component {
    explicit Saver(int& saves) : saves(saves) {}
    void OnQuit() override { ++saves; }
    int& saves;
};

TEST_F(HeadlessAppTest, AGameThatQuitsByItselfSavesOnce) {
    int saves = 0;
    Scene().Add<Saver>(saves).Invoke(0.5f, [] { Engine::Current().Quit(); });
    Wait(1);
    EXPECT_FALSE(IsRunning());
    // The game has already ended here, so this must not reach OnQuit a second time.
    Quit();
    EXPECT_EQ(saves, 1);
}

TEST_F(HeadlessAppTest, AGameThatAFatalErrorEndsIsSaved) {
    int saves = 0;
    Scene().Add<Saver>(saves).Invoke(0.5f, [] { throw platform::FatalError("a picture is missing"); });
    // The error passes out of Wait to the test. After the Quit that follows, OnQuit must have run
    // exactly once.
    EXPECT_THROW(Wait(1), platform::FatalError);
    Quit();
    EXPECT_EQ(saves, 1);
}

}  // namespace
