#pragma once

#include <stdexcept>

#include "platform/core/coroutine.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {
class Image;
}

namespace Utilities {

// Raised in the awaiting coroutine when a tween stops without completing (it was killed or
// its target is gone).
class TweenKilledError : public std::runtime_error {
public:
    TweenKilledError() : std::runtime_error("the tween stopped before it completed") {}
};

// Awaits the end of a tween inside a coroutine and yields the tween:
//
//     Engine::TweenPtr fade = co_await TweenHelpers::TaskComplete(
//         TweenHelpers::DOFade(image, 0.0f, 0.5f, 0.1f));
class TweenCompletion {
public:
    explicit TweenCompletion(Engine::TweenPtr tween);

    bool await_ready() const { return !tween_->IsActive(); }
    void await_suspend(Engine::Coroutine::Handle awaiting) { wait_.await_suspend(awaiting); }
    Engine::TweenPtr await_resume() const;

private:
    Engine::TweenPtr tween_;
    Engine::WaitUntilCondition wait_;
};

class TweenHelpers {
public:
    // Tweens the image's colour alpha to endValue over duration seconds, after delay seconds.
    static Engine::TweenPtr DOFade(Engine::Image& target, float endValue, float duration,
                                   float delay);
    // An awaitable that resumes once t has completed. It leaves t's own completion callback
    // alone.
    static TweenCompletion TaskComplete(Engine::TweenPtr t);
};

}  // namespace Utilities
