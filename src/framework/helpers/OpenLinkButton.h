#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Pellorin {

/// Makes the button on its node open a store page: that of the store which the app's version name mentions.
class OpenLinkButton final : public Component {
public:
    struct Urls {
        std::string googleUrl;
        /// Never chosen.
        std::string appleUrl;
        std::string samsungUrl;

        /// `versionName` is such as "1.4.samsung".
        const std::string& For(std::string_view versionName) const;
    };

    /// The pages of config/stores.json.
    static Urls PagesOf(bool killerEdition);

    explicit OpenLinkButton(Urls urls) : urls(std::move(urls)) {}

    const std::string& GetUrl() const;

private:
    void OnFirstFrame() override;

    Urls urls;
};

}  // namespace Pellorin
