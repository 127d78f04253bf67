#include <algorithm>
#include <array>

#include "framework/kit/Kit.h"
#include "play/GameManager.h"
#include "play/game/GroupKinds.h"
#include "play/game/layout/GamePopupLayouts.h"
#include "play/game/popups/SelectDifficultyPopup.h"

namespace Pellorin::Sudoku {

namespace {

namespace Tone = kit::Tone;

constexpr float CHOICE_HEIGHT = 132;
constexpr float CHOICE_GAP = 16;
constexpr float EMBLEM_SIZE = 88;

/// The groups whose emblem is a row of rising bars, from one lit bar to all of them.
constexpr std::array<std::string_view, 4> GRADES{PuzzleGroupData::GROUP_TYPE_EASY, PuzzleGroupData::GROUP_TYPE_MEDIUM,
                                                 PuzzleGroupData::GROUP_TYPE_HARD, PuzzleGroupData::GROUP_TYPE_EXPERT};

void BuildBars(Node& emblem, int litBars) {
    Node& row =
        kit::Row(emblem, {.gap = 6, .padding = Insets::Sides(0, 20), .justify = Align::Center, .align = Align::End});
    for (int bar = 0; bar < std::ssize(GRADES); ++bar) {
        Image& shape = kit::Panel(row, "bar", bar < litBars ? Tone::ACCENT_INK : Tone::TRACK, {.radius = ROUND});
        shape.GetNode().Prefer(10, 18 + 10.f * static_cast<float>(bar));
    }
}

void BuildSquares(Node& emblem, int squaresPerSide) {
    constexpr float SIDE = 52;
    constexpr float SQUARE_GAP = 4;
    const float step = (SIDE + SQUARE_GAP) / static_cast<float>(squaresPerSide);
    const float first = (step - SQUARE_GAP - SIDE) / 2;
    for (int row = 0; row < squaresPerSide; ++row) {
        for (int col = 0; col < squaresPerSide; ++col) {
            const Vec2 place{first + step * static_cast<float>(col), first + step * static_cast<float>(row)};
            Node& square = kit::Panel(emblem, "square", Tone::ACCENT_INK, {.radius = step / 5}).GetNode();
            square.Place(Anchor::Center, place, {step - SQUARE_GAP, step - SQUARE_GAP});
        }
    }
}

void BuildEmblem(Node& parent, const std::string& groupId) {
    Node& emblem = kit::Panel(parent, "emblem", Tone::CARD, {.radius = 24}).GetNode().Prefer(EMBLEM_SIZE, EMBLEM_SIZE);
    if (const auto grade = std::ranges::find(GRADES, groupId); grade != GRADES.end()) {
        return BuildBars(emblem, static_cast<int>(grade - GRADES.begin()) + 1);
    }
    BuildSquares(emblem, groupId == PuzzleGroupData::GROUP_TYPE_4X4 ? 2 : IsSmallBoardGroup(groupId) ? 3 : 4);
}

Node& BuildChoice(Node& parent, GameManager& game, const PuzzleGroupData& group) {
    Node& choice = kit::Row(parent, {.gap = kit::GAP, .padding = Insets::Sides(22)}, "difficulty_" + group.groupId);
    kit::Layer(choice.PreferHeight(CHOICE_HEIGHT), "face", Tone::INSET, {.radius = 36});
    BuildEmblem(choice, group.groupId);

    Node& words = kit::Column(choice, {.justify = Align::Center}, "words").Flex();
    kit::Words(words, Utilities::ToUpper(group.displayName),
               {.size = kit::Font::SUBHEADING, .bold = true, .align = TextAlign::Left});
    kit::Words(words, "DIFFICULTY_" + Utilities::ToUpper(group.groupId) + "_TIPS",
               {.size = kit::Font::CAPTION, .tone = Tone::SOFT_INK, .align = TextAlign::Left});
    kit::Tappable(choice, Guard(game, [&game, groupId = group.groupId] { game.PlayNewGame(groupId); }));
    return choice;
}

/// The small boards share the first line; every other group has one of its own.
void BuildChoices(Node& parent, GameManager& game) {
    Node& list = kit::Column(parent, {.gap = CHOICE_GAP}, "choices");
    Node& smallBoards = kit::Row(list, {.gap = CHOICE_GAP}, "small_boards");
    for (const PuzzleGroupData& group : game.PuzzleGroupDatas()) {
        if (IsSmallBoardGroup(group.groupId)) {
            BuildChoice(smallBoards, game, group).Flex();
        } else {
            kit::Icon(BuildChoice(list, game, group), "forward", 44, Tone::SOFT_INK);
        }
    }
    smallBoards.SetActive(smallBoards.ChildCount() > 0);
}

}  // namespace

void BuildDifficultyPopup(kit::Stage& stage, GameManager& game) {
    using Sheet = SelectDifficultyPopup;
    kit::Dialog dialog(stage, Sheet::ID, {.title = "SELECT_DIFFICULTY_TIPS", .style = kit::DialogStyle::Sheet});

    // When it is shown, the container's lower edge lies on the screen's.
    Node& container = dialog.root.AddChild("container").DockBottom(2 * Sheet::SHOWN_Y);
    container.SetPivot(Anchor::Center).SetY(Sheet::HIDDEN_Y).Group().SetAlpha(0);
    dialog.frame.SetParent(container);

    BuildChoices(dialog.body, game);
    auto& restart = kit::Button(dialog.body, "", kit::Call(dialog.root, &Sheet::GameRestart),
                                {.style = kit::ButtonStyle::Secondary, .icon = "restart", .name = "restart"});
    dialog.Add<Sheet>(
        {.restartButton = &restart.GetNode(), .restartBtnTxt = restart.Caption(), .uiContainer = &container});
}

}  // namespace Pellorin::Sudoku
