/*
 * Builds the play screen and connects its parts. A column holds the info row, the board, the tools
 * with the number pad, and a foot for the auto-complete button, with springs between them. The
 * smaller builders return structs of pointers, which `BuildGameScreen` hands on to the components
 * and to the `GameManager::View` it returns. The order is fixed by what needs what: the controls
 * are bound to the board's node first, and `PuzzleBoard` is added to that node afterwards, because
 * it needs the controls.
 */
#include "play/board/layout/GameScreenLayout.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/widgets/SizeWatcher.h"
#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "play/board/BoardGrid.h"
#include "play/board/BoardKeys.h"
#include "play/board/BoardOpening.h"
#include "play/board/GameScreen.h"
#include "play/board/NotesSwitch.h"
#include "play/board/NumberButton.h"
#include "play/board/NumberPad.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/layout/BoardLayout.h"
#include "play/killer/KillerSudokuManager.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/layout/CurrencyLayout.h"

namespace Pellorin::Sudoku {

namespace {

namespace Tone = kit::Tone;
namespace Font = kit::Font;

constexpr float WIDTH = Canvas::REFERENCE_SIZE.x;
/// Together these clear the top bar. A play area that is shrunk gives up the first.
constexpr float AREA_TOP_OFFSET = 70;
constexpr float AREA_TOP_PADDING = kit::TOP_BAR_HEIGHT - AREA_TOP_OFFSET;
constexpr float INFO_HEIGHT = 116;
constexpr float TOOLS_HEIGHT = 170;
constexpr float PAD_HEIGHT = 250;
constexpr float PAD_SHARE_OF_EXTRA_HEIGHT = 0.25f;
// Reached when the screen is 440 units higher than the reference, as 440 * 0.25 = 110.
constexpr float MOST_PAD_GROWTH = 110;
/// The strip along the lower edge into which the auto-complete button slides.
constexpr float FOOT_HEIGHT = 116;
constexpr float KEY_RADIUS = 26;
constexpr Vec2 TOOL_BADGE_OFFSET{26, 2};

// Pointers into the node tree, which owns what they point to. `mistakes`, `score` and `time` are
// the value texts alone; `FigureOf` leads from them to the node around.
struct InfoRow {
    Node* node;
    Text* difficultyDesc;
    Text* difficulty;
    Text* mistakes;
    Text* score;
    Text* time;
    Node* pauseIcon;
    Node* playIcon;
};

// The parts of one tool that other code needs: the whole column, the picture and the tap target.
struct Tool {
    Node* node;
    /// Carries the badge.
    Node* icon;
    Button* button;
};

struct Controls {
    Node* node;
    NumberPad* pad;
    NotesSwitch* notesSwitch;
    Node* autoNotes;
    Node* hintTip;
    Button* undo;
    Button* erase;
    Button* notes;
};

// Works only while `kit::Figure` keeps the value directly under the figure's node. With a wrapper
// between them, this would return the wrapper.
Node& FigureOf(const Text& value) {
    return *value.GetNode().Parent();
}

InfoRow BuildInfoRow(Node& parent) {
    Node& row = kit::Row(parent, {.padding = {.left = 28, .right = 16}}, "game_info").PreferHeight(INFO_HEIGHT);
    Node& figures = kit::Row(row, {.gap = 12, .padding = {.right = 8}}, "figures").Flex();
    figures.Add<KeepInView>(KeepInView::Kind::Reading);
    Node& title = kit::Column(figures, {.justify = Align::Center}, "title_figure").Flex(1.35f);
    InfoRow info{};
    info.node = &row;
    info.difficultyDesc = &kit::Value(title, "difficulty_caption", {.size = Font::CAPTION, .tone = Tone::SOFT_INK});
    info.difficulty = &kit::Value(title, "game_title", {.size = Font::SUBHEADING, .bold = true});
    info.mistakes = &kit::Figure(figures, "MISTAKE", Font::SUBHEADING);
    info.score = &kit::Figure(figures, "SCORE", Font::SUBHEADING);
    info.time = &kit::Figure(figures, "TIME", Font::SUBHEADING);

    kit::IconButton(row, "game_settings", "eye", kit::OpenPopup("game_settings_popup"), kit::IconButtonStyle::Wash);
    Node& pause = kit::FixSize(row.AddChild("pause"), {kit::TOUCH_SIZE, kit::TOUCH_SIZE});
    // `IconDisc` gives back the icon inside the disc. The parent is taken so that disc and icon
    // are switched together.
    info.pauseIcon = kit::IconDisc(pause, "pause", 88).GetNode().Parent();
    info.playIcon = &kit::IconDisc(pause, "play", 88).GetNode().Parent()->SetActive(false);
    // One tap target serves both icons and passes true. The overlay on the board calls the same
    // method with false.
    kit::Tappable(pause, kit::Call(&GameManager::PressPauseGame, true));
    return info;
}

Node& BuildPlayOverlay(Node& board) {
    Node& overlay = board.AddChild("resume_overlay").SetActive(false);
    kit::IconDisc(overlay, "play", 240, Tone::ON_ACCENT, Tone::ACCENT);
    // The button sits on the overlay itself, so a tap beside the disc counts too.
    overlay.Add<Button>().onClick.Subscribe(overlay, kit::Call(&GameManager::PressPauseGame, false));
    return overlay;
}

/// A tool clicks only when the board plays no sound of its own for it.
Tool BuildTool(Node& row, std::string name, std::string_view icon, std::string_view key, Action action,
               bool clicks = false) {
    Node& node =
        kit::Column(row, {.gap = 10, .padding = {.bottom = 10}, .justify = Align::End}, std::move(name)).Flex();
    Node& picture = kit::Icon(node, icon, 76).GetNode();
    Text& caption = kit::Words(node, key, {.size = Font::CAPTION + 2, .tone = Tone::SOFT_INK});
    Button& button = kit::Tappable(node, std::move(action), {.clicks = clicks});
    button.SetCaption(caption);
    return {&node, &picture, &button};
}

// The badge helper returns only the text, so the pill is found as its parent and the background
// image by searching from there. The offset comes to {40, 2}, 14 further right than the currency
// badges.
NotesSwitch& BuildNotesSwitch(Node& icon) {
    Text& word = kit::Badge(icon, "notes_state", TOOL_BADGE_OFFSET + Vec2{14, 0});
    Node& pill = *word.GetNode().Parent();
    return pill.Add<NotesSwitch>({.noteOnOffText = &word, .noteOnOffBkgImage = pill.GetInChildren<Image>()});
}

/// A bubble that points down at the hint button. A tap puts it away.
Node& BuildHintTip(Node& controls) {
    // A child of the controls column that the column does not arrange, so the bubble can float
    // over the screen without pushing the tools down.
    Node& tip = kit::Row(controls, {.gap = kit::GAP, .padding = Insets::All(32)}, "hint_tip").IgnoreLayout();
    // The height of 0 is replaced by `FitHeight`, which follows the wrapped text. With the pivot
    // at the bottom right, a longer text makes the bubble grow upwards and its lower edge stays 24
    // above the controls.
    tip.Place(Anchor::TopRight, {-40, 24}, {760, 0}).SetPivot(Anchor::BottomRight).FitHeight();
    Node& pointer = kit::Layer(tip, "pointer", Tone::ACCENT, {.radius = 6}).GetNode();
    // A square turned by 45 degrees, of which the lower corner shows as the arrow. Half the
    // diagonal of 40 is about 28 and the centre lies 4 above the bubble's edge, so the tip reaches
    // about 24 below it, to the top of the controls.
    pointer.Place(Anchor::BottomRight, {-84, 4}, {40, 40}).SetPivot(Anchor::Center).SetRotation(45);
    kit::Layer(tip, "face", Tone::ACCENT, {.radius = 32});
    kit::Icon(tip, "hint", 64, Tone::ON_ACCENT);
    kit::Words(tip, "HINT_USE_TIPS", {.tone = Tone::ON_ACCENT, .align = TextAlign::Left, .wrap = true})
        .GetNode()
        .Flex();
    kit::Tappable(tip, [&tip] { tip.SetActive(false); });
    return tip.SetActive(false);
}

// Makes one key for the number pad, which receives this function as its template. A key has two
// faces, each with its own digit, and `NumberButton` gets both texts and the pressed face.
Node& BuildKey(Node& pad) {
    Node& key = kit::Card(pad, "key", KEY_RADIUS);
    Text& digit = kit::Value(key, "key_text", {.tone = Tone::ACCENT_INK});
    Node& pressed = kit::Panel(key, "pressed", Tone::ACCENT, {.radius = KEY_RADIUS}).GetNode();
    Text& pressedDigit = kit::Value(pressed, "pressed_text", {.tone = Tone::ON_ACCENT});
    key.Add<Button>().SetCaption(digit);
    key.Add<KeepInView>();
    key.Add<NumberButton>({.numberText = &digit, .clickImg = &pressed, .clickShowTxt = &pressedDigit});
    return key;
}

// `board` has no `PuzzleBoard` yet when this runs. The tools are therefore bound to the node, and
// the component has to be there by the time one of them is tapped.
Controls BuildControls(Node& parent, Node& board) {
    Node& column = kit::Column(parent, {.gap = 8, .padding = Insets::Sides(16)}, "controls");
    Node& tools = kit::Row(column, {}, "tools").PreferHeight(TOOLS_HEIGHT);
    const Tool undo = BuildTool(tools, "undo", "undo", "UNDO", kit::Call(board, &PuzzleBoard::Undo));
    const Tool erase = BuildTool(tools, "erase", "erase", "ERASE", kit::Call(board, &PuzzleBoard::Erase));
    // The declared type selects the `ToggleNotes` that takes no arguments.
    void (PuzzleBoard::*flipNotes)() = &PuzzleBoard::ToggleNotes;
    const Tool notes = BuildTool(tools, "notes", "notes", "NOTES", kit::Call(board, flipNotes), true);
    const Tool autoNotes =
        BuildTool(tools, "auto_notes", "auto_notes", "AUTO_NOTES_TOOL", kit::Call(board, &PuzzleBoard::AutoShowNotes));
    const Tool hint = BuildTool(tools, "hint", "hint", "HINTS", kit::Call(board, &PuzzleBoard::Hint));
    // Badges hang on the picture, not on the whole tool, so their offset does not depend on the
    // tool's width.
    BuildCurrencyBadge(*autoNotes.icon, CurrencyManager::AUTO_NOTES, TOOL_BADGE_OFFSET);
    BuildCurrencyBadge(*hint.icon, CurrencyManager::HINTS, TOOL_BADGE_OFFSET);

    auto& pad =
        column.AddChild("number_pad").PreferHeight(PAD_HEIGHT).Add<NumberPad>({.numberButtonTemplate = BuildKey});
    // Filled by position, so the order must match the fields of `Controls`. Braces are evaluated
    // from left to right, and the tip thus joins the column after the tools and the pad and is
    // drawn above them.
    return {
        &column,      &pad,        &BuildNotesSwitch(*notes.icon), autoNotes.node, &BuildHintTip(column), undo.button,
        erase.button, notes.button};
}

void GrowWithScreen(Node& pad, Node& screen) {
    screen.Add<SizeWatcher>().onResized.Subscribe(pad, [&pad, &screen] {
        const float extra = screen.Size().y - Canvas::REFERENCE_SIZE.y;
        // A screen 200 higher than the reference gives 250 + 50 = 300, and one 1000 higher stops
        // at 360. On a lower screen `extra` is negative and the clamp keeps the height at 250.
        pad.PreferHeight(PAD_HEIGHT + std::clamp(extra * PAD_SHARE_OF_EXTRA_HEIGHT, 0.f, MOST_PAD_GROWTH));
    });
}

void BuildAutoComplete(Node& foot, GameManager::View& view) {
    constexpr Vec2 SIZE{620, kit::TOUCH_SIZE};
    view.showPostion = &foot.AddChild("auto_complete_shown").Place(Anchor::Center, {}, SIZE);
    // 232 below the middle of the foot, which is 174 below its lower edge.
    view.hidePostion = &foot.AddChild("auto_complete_hidden").Place(Anchor::Center, {0, -2 * FOOT_HEIGHT}, SIZE);
    Button& button =
        kit::Button(foot, "AUTO_COMPLETED", kit::Call(&GameManager::AutoPlaceNum),
                    {.icon = "sparkle", .name = "auto_complete", .height = 88, .fontSize = Font::BODY + 2});
    // Reads the hidden marker's position, so both markers must be placed before the button.
    view.autoCompleteButton =
        &button.GetNode().Place(Anchor::Center, view.hidePostion->Position(), SIZE).SetActive(false);
}

}  // namespace

GameManager::View BuildGameScreen(kit::Stage& stage) {
    stage.AddManager<KillerSudokuManager>("killer_manager");

    Node& screen = stage.NewScreen("game");
    kit::Layer(screen, "background", Tone::BACKGROUND);
    // What a taller window adds goes to the springs and to the keys.
    Node& area =
        kit::Column(screen, {.padding = {.top = AREA_TOP_PADDING}}, "game_area").Stretch({.top = AREA_TOP_OFFSET});
    // The springs divide the spare height by weight, 2.3 in all: 230 spare units would become 60,
    // 40, 100 and 30 from top to bottom.
    kit::Spring(area, 0.6f);
    const InfoRow info = BuildInfoRow(area);
    kit::Spring(area, 0.4f);
    // The slot is one inset higher than the board's side, which leaves half an inset above and
    // below the centred board.
    BoardGrid& grid = BuildBoardGrid(area.AddChild("board_slot").PreferHeight(WIDTH - BoardGrid::INSET), WIDTH);
    // Its cells, as one.
    grid.GetNode().Add<KeepInView>();
    kit::Spring(area, 1);
    const Controls controls = BuildControls(area, grid.GetNode());
    Node& foot = area.AddChild("foot").PreferHeight(FOOT_HEIGHT);
    kit::Spring(area, 0.3f);
    GrowWithScreen(controls.pad->GetNode(), screen);

    auto& opening = area.Add<BoardOpening>(
        {.grid = &grid, .gameInfoContainer = &info.node->Group(), .buttonsContainer = &controls.node->Group()});
    // Has to sit on the grid's own node, since that is the node the tools were bound to in
    // `BuildControls`.
    auto& board = grid.GetNode().Add<PuzzleBoard>({
        .grid = &grid,
        .numberPad = controls.pad,
        .opening = &opening,
        .notesSwitch = controls.notesSwitch,
        .starScore = info.score,
        .hintUseTips = controls.hintTip,
    });
    // `starScore` is the whole figure here, while the board above got the value text under the
    // same name.
    auto& gameScreen = screen.Add<GameScreen>({
        .difficultyText = info.difficulty,
        .difficultyDesc = info.difficultyDesc,
        .timeText = info.time,
        .starScore = &FigureOf(*info.score),
        .gameArea = &area,
        .autoNoteObj = controls.autoNotes,
    });
    stage.Register(gameScreen);
    screen.Add<BoardKeys>({
        .board = &board,
        .numberPad = controls.pad,
        .undo = controls.undo,
        .erase = controls.erase,
        .notes = controls.notes,
    });

    // The overlay is built last, so it lies above the cells and the hint frames.
    GameManager::View view{
        .puzzleBoard = &board,
        .mistakeLabel = &FigureOf(*info.mistakes),
        .mistakeTimes = info.mistakes,
        .pauseSp = info.pauseIcon,
        .playSp = info.playIcon,
        .playImage = &BuildPlayOverlay(grid.GetNode()),
    };
    // Fills in the button and its two positions, which the initializer above leaves unset.
    BuildAutoComplete(foot, view);
    return view;
}

}  // namespace Pellorin::Sudoku
