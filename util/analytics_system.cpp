/*
 * Requests 60 frames a second on iOS at creation and reports the game start to analytics on the
 * first run; other platforms keep their frame rate setting.
 */
#include "util/analytics_system.hpp"

#include "platform/services/analytics_service.hpp"
#include "platform/services/application.hpp"
#include "platform/services/services.hpp"

namespace Utilities {

void AnalyticsSystem::OnCreate() {
    Engine::Application& app = Engine::Services::App();
    if (app.Platform() == Engine::RuntimePlatform::IOS) {
        app.SetTargetFrameRate(60);
    }
}

void AnalyticsSystem::OnFirstRun() {
    Engine::Services::Analytics().GameStarted();
}

}  // namespace Utilities
