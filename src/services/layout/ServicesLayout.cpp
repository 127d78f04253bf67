#include "services/layout/ServicesLayout.h"

#include "framework/kit/Stage.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

void BuildServices(kit::Stage& stage) {
    stage.AddManager<AnalyticsHelper>("analytics");
    stage.AddManager<AdClientManager>("ad_client_manager", std::vector<VAdsClient*>());
    stage.AddManager<Pellorin::MobileAdsManager>("mobile_ads_manager");
}
