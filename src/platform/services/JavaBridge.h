#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The Java side has no such class or method, or the method threw.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The way to the phone's Java side. Calls return at once, and throw `JavaError` when they fail.
class JavaBridge {
public:
    /// A string, a number, a bool, or a handle on a Java object, which is released with its last copy.
    using Value = std::any;
    using Arguments = std::vector<Value>;

    static constexpr std::string_view SHARE_UTILITY_CLASS = "com.vornel.share.ShareUtility";

    virtual ~JavaBridge() = default;

    virtual Value CurrentActivity() = 0;
    virtual Value Call(const Value& object, std::string_view method, const Arguments& arguments) = 0;
    virtual Value CallStatic(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
    /// Starts a send intent with the text as its extra, in a chooser of that title, from the current activity.
    virtual void StartSendChooser(const std::string& title, const std::string& mimeType, const std::string& text) = 0;
};

}  // namespace platform
