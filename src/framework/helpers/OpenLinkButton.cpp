/*
 * Loads the store pages of one edition and, at each click, picks one of them by the app's version
 * name and opens it on the desktop. Google's page is the fallback.
 */
#include "framework/helpers/OpenLinkButton.h"

#include <sstream>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Utilities.h"
#include "platform/Config.h"
#include "platform/Platform.h"

namespace Pellorin {

const std::string& OpenLinkButton::Urls::For(std::string_view versionName) const {
    std::istringstream parts(Utilities::ToLower(versionName));
    // The first part that names a store decides, and it must match whole: "1.4.Samsung" gives the
    // Samsung page, "google.samsung" and "1.4.samsung2" give Google's.
    for (std::string part; std::getline(parts, part, '.');) {
        if (part == "google" || part == "googleplay") break;
        if (part == "samsung" || part == "sumsang" || part == "sanxing") return samsungUrl;
    }
    return googleUrl;
}

OpenLinkButton::Urls OpenLinkButton::PagesOf(bool killerEdition) {
    const Config pages = Config::Load("stores")[killerEdition ? "killer" : "classic"];
    return {pages["googleUrl"].String(), pages["appleUrl"].String(), pages["samsungUrl"].String()};
}

const std::string& OpenLinkButton::GetUrl() const {
    return urls.For(platform::AppVersion());
}

void OpenLinkButton::OnFirstFrame() {
    GetNode().Get<Button>()->onClick.Subscribe(*this, [this] { Machine().desktop->OpenUrl(GetUrl()); });
}

}  // namespace Pellorin
