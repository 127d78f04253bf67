#include "framework/kit/Stage.h"

#include "framework/kit/Boxes.h"
#include "framework/kit/MarginShade.h"
#include "framework/kit/Texts.h"
#include "framework/popup/PopupManager.h"
#include "framework/save/SaveManager.h"
#include "framework/screen/Screen.h"
#include "framework/screen/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/theme/ThemeManager.h"
#include "framework/toast/Toast.h"
#include "framework/toast/ToastAnchor.h"
#include "platform/Config.h"

namespace kit {

namespace {

using namespace Pellorin;

SaveManager::Settings LoadSaveSettings() {
    const Config saving = Config::Load("app")["saving"];
    return {.saveInterval = saving["saveInterval"].Float(),
            .soonDelay = saving["soonDelay"].Float(),
            .enableEncryption = saving["enableEncryption"].Bool(),
            .key = saving["key"].Int(1, 127)};
}

}  // namespace

Stage::Stage(Node& root)
    : managers(root.AddChild("managers")),
      screens(Panel(root, "screens", Tone::BACKGROUND).GetNode()),
      bars(root.AddChild("bars")),
      popups(root.AddChild("popups")),
      effects(root.AddChild("effects")) {
    AddManager<SaveManager>("save_manager", LoadSaveSettings());
    AddManager<Sudoku::ThemeManager>("theme_manager");
    AddManager<SoundManager>("sound_manager");
    popupManager = &AddManager<PopupManager>("popup_manager");
    popups.Add<MarginShade>();
    screenManager = &AddManager<ScreenManager>("screen_manager");
    BuildToast(root);
}

void Stage::Register(Screen& screen) {
    // The old screen goes at once and the new one fades in over the background, so two never show through each other.
    screen.Configure({.id = screen.GetNode().Name(),
                      .showTransition = {.animate = true,
                                         .animationType = Screen::TransitionInfo::Type::Fade,
                                         .animationDuration = 0.16f,
                                         .animationStyle = UIAnimation::Style::EaseOut}});
    screenManager->Register(screen);
}

void Stage::Register(Popup& popup) {
    popupManager->Register(popup.GetNode().Name(), popup);
}

void BuildToast(Node& parent) {
    // Low enough to fit under the game's number pad in the shortest window. The toast takes another size where it
    // finds no room at this one, and its layout gives the height that its text needs at each width.
    constexpr Vec2 SIZE{984, 136};
    Node& anchor = parent.AddChild("toast_anchor").DockTop(0);
    Node& toast = Row(anchor, {.gap = GAP, .padding = {28, 44, 12, 12}}, "toast")
                      .Place(Anchor::Top, {0, Toast::HIDDEN_Y}, SIZE)
                      .SetPivot(Anchor::Bottom);
    Shadow(toast, 48);
    Image& face = Layer(toast, "face", Tone::NAVY, {.radius = 48});
    Image& icon = IconDisc(toast, "info", 92, Tone::ON_COLLECT, Tone::COLLECT);
    Text& message = Value(toast, "toast_text", {.tone = Tone::ON_NAVY, .align = TextAlign::Left, .wrap = true});
    message.GetNode().Flex();
    // A narrowed toast grows taller for its text rather than shrinking it below the least size.
    TextStyle style = message.Style();
    style.minScale = Font::CAPTION / Font::BODY;
    message.SetStyle(std::move(style));
    toast.Add<Toast>({.toastIcons = {"icons/info", "icons/medal", "icons/tasks", "icons/smile"},
                      .msgContent = &message,
                      .msgBox = &face,
                      .toastIcon = &icon,
                      .anchor = &anchor.Add<ToastAnchor>(SIZE)});
}

}  // namespace kit
