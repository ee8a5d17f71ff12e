#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/subscription.hpp"
#include "platform/render/sprite.hpp"

namespace Engine {

// The request for a sprite atlas that is loaded on demand: whoever needs one asks by its
// tag, and the atlas owners subscribed to the requests answer through the callback with
// the atlas, or with null when they have none of that tag.
class SpriteAtlasRequests {
public:
    using Callback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using Handler = std::function<void(const std::string& tag, const Callback& callback)>;

    static Subscription Subscribe(Handler handler) {
        const int id = nextId_++;
        handlers_.emplace(id, std::move(handler));
        return Subscription([id] { handlers_.erase(id); });
    }

    // Passes the request to every subscriber; returns how many there were.
    static int Request(const std::string& tag, const Callback& callback) {
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) {
            handler(tag, callback);
        }
        return static_cast<int>(handlers.size());
    }

    static int SubscriberCount() { return static_cast<int>(handlers_.size()); }

private:
    static inline std::map<int, Handler> handlers_;
    static inline int nextId_ = 0;
};

}  // namespace Engine
