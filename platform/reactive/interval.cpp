/*
 * Builds timer streams on the scene's scheduler; no timer starts until someone subscribes.
 */
#include "platform/reactive/interval.hpp"

#include <memory>

#include "platform/core/scene.hpp"

namespace Engine {

Stream<std::int64_t> Every(Scene& scene, double seconds) {
    Scheduler* scheduler = &scene.GetScheduler();
    return Stream<std::int64_t>([scheduler, seconds](Stream<std::int64_t>::Handler handler) {
        // Made inside the subscribe function so that each subscription counts separately; the
        // pointer lets the non-mutable callback advance the count.
        auto ticks = std::make_shared<std::int64_t>(0);
        return scheduler->Repeat(seconds, seconds,
                                 [ticks, handler = std::move(handler)] { handler((*ticks)++); });
    });
}

Stream<Unit> After(Scene& scene, double seconds) {
    Scheduler* scheduler = &scene.GetScheduler();
    return Stream<Unit>([scheduler, seconds](Stream<Unit>::Handler handler) {
        return scheduler->Delay(seconds, [handler = std::move(handler)] { handler(Unit{}); });
    });
}

}  // namespace Engine
