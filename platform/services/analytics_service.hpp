#pragma once

namespace Engine {

// Notifications to an analytics backend.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void GameStarted() = 0;
};

}  // namespace Engine
