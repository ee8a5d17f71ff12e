/*
 * Holds one window backend factory for the whole process and calls it on request. A missing
 * factory or an unavailable window gives null instead of an error.
 */
#include "app/frame_backend.hpp"

#include <iostream>

namespace Tycoon::App {

namespace {

WindowBackendFactory& Factory() {
    // Built on first use, so a registration made while another file's constants are initialised
    // finds it ready.
    static WindowBackendFactory factory;
    return factory;
}

}  // namespace

bool RegisterWindowBackend(WindowBackendFactory factory) {
    Factory() = std::move(factory);
    return true;
}

std::unique_ptr<FrameBackend> OpenWindowBackend(const RunOptions& options) {
    if (!Factory()) {
        std::cerr << "tycoon: this build has no window backend; running headless "
                     "(pass --headless to ask for that explicitly)\n";
        return nullptr;
    }
    try {
        // Only BackendUnavailable becomes null; other exceptions from the factory reach the
        // caller.
        return Factory()(options);
    } catch (const BackendUnavailable& error) {
        std::cerr << "tycoon: cannot open a window (" << error.what()
                  << "); running headless (pass --headless to ask for that explicitly)\n";
        return nullptr;
    }
}

}  // namespace Tycoon::App
