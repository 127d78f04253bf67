#pragma once

#include <string>

#include "engine/scene/Component.h"

/// One ad network behind the operations that `AdClientManager` knows.
class VAdsClient : public Component {
public:
    /// The network's app id, and its unit or placement for each format. "Video" is the interstitial.
    struct Ids {
        std::string GameId;
        std::string BannerId;
        std::string VideoId;
        std::string RewardId;
        std::string StartId;
    };

    struct PlatformIds {
        Ids ios;
        Ids android;
    };

    explicit VAdsClient(PlatformIds platformIds = {}) : platformIds(std::move(platformIds)) {}

    virtual bool IsInit() const { return isInit; }
    virtual void InitAds() { ids = platformIds.android; }

    virtual bool IsBannerReady() const { return isBannerReady; }
    virtual void InitBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}

    virtual bool IsRewadReady() const { return isRewardReady; }
    virtual void InitRewardAds() {}
    /// A client that returns true calls exactly one of the two, on the main thread. Otherwise it calls neither.
    virtual bool ShowRewardAds(Action /*completed*/, Action /*closeAndSkip*/) { return false; }

    virtual bool IsVideoReady() const { return isVideoReady; }
    virtual void InitVideoAds() {}
    virtual bool ShowVideoAds(Action /*closeAndSkip*/) { return false; }

    virtual bool IsStartReady() const { return isStartReady; }
    virtual void InitStartAds() {}
    virtual void ShowStartAds() {}

    virtual float BannerHeight() const { return 0; }
    virtual int BannerPosition() const { return 0; }

protected:
    PlatformIds platformIds;
    bool isInit = false;
    bool isBannerReady = false;
    bool isRewardReady = false;
    bool isVideoReady = false;
    bool isStartReady = false;
    /// Those in use.
    Ids ids;
};

class ads_id final : public Component {};
