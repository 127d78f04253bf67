/*
 * Drives the recyclable and the expandable list through a scroll view and compares the numbers
 * held by their rows with those that should be in sight. The window is 1000 high and a plain row
 * 200, so five rows fit when the offset is a multiple of 200. A row takes its number in Setup and
 * falls back to -1 in Removed, and Shown reads the numbers back in child order.
 */
#include <numeric>

#include "engine/ui/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/lists/ExpandableListHandler.h"
#include "framework/lists/RecyclableListHandler.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin;

template <class Base>
struct NumberRow final : Base {
    void Setup(const int& number) override { shown = number; }
    void Removed() override { shown = -1; }

    int shown = -1;
};

using PlainRow = NumberRow<RecyclableListItem<int>>;
using GrowingRow = NumberRow<ExpandableListItem<int>>;

template <class Row>
Row& BuildRow(Node& parent) {
    Node& node = parent.AddChild("row").DockTop(200);
    node.Add<Button>();
    return node.Add<Row>();
}

std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// A window of five rows.
class ListHandlerTest : public EngineTest {
protected:
    template <class Row>
    std::vector<int> Shown() {
        std::vector<int> numbers;
        for (const auto& placeholder : content.Children()) {
            if (const Row* row = placeholder->GetInChildren<Row>(false)) numbers.push_back(row->shown);
        }
        return numbers;
    }

    Node& window = Scene().AddChild("window").DockBottom(1000);
    Node& content = window.AddChild("content").DockTop(0);
    ScrollView& scroll = window.Add<ScrollView>({.content = &content});
};

TEST_F(ListHandlerTest, OnlyTheRowsInSightOfTenThousandHoldAnItem) {
    RecyclableListHandler<int> list(Numbers(0, 10000), BuildRow<PlainRow>, content, scroll);
    int created = 0;
    list.OnListItemCreated = [&](auto&) { ++created; };
    list.Setup();
    EXPECT_EQ(Shown<PlainRow>(), Numbers(0, 5));

    // Half of row 7000 is scrolled off, which lets in half of row 7005: six rows. The offset of
    // 1e9 is then held at 10000 * 200 - 1000 = 1999000, where row 9995 comes first.
    scroll.SetOffset(7000 * 200 + 100);
    EXPECT_EQ(Shown<PlainRow>(), Numbers(7000, 6));
    scroll.SetOffset(1e9);
    EXPECT_EQ(Shown<PlainRow>(), Numbers(9995, 5));
    EXPECT_EQ(created, 6);

    scroll.ScrollToTop();
    window.DockBottom(1600);
    Frame();
    EXPECT_EQ(Shown<PlainRow>(), Numbers(0, 8));
}

TEST_F(ListHandlerTest, ATapReportsTheRowsDataAndMayReplaceTheList) {
    RecyclableListHandler<int> list(Numbers(100, 50), BuildRow<PlainRow>, content, scroll);
    list.OnListItemClicked = [&](const int& number) { list.UpdateDataObjects(Numbers(number, 2)); };
    list.Setup();
    scroll.SetOffset(2000);
    Frame();
    // 2000 / 200 = 10 rows lie above the view, so the second row in sight holds 100 + 11 = 111.
    Tap({500, 700});
    EXPECT_EQ(Shown<PlainRow>(), Numbers(111, 2));
    EXPECT_EQ(scroll.MaxOffset(), 0);

    list.DataObject(1) = 7;
    list.Refresh();
    EXPECT_EQ(Shown<PlainRow>(), (std::vector{111, 7}));
    list.UpdateDataObjects({});
    EXPECT_TRUE(Shown<PlainRow>().empty());
    list.UpdateDataObjects(Numbers(0, 80));
    EXPECT_EQ(scroll.MaxOffset(), 15000);
}

TEST_F(ListHandlerTest, OneRowAtATimeExpandsInTheMiddleOfTheView) {
    ExpandableListHandler<int> list(Numbers(0, 50), BuildRow<GrowingRow>, content, scroll, 0.3f);
    list.Setup();
    list.ExpandListItem(4, 400);
    // Refused, as row 4 is still growing. Row 4 then spans 800 to 1400, and centring it puts the
    // view at 600 to 1600, over rows 3, 4 and 5.
    list.ExpandListItem(1, 400);
    Wait(0.5f);
    EXPECT_EQ(list.ExpandedItemIndex(), 4);
    EXPECT_EQ(Shown<GrowingRow>(), Numbers(3, 3));

    list.ExpandListItem(5, 400);
    Wait(0.5f);
    EXPECT_EQ(Shown<GrowingRow>(), Numbers(4, 3));
    EXPECT_EQ(content.Size().y, 10400);

    // The offset stays at 800, so rows 4 to 8 are in sight once row 5 is 200 high again.
    list.CollapseListItem(5);
    Wait(0.5f);
    EXPECT_EQ(Shown<GrowingRow>(), Numbers(4, 5));

    list.ExpandListItem(6, 400);
    Wait(0.1f);
    list.Reset();
    Wait(0.5f);
    EXPECT_EQ(Shown<GrowingRow>(), Numbers(0, 5));
    EXPECT_EQ(content.Size().y, 10000);
    EXPECT_FALSE(list.IsExpandingOrCollapsing());
}

}  // namespace
