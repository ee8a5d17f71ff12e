#pragma once

#include "platform/services/analytics_service.hpp"

namespace Engine {

// Analytics without a backend: counts the notifications for tests.
class HeadlessAnalytics : public AnalyticsService {
public:
    void GameStarted() override { ++gameStarted_; }
    int GameStartedCount() const { return gameStarted_; }

private:
    int gameStarted_ = 0;
};

}  // namespace Engine
