/*
 * Launches the browser command as a child process and leaves a detached thread to collect its
 * exit, so a result of true means only that the launcher started, not that a page opened.
 */
#include "util/open_url.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "platform/services/settings.hpp"

extern char** environ;

namespace Utilities {

bool OpenInBrowser(std::string_view address, const std::string& browserCommand) {
    if (address.empty()) {
        Engine::Log::Error("OpenURL: no website address is set");
        return false;
    }
    if (address.front() == '-') {
        Engine::Log::Error("OpenURL: refusing an address that starts with '-': " +
                           std::string(address));
        return false;
    }
    // argv needs writable, null-terminated strings, which a string_view does not promise. The
    // command is one program name looked up on PATH, so arguments written into the setting are not
    // split off.
    std::string command = browserCommand;
    std::string argument(address);
    char* argv[] = {command.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, command.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Engine::Log::Error("OpenURL: cannot start \"" + command + "\": " + std::strerror(error) +
                           "; install xdg-utils or set browser_command");
        return false;
    }
    // Reaps the browser launcher whenever it ends, without holding up the caller.
    std::thread([pid] {
        // A signal can interrupt the wait; giving up then would leave the ended child as a zombie.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void OpenURL::OpenURLOnClick() {
    const std::string command =
        Engine::Services::Config().Get("browser_command").value_or("xdg-open");
    OpenInBrowser(websiteAddress, command);
}

}  // namespace Utilities
