#pragma once

#include "engine/scene/Event.h"

namespace Pellorin {

/// What screens ask of the ad facade, which lives on a higher floor.
class IAdFacade {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool AreBannerAdsEnabled() const = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;

protected:
    ~IAdFacade() = default;
};

/// Where the facade announces itself: `RunWide<AdFacadeSlot>().Fill(*this)`. It raises the two events as well.
class AdFacadeSlot {
public:
    /// The slot empties when the facade, a component, is gone.
    template <class T>
    void Fill(T& newFacade) {
        facade = &newFacade;
        life = newFacade.Life();
    }

    /// Null unless there is a facade and it is initialised.
    IAdFacade* Initialized() const { return !life.expired() && facade->IsInitialized() ? facade : nullptr; }

    Event<> onInitialized;
    Event<> onAdsRemoved;

private:
    IAdFacade* facade = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace Pellorin
