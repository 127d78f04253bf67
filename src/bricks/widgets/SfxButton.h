#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

/// The bricks game's sound switch, kept in the preferences across runs.
class SfxButton final : public Component {
public:
    static constexpr std::string_view KEY = "Sfx";

    /// The game's sound mix: what every `PlaySfx` plays through.
    struct MixerState {
        float effectsVolume = 1;
    };
    /// A setting of the mix, and the switch's picture for it.
    struct State {
        MixerState snapshot;
        Sprite sprite;
    };
    struct View {
        Image* icon = nullptr;
        State sfxOn{{1}, "icons/sound"};
        State sfxOff{{0}, "icons/sound_off"};
    };

    explicit SfxButton(View view) : view(std::move(view)) {}

    static bool IsOn();
    static void SetIsOn(bool on);
    static MixerState& Mixer();

    void UpdateState();
    void ChangeState();

private:
    void OnFirstFrame() override { UpdateState(); }

    View view;
};

}  // namespace Pellorin::Bricks
