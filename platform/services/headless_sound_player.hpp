#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/sound_player.hpp"

namespace Engine {

// A sound player without audio output: it records every request for tests.
class HeadlessSoundPlayer : public SoundPlayer {
public:
    struct PlayCall {
        std::string name;
        float volume;
        bool audible;  // false when effects were muted at the time
    };

    explicit HeadlessSoundPlayer(PreferenceStore* store = nullptr) : SoundPlayer(store) {}

    void Play(std::string_view name, float volume) override {
        plays_.push_back({std::string(name), volume, !EffectsMuted()});
    }

    const std::vector<PlayCall>& Plays() const { return plays_; }
    // How often each sound was heard (played while effects were not muted).
    std::map<std::string, int> HeardCounts() const {
        std::map<std::string, int> counts;
        for (const PlayCall& call : plays_) {
            if (call.audible) {
                ++counts[call.name];
            }
        }
        return counts;
    }

private:
    std::vector<PlayCall> plays_;
};

}  // namespace Engine
