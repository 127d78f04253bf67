#pragma once

#include <memory>
#include <string>

namespace platform {

/// What the game asks of the programs around it. No shell is ever involved.
class Desktop {
public:
    virtual ~Desktop() = default;
    /// Opens a web address in the browser. False when it could not be done.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenFile(const std::string& path) = 0;
    virtual bool CopyToClipboard(const std::string& text) = 0;
};

/// Only http and https addresses are handed to the browser.
bool IsWebAddress(const std::string& url);
/// The file:// address of a path, with its special characters escaped.
std::string FileUri(const std::string& path);

std::unique_ptr<Desktop> OpenDesktop();

}  // namespace platform
