#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/vector3.hpp"
#include "platform/log/log.hpp"
#include "platform/render/color.hpp"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Utilities {

// Thin wrappers over the engine's debug log. A context names the object a line is about;
// the log has no place for it, so it is only accepted.
class Debug2 {
public:
#ifdef NDEBUG
    static constexpr bool isDebugBuild = false;
#else
    static constexpr bool isDebugBuild = true;
#endif

    template <class T>
    static void Log(const T& message) {
        Engine::Log::Debug(Text(message));
    }
    template <class T>
    static void Log(const T& message, const Engine::Object& /*context*/) {
        Log(message);
    }
    template <class T>
    static void LogError(const T& message) {
        Engine::Log::Error(Text(message));
    }
    template <class T>
    static void LogError(const T& message, const Engine::Object& /*context*/) {
        LogError(message);
    }
    template <class T>
    static void LogWarning(const T& message) {
        Engine::Log::Warning(Text(message));
    }
    template <class T>
    static void LogWarning(const T& message, const Engine::Object& /*context*/) {
        LogWarning(message);
    }

    // A line over the scene, shown for `duration` seconds (at least one frame). Debug lines
    // are drawn on top of everything, so depthTest is accepted only.
    static void DrawLine(Engine::Scene& scene, Engine::Vector3 start, Engine::Vector3 end,
                         Engine::Color color = Engine::Color::White(), float duration = 0.0f,
                         bool depthTest = true);
    static void DrawRay(Engine::Scene& scene, Engine::Vector3 start, Engine::Vector3 dir,
                        Engine::Color color = Engine::Color::White(), float duration = 0.0f,
                        bool depthTest = true);

    // Throws std::logic_error when the condition is false.
    static void Assert(bool condition);

private:
    template <class T>
    static std::string Text(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
};

}  // namespace Utilities
