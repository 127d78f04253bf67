#pragma once

#include <functional>
#include <string>

namespace platform {

class WebClient {
public:
    struct Response {
        std::string body{};
        /// Empty when there was none.
        std::string error{};
    };

    virtual ~WebClient() = default;

    /// Calls back on the main thread, in a later frame.
    virtual void Get(const std::string& url, std::function<void(const Response&)> onEnd) = 0;
};

}  // namespace platform
