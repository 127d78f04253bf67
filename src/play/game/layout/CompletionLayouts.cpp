#include "engine/tween/Tween.h"
#include "engine/widgets/Slider.h"
#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "play/game/layout/GamePopupLayouts.h"
#include "play/game/popups/PuzzleCompletePopup.h"
#include "play/game/popups/PuzzleDailyCompletedPopup.h"

namespace Pellorin::Sudoku {

namespace {

namespace Tone = kit::Tone;
namespace Font = kit::Font;

/// Each time the prize is shown, it springs up and its rays flare.
class PrizeEntrance final : public Component {
public:
    PrizeEntrance(Node& prize, Node& rays) : prize(prize), rays(rays) {}

private:
    void OnEnable() override {
        Tween::Scale(prize.SetScale(0.2f), 1, 0.5f).SetEase(Ease::OutBack);
        Tween::Scale(rays.SetScale(0), 1, 0.6f).SetEase(Ease::OutCubic).SetDelay(0.1f);
    }
    void OnDisable() override {
        Tween::KillAll(prize);
        Tween::KillAll(rays);
    }

    Node& prize;
    Node& rays;
};

/// A whole screen in the theme's gradient: the prize, a card for the figures, and room for the buttons.
struct Celebration {
    Node& root;
    Node& card;
    Node& buttons;
};

void BuildPrize(Node& parent, Sprite picture) {
    Node& scene = parent.AddChild("scene").PreferHeight(400);
    Image& rays = kit::Rays(scene, 900);
    rays.SetColor(Color::White().WithAlpha(0.4f));
    Node& prize = kit::Art(scene, std::move(picture), {560, 420}, "prize").GetNode();
    scene.Add<PrizeEntrance>(prize, rays.GetNode());
}

Celebration BuildCelebration(kit::Stage& stage, std::string id, Sprite picture, std::string_view messageKey) {
    Node& root = stage.popups.AddChild(std::move(id));
    Image& backdrop = kit::Panel(root, "backdrop", Tone::NONE);
    kit::PaintGradient(backdrop, Tone::HERO_DEEP, Tone::HERO_LIGHT);
    backdrop.GetNode().BlockTouches().Add<KeepInView>(KeepInView::Kind::Backdrop);

    const LinearOptions page{.gap = 40, .padding = Insets::Sides(72, kit::MARGIN), .justify = Align::Center};
    Node& frame = kit::Column(root, page, "frame");
    BuildPrize(frame, std::move(picture));
    Node& words = kit::Column(frame, {.gap = 4}, "words");
    kit::Words(words, "CONGRATULATIONS", {.size = 84, .bold = true, .tone = Tone::ON_HERO});
    kit::Words(words, messageKey, {.size = Font::SUBHEADING, .tone = Tone::ON_HERO, .wrap = true});

    Node& card = kit::Card(frame, "figures");
    card.Add<ColumnLayout>(LinearOptions{.padding = Insets::Sides(44, 24)});
    Node& buttons = kit::Column(frame, {.gap = kit::GAP}, "buttons");
    kit::Confetti(root.AddChild("confetti_source").Place(Anchor::Center, {0, 480}, {}));
    return {root, card, buttons};
}

/// Puts the mark of a record before a row's figure.
Node& MarkNewBest(Text& figure, const std::string& name) {
    Text& mark = kit::Chip(*figure.GetNode().Parent(), name, "crown", Tone::COLLECT_WASH, Tone::COLLECT_INK);
    kit::SetKey(mark, "NEW_BEST");
    figure.GetNode().SetAsLastSibling();
    return *mark.GetNode().Parent();
}

CompletionPopup::View BuildTimes(Node& card) {
    CompletionPopup::View view;
    view.difficultyNameText = &kit::FigureRow(card, "grid", "DIFFICULTY");
    view.puzzleTimeText = &kit::FigureRow(card, "clock", "TIME");
    view.newBestIndicator = &MarkNewBest(*view.puzzleTimeText, "new_best_time");
    view.bestTimeText = &kit::FigureRow(card, "trophy", "BEST_TIME");
    // Hidden for as long as nothing pays these hints.
    view.awardedHintsText = &kit::FigureRow(card, "hint", "HINTS");
    view.awardedHintsText->GetNode().Parent()->SetActive(false);
    return view;
}

void BuildLevelBar(Node& card, CompletionPopup::View& view) {
    kit::Space(card, 12);
    kit::Divider(card);
    Node& row = kit::Row(card, {.gap = kit::GAP}, "level").PreferHeight(108);
    view.levelTxt = &kit::Value(row, "completion_level", {.size = Font::SUBHEADING, .bold = true});
    view.progressBar = &kit::Meter(row, "experience_bar", 26);
    view.progressBar->GetNode().Flex();
    view.curExpTxt =
        &kit::Value(row, "experience", {.size = Font::CAPTION + 2, .tone = Tone::SOFT_INK, .align = TextAlign::Right});
    view.curExpTxt->GetNode().PreferWidth(150);
}

Node& BuildMainButton(const Celebration& page, std::string_view key, std::string_view name, Action action) {
    return kit::Button(page.buttons, key, std::move(action), {.style = kit::ButtonStyle::Raised, .name = name})
        .GetNode();
}

void BuildOutlinedButton(Node& row, std::string_view key, std::string_view icon, std::string_view name, Action action) {
    auto& button =
        kit::Button(row, key, std::move(action), {.style = kit::ButtonStyle::Quiet, .icon = icon, .name = name});
    Node& node = button.GetNode().Flex();
    kit::Paint(*node.GetInChildren<Image>(), Tone::ON_HERO);
    kit::Paint(*button.Caption(), Tone::ON_HERO);
    kit::Layer(node, "outline", Tone::ON_HERO, {.radius = ROUND, .stroke = 3});
}

void BuildShareButton(Node& row) {
    BuildOutlinedButton(row, "SHARE", "share", "complete_share", kit::Call(row, &CompletionPopup::ShareBast));
}

void Register(kit::Stage& stage, Popup& popup) {
    popup.Configure({.animDuration = 0.2f});
    stage.Register(popup);
}

void BuildPuzzleComplete(kit::Stage& stage) {
    const Celebration page = BuildCelebration(stage, PuzzleCompletePopup::ID, "illustrations/trophy", "SOLVED_TIPS");
    PuzzleCompletePopup::View view{.shared = BuildTimes(page.card)};
    view.starScoreText = &kit::FigureRow(page.card, "star", "SCORE");
    view.newBestStarScore = &MarkNewBest(*view.starScoreText, "new_best_score");
    view.growValRewardTxt = &kit::FigureRow(page.card, "flower", "GARDEN_GROWTH_EARNED");
    kit::Paint(*view.growValRewardTxt, Tone::SUCCESS_INK);
    view.growValObj = view.growValRewardTxt->GetNode().Parent();
    BuildLevelBar(page.card, view.shared);

    const Action playOn = kit::Call(page.root, &PuzzleCompletePopup::PlayOn);
    view.newGameButton = &BuildMainButton(page, "NEW_GAME", "complete_new_game", playOn);
    view.continueButton = &BuildMainButton(page, "CONTINUE", "complete_continue", playOn);
    Node& others = kit::Row(page.buttons);
    BuildOutlinedButton(others, "HOME", "home", "complete_home",
                        kit::Call(page.root, &CompletionPopup::CloseAndGoHome));
    BuildShareButton(others);
    Register(stage, page.root.Add<PuzzleCompletePopup>(view));
}

void BuildDailyCompleted(kit::Stage& stage) {
    const Celebration page =
        BuildCelebration(stage, PuzzleDailyCompletedPopup::ID, "illustrations/calendar", "DAILY_SOLVED_TIPS");
    CompletionPopup::View view = BuildTimes(page.card);
    BuildLevelBar(page.card, view);

    BuildMainButton(page, "CONTINUE", "complete_continue", kit::Call(page.root, &CompletionPopup::CloseAndGoHome));
    BuildShareButton(kit::Row(page.buttons));
    Register(stage, page.root.Add<PuzzleDailyCompletedPopup>(view));
}

}  // namespace

void BuildCompletionPopups(kit::Stage& stage) {
    BuildPuzzleComplete(stage);
    BuildDailyCompleted(stage);
}

}  // namespace Pellorin::Sudoku
