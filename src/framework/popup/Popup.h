#pragma once

#include "engine/tween/Ease.h"
#include "framework/UIElementBase.h"
#include "framework/popup/PopupData.h"

namespace Pellorin {

/// A dialog. `PopupManager` shows it by its id, and it hides itself.
class Popup : public UIElementBase {
public:
    enum class AnimType { Fade, Zoom };
    enum class State { Shown, Hidden, Showing, Hidding };
    using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

    struct Settings {
        bool canAndroidBackClosePopup = true;
        float animDuration = 0;
        AnimType animType = AnimType::Fade;
        /// The zoom's curve, and the dialog's body that it scales.
        Curve animCurve{};
        Node* animContainer = nullptr;
    };

    void Configure(Settings newSettings) { settings = std::move(newSettings); }
    virtual void Initialize();

    /// False, and nothing changes, unless the popup is hidden.
    bool Show(const PopupData& inData = {}, PopupClosed popupClosed = {});
    /// Calls the closed callback, deactivates the popup, and then runs `OnHiding`.
    void Hide(bool cancelled, PopupData outData = {});
    template <class T>
    void HideWithAction(T action) {
        Hide(false, PopupData(std::move(action)));
    }
    virtual void QuitGame();
    /// The back key, while this is the top popup: cancels it if its settings allow that.
    virtual void OnBackKey();

    bool CanAndroidBackClosePopup() const { return settings.canAndroidBackClosePopup; }
    State GetState() const { return state; }
    /// What grows to its full size as the popup opens; null for a popup that fades in.
    Node* ZoomContainer() const { return settings.animType == AnimType::Zoom ? settings.animContainer : nullptr; }

protected:
    virtual void OnShowing(const PopupData& /*inData*/) {}
    /// An override calls this one, which takes the popup off the manager's stack.
    virtual void OnHiding();

private:
    void Animate();

    Settings settings;
    State state = State::Hidden;
    PopupClosed callback;
};

}  // namespace Pellorin
