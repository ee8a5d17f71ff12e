/*
 * Hands a subscription to a component, whose full type the header only declares.
 */
#include "platform/core/subscription.hpp"

#include "platform/core/component.hpp"

namespace Engine {

void Subscription::TieTo(Component& component) {
    component.Own(std::move(*this));
}

}  // namespace Engine
