#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/subscription.hpp"
#include "platform/tween/ease.hpp"

namespace Engine {

class Scene;

enum class LoopType { Restart, Yoyo };

// One running tween: after its delay it reads its start value, then moves the value to its
// end over its duration on the scene's virtual clock, eased. It stops without completing
// when its target object is gone.
class Tween {
public:
    Tween(Ref<Object> target, float duration, std::function<void()> start,
          std::function<void(float)> apply);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Plays `loops` times in all (-1: for ever), restarting or going back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Called once, when the last loop ends (not when the tween is killed). Replaces an
    // earlier callback.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const { return active_; }
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    // The object the tween animates; null once it is gone.
    Object* Target() const { return target_.Get(); }

    // Moves the tween on by `seconds`; the scene's Tweens does it every frame.
    void Advance(float seconds);

private:
    void Finish();

    Ref<Object> target_;
    float duration_;
    float delay_ = 0.0f;
    double elapsed_ = 0.0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool started_ = false;
    bool active_ = true;
    bool complete_ = false;
    std::function<void()> start_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
};

using TweenPtr = std::shared_ptr<Tween>;

// The running tweens of a scene, advanced in the scheduler step of every frame.
class Tweens {
public:
    static Tweens& Of(Scene& scene);
    explicit Tweens(Scene& scene);

    TweenPtr Add(TweenPtr tween);
    // Kills every tween of the target (completing them on request); returns how many.
    int KillAll(const Object& target, bool complete = false);
    int ActiveCount() const { return static_cast<int>(tweens_.size()); }

private:
    void Tick(float seconds);

    std::vector<TweenPtr> tweens_;
    Subscription tick_;
};

}  // namespace Engine
