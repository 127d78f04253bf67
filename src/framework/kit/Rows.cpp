/*
 * Composes headers and list lines from rows, columns and texts. `ListRow` is the base: it lays out
 * icon and words, and `LinkRow` and `FigureRow` append an arrow or a value to what it returns.
 */
#include "framework/kit/Rows.h"

#include "framework/kit/Boxes.h"
#include "framework/kit/Buttons.h"
#include "framework/kit/Texts.h"
#include "framework/toast/KeepInView.h"

namespace kit {

HeaderParts Header(Node& parent, std::string_view titleKey, Action back, std::string backName) {
    Node& bar = parent.AddChild("header").DockTop(TOP_BAR_HEIGHT).PreferHeight(TOP_BAR_HEIGHT);
    Text& title = Value(bar, "title", {.size = Font::DIALOG_TITLE, .bold = true});
    title.GetNode().Add<KeepInView>(KeepInView::Kind::Reading);
    // Insets of 110 + 2 * 24 = 158 on both sides keep the title centred. The arrow ends at 24 +
    // 110 = 134, which leaves a gap of 24.
    title.GetNode().Stretch(Insets::Sides(TOUCH_SIZE + 2 * GAP));
    if (!titleKey.empty()) SetKey(title, titleKey);
    // Without an action there is no arrow, but the title keeps its insets.
    if (back) {
        Node& arrow = IconButton(bar, std::move(backName), "back", std::move(back)).GetNode();
        arrow.Place(Anchor::Left, {GAP, 0}, {TOUCH_SIZE, TOUCH_SIZE});
    }
    Node& actions = Row(bar, {.gap = 12, .padding = Insets::Sides(GAP), .justify = Align::End}, "actions");
    return {&bar, &title, &actions};
}

Node& ListRow(Node& parent, std::string name, std::string_view icon, std::string_view key,
              std::string_view explanationKey) {
    // A minimum, not a fixed height, so wrapped words or an explanation can make the row taller.
    Node& row = Row(parent, {.gap = GAP, .padding = Insets::Sides(0, 12)}, std::move(name)).MinHeight(TOUCH_SIZE + 6);
    if (!icon.empty()) IconDisc(row, icon, 80);
    // The words take the width left over, which pushes whatever is added to the row next to its
    // right end.
    Node& words = Column(row, {.justify = Align::Center}, "words").Flex();
    Words(words, key, {.size = Font::BODY + 2, .align = TextAlign::Left, .wrap = true});
    if (!explanationKey.empty()) Caption(words, explanationKey, TextAlign::Left);
    return row;
}

engine::Button& LinkRow(Node& parent, std::string_view icon, std::string_view key, Action action) {
    Node& row = ListRow(parent, NameOfKey(key), icon, key);
    Icon(row, "forward", 44, Tone::SOFT_INK);
    return Tappable(row, std::move(action));
}

Text& FigureRow(Node& parent, std::string_view icon, std::string_view key) {
    // The row and its value need different names: the key "BEST_TIME" gives "best_time_row" and
    // "best_time_value".
    return Value(ListRow(parent, NameOfKey(key) + "_row", icon, key), NameOfKey(key) + "_value",
                 {.size = Font::SUBHEADING, .bold = true, .align = TextAlign::Right});
}

Text& Figure(Node& parent, std::string_view key, float size) {
    // `Flex` is what gives figures side by side in a row their equal shares.
    Node& column = Column(parent, {.justify = Align::Center}, NameOfKey(key) + "_figure").Flex();
    Words(column, key, {.size = Font::CAPTION, .tone = Tone::SOFT_INK});
    return Value(column, NameOfKey(key) + "_value", {.size = size, .bold = true});
}

Node& EmptyState(Node& parent, std::string_view key, std::string_view picture, Vec2 size) {
    Node& column = Column(parent, {.gap = GAP, .padding = Insets::All(MARGIN), .justify = Align::Center}, "empty");
    Art(column, std::string(picture), size);
    Paragraph(column, key);
    return column;
}

}  // namespace kit
