#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

inline namespace engine {
struct Bitmap;
}

/// An older bridge, which sends plain text through the phone's share chooser.
class QuorvelNativeShare final : public Component {
public:
    using OnShareSuccess = Event<const std::string&>;
    using OnShareCancel = Event<const std::string&>;

    /// The scene's bridge, which is made if there is none.
    static QuorvelNativeShare* Instance();

    void NativeShare(const std::string& text, const Bitmap* unusedTexture = nullptr);
    void OnNativeShareSuccess(const std::string& result) { onShareSuccess.Raise(result); }
    void OnNativeShareCancel(const std::string& result) { onShareCancel.Raise(result); }

    OnShareSuccess onShareSuccess;
    OnShareCancel onShareCancel;
};
