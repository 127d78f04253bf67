#pragma once

namespace kit {
class Stage;
}

/// Ads, analytics, the popup "remove_ads_popup" and the developer console. Build it before whatever calls them.
void BuildServices(kit::Stage& stage);
