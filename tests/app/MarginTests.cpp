#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

/// A window wider than a phone, with margins beside the canvas.
class MarginTest : public AppTest {
protected:
    MarginTest() { options.size = {480, 400}; }

    /// The sum of the channels of a pixel at the left edge, in the margin.
    static int MarginBrightness() {
        const platform::PixelView screen = Engine::Current().GetCanvas().Surface();
        const std::uint32_t pixel = screen.pixels[screen.stride * (screen.height / 2) + 2];
        return static_cast<int>((pixel & 0xff) + ((pixel >> 8) & 0xff) + ((pixel >> 16) & 0xff));
    }
};

TEST_F(MarginTest, APopupShadesTheMarginsAsItShadesTheCanvas) {
    Launch();
    ASSERT_EQ(TopPopup(), "newbeePopup");
    const int shaded = MarginBrightness();
    Playing::ClearPopups(*this);
    Wait(1);
    EXPECT_LT(shaded, MarginBrightness() - 60);
}

}  // namespace
