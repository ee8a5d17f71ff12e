#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"

namespace Utilities {

// Starts `browserCommand` with the address as its one argument, without a shell, and does
// not wait for it. False, with an error log line, when the address is empty, looks like an
// option (starts with '-') or the command cannot be started.
bool OpenInBrowser(std::string_view address, const std::string& browserCommand = "xdg-open");

// Opens websiteAddress with the system's browser; bind OpenURLOnClick to a button. The
// command is the setting "browser_command", "xdg-open" when it is not set.
class OpenURL : public Engine::Component {
public:
    // Scene wiring
    std::string websiteAddress;

    OpenURL() { RegisterOperation("OpenURLOnClick", &OpenURL::OpenURLOnClick); }
    void OpenURLOnClick();
};

}  // namespace Utilities
