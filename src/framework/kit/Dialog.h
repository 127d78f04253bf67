#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "framework/kit/Stage.h"

namespace kit {

enum class DialogStyle {
    /// A card in the middle that pops up.
    Card,
    /// A card along the lower edge, which a tap outside closes too.
    Sheet,
    /// The whole screen, under a header.
    Page
};

struct DialogLook {
    /// The title's key. Left empty, `title` is for the behaviour to fill.
    std::string_view title{};
    /// An illustration above the title.
    Sprite picture{};
    DialogStyle style = DialogStyle::Card;
    /// Whether the back key and a button named "close" close it as cancelled. If not, the body must offer a way out.
    bool closesOnBack = true;
    /// A card or sheet is as high as its content, unless this is set, as a body with a `ScrollColumn` needs.
    float height = 0;
};

/// A popup's backdrop, frame and title. Fill `body`, a column, and then `Add` the popup's behaviour.
class Dialog {
public:
    Dialog(Stage& stage, std::string id, const DialogLook& look);

    /// Puts the behaviour on `root`, and registers it under the dialog's id.
    template <class T>
    T& Add(typename T::View&& view) {
        return Add<T, typename T::View>(std::move(view));
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T& popup = root.Add<T>(std::forward<Args>(args)...);
        Register(popup);
        return popup;
    }

    /// Gives the close button something other to do than cancel.
    void OnCloseButton(Action action);

    Node& root;
    /// The card, sheet or page.
    Node& frame;
    /// Null when the look has none.
    Image* picture;
    Text& title;
    Node& body;

private:
    void Register(Pellorin::Popup& popup);

    Stage& stage;
    DialogStyle style;
    bool closesOnBack;
};

}  // namespace kit
