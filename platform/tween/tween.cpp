/*
 * Runs a scene's timed animations. Tweens is a service of the scene that holds the list and
 * advances each entry by the clock's delta time from a repeating scheduler task. Each Tween turns
 * its elapsed time into a loop, a direction and an eased progress for its apply function. Ending a
 * tween only clears its active flag; Tick drops it from the list after the pass.
 */
#include "platform/tween/tween.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"

namespace Engine {
namespace {
// Frame times add up with rounding; a tween ends on the frame that reaches its duration.
constexpr double kTolerance = 1e-5;
}  // namespace

Tween::Tween(Ref<Object> target, float duration, std::function<void()> start,
             std::function<void(float)> apply)
    : target_(std::move(target)),
      duration_(std::max(0.0f, duration)),
      start_(std::move(start)),
      apply_(std::move(apply)) {}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes a single play. Every negative count repeats for ever, since the end test in
    // Advance needs loops_ > 0.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!active_) {
        return;
    }
    if (complete && target_) {
        // A tween completed during its delay has not read its start value yet, and apply_ may mix
        // from it.
        if (!started_) {
            start_();
        }
        // An even number of yoyo loops ends on the way back: with 2 loops the final value is the
        // start value, progress 0.
        const bool backwards = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        apply_(backwards ? 0.0f : 1.0f);
        Finish();
        return;
    }
    active_ = false;
}

void Tween::Finish() {
    active_ = false;
    complete_ = true;
    // The flags are set and the callback moved out before it runs, so a Kill from inside it
    // returns at once and cannot call it again.
    if (auto callback = std::move(onComplete_)) {
        callback();
    }
}

void Tween::Advance(float seconds) {
    if (!active_) {
        return;
    }
    if (!target_) {
        active_ = false;
        return;
    }
    elapsed_ += seconds;
    if (elapsed_ + kTolerance < delay_) {
        return;
    }
    if (!started_) {
        started_ = true;
        start_();
    }
    double t = std::max(0.0, elapsed_ - delay_);
    // One long frame can span several loops. With duration 1, three Restart loops and t = 2.5, the
    // body applies 1 then 0 twice and ends at progress 0.5 of the third loop, so no time is lost.
    while (true) {
        const bool backwards = loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1;
        if (duration_ > 0.0f && t + kTolerance < duration_) {
            const float p = static_cast<float>(t / duration_);
            apply_(Evaluate(ease_, backwards ? 1.0f - p : p));
            return;
        }
        apply_(backwards ? 0.0f : 1.0f);
        ++loopsDone_;
        if (loops_ > 0 && loopsDone_ >= loops_) {
            Finish();
            return;
        }
        t -= duration_;
        elapsed_ -= duration_;
        if (loopType_ == LoopType::Restart) {
            apply_(0.0f);
        }
        // A zero duration never uses up t, so an endless tween would spin here for ever; it plays
        // one loop per call instead.
        if (duration_ <= 0.0f) {
            return;
        }
    }
}

Tweens& Tweens::Of(Scene& scene) {
    if (auto* tweens = scene.GetService<Tweens>()) {
        return *tweens;
    }
    return scene.SetService<Tweens>(scene);
}

Tweens::Tweens(Scene& scene) {
    const Clock& clock = scene.Time();
    tick_ = scene.GetScheduler().Repeat(0.0, 0.0, [this, &clock] { Tick(clock.DeltaTime()); });
}

TweenPtr Tweens::Add(TweenPtr tween) {
    tweens_.push_back(tween);
    return tween;
}

int Tweens::KillAll(const Object& target, bool complete) {
    int killed = 0;
    // Walks a copy because a completion callback may add tweens, which would invalidate iterators
    // into tweens_.
    const auto running = tweens_;
    for (const auto& tween : running) {
        if (tween->IsActive() && tween->Target() == &target) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void Tweens::Tick(float seconds) {
    // Callbacks may start new tweens; those begin with the next frame.
    const auto running = tweens_;
    for (const auto& tween : running) {
        tween->Advance(seconds);
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
}

}  // namespace Engine
