#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Event.h"

namespace Pellorin {

enum class AdFormat { Banner, Interstitial, Reward };

/// One network of `AdFramework`: the state of each format, and the guards on its steps.
class AdNetworkHandler {
public:
    enum class AdState { None, Loading, Loaded, Showing, Shown };
    enum class Notice { Loading, Loaded, FailedToLoad, Showing, Shown, Closed };

    virtual ~AdNetworkHandler() = default;

    static std::string_view NameOf(AdFormat format);
    static std::string_view NameOf(AdState state);

    virtual void Initialize() = 0;
    AdState State(AdFormat format) const { return states.at(static_cast<std::size_t>(format)); }
    void Load(AdFormat format) { Step("load", format, AdState::None, Notice::Loading); }
    void Show(AdFormat format) { Step("show", format, AdState::Loaded, Notice::Showing); }
    void HideBanner() { Step("hide", AdFormat::Banner, AdState::Shown, Notice::Closed); }
    virtual float BannerHeight() const { return 0; }
    virtual int BannerPosition() const { return 0; }

    /// Enters the state that follows from the notice, and passes the notice on.
    void Notify(AdFormat format, Notice notice);

    Event<AdFormat, Notice> onNotice;
    Event<const std::string& /*id*/, double /*amount*/> onRewardGranted;

private:
    void Step(std::string_view verb, AdFormat format, AdState required, Notice notice);

    std::array<AdState, 3> states{};
};

// Neither of these is connected to its network.

class AdUnitNetworkHandler final : public AdNetworkHandler {
public:
    void Initialize() override;
};

class PlacementNetworkHandler final : public AdNetworkHandler {
public:
    void Initialize() override;
};

}  // namespace Pellorin
