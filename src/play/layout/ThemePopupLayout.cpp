/*
 * Builds the theme picker: a grid with one choice for each theme in the catalog, and a button to
 * close it. A choice is a preview in that theme's own colours, a caption, and a ring with a tick
 * that follows its toggle. The toggles share a group and are handed to `ThemeSelectPopup` in
 * catalog order, so a toggle's position is also the index of its theme.
 */
#include "engine/Engine.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "framework/Utilities.h"
#include "framework/kit/Kit.h"
#include "framework/theme/ThemeCatalog.h"
#include "framework/toast/KeepInView.h"
#include "play/layout/InGameLayouts.h"
#include "play/popups/ThemeSelectPopup.h"

using Pellorin::Sudoku::ThemeCatalog;

namespace {

constexpr Vec2 SWATCH_SIZE{260, 220};
constexpr float SWATCH_RADIUS = 36;

/// A corner of a board in one theme's own colours, whichever theme is active.
void BuildPreview(Node& swatch, int theme) {
    const auto paint = [theme](Graphic& graphic, std::string_view tone) -> Node& {
        // Looks the tone up in the given theme instead of the active one. The result is
        // dereferenced at once, so each tone used here must exist in every theme.
        graphic.SetColor(*RunWide<ThemeCatalog>().FindColor(tone, theme));
        return graphic.GetNode();
    };
    paint(kit::Panel(swatch, "ground", kit::Tone::NONE, {.radius = SWATCH_RADIUS}), "margin");

    struct Cell {
        std::string_view digit, face, ink;
    };
    // Four cells for a 2x2 corner: plain, tinted and empty, tinted with accent ink, and selected.
    constexpr Cell CELLS[]{{"5", kit::Tone::CARD, kit::Tone::INK},
                           {"", kit::Tone::ACCENT_WASH, kit::Tone::INK},
                           {"2", kit::Tone::ACCENT_WASH, kit::Tone::ACCENT_INK},
                           {"8", kit::Tone::ACCENT, kit::Tone::ON_ACCENT}};
    // Two cells and a gap make 168, which fits the swatch width of 260; with 26 above, the height
    // is 194 of 220.
    Node& grid = kit::Grid(swatch, {.count = 2, .cellSize = {80, 80}, .gap = {8, 8}, .padding = {.top = 26}});
    for (const Cell& cell : CELLS) {
        // Built with no tone, as the colour comes from `paint` and must not follow the active
        // theme.
        Node& face = paint(kit::Panel(grid, "cell", kit::Tone::NONE, {.radius = 16}), cell.face);
        Text& digit = kit::Value(face, "sample_digit", {.size = 48, .bold = true, .tone = kit::Tone::NONE});
        digit.SetText(cell.digit);
        paint(digit, cell.ink);
    }
}

Toggle& BuildChoice(Node& grid, int theme, const std::string& name) {
    Node& choice = kit::Column(grid, {.gap = 20}, "theme_" + name);
    Node& swatch = kit::FixSize(choice.AddChild("swatch"), SWATCH_SIZE);
    BuildPreview(swatch, theme);

    // The ring lies 12 outside the swatch, so its radius is larger by 12 as well, 48 against 36,
    // and the curves stay parallel.
    Node& mark = kit::Panel(swatch, "chosen", kit::Tone::ACCENT, {.radius = SWATCH_RADIUS + 12, .stroke = 6}).GetNode();
    mark.Stretch(Insets::All(-12)).SetActive(false);
    // `IconDisc` returns the icon, so its parent is the disc that has to be moved.
    Node& tick = *kit::IconDisc(mark, "check", 60, kit::Tone::ON_ACCENT, kit::Tone::ACCENT).GetNode().Parent();
    tick.Place(Anchor::TopRight, {12, 12}, tick.Size());

    auto& toggle = choice.Add<Toggle>();
    choice.Add<KeepInView>();
    toggle.SetCaption(kit::Words(choice, "THEME_" + Pellorin::Utilities::ToUpper(name)));
    // Both captured names are references to objects in the scene, not to locals, so the handler
    // stays valid after this function returns.
    toggle.onStateChanged.Subscribe(mark, [&] { mark.SetActive(toggle.IsOn()); });
    kit::AddTapFeedback(toggle);
    return toggle;
}

}  // namespace

void BuildThemePopup(kit::Stage& stage) {
    kit::Dialog dialog(stage, "theme_popup", {.title = "SELECT_THEME", .style = kit::DialogStyle::Sheet});
    // The cell height of 296 holds the swatch of 220 and the gap of 20, and leaves 56 for the
    // caption.
    Node& grid = kit::Grid(dialog.body, {.count = 3, .cellSize = {0, 296}, .gap = {24, 36}, .padding = {.top = 24}});
    auto& group = grid.Add<ToggleGroup>();

    ThemeSelectPopup::View view;
    for (int index = 0; const auto& theme : RunWide<ThemeCatalog>().Themes()) {
        // `index` serves as the theme number for the preview, so it must advance once for each
        // theme, without skipping any.
        view.toggles.push_back(&BuildChoice(grid, index++, theme.name));
        view.toggles.back()->SetGroup(group);
    }
    kit::Button(dialog.body, "THEME_DONE", kit::ClosePopup(dialog.root, false));
    dialog.Add<ThemeSelectPopup>(std::move(view));
}
