#pragma once

#include <cstddef>

#include "platform/reactive/stream.hpp"
#include "platform/reactive/subject.hpp"
#include "platform/ui/selectable.hpp"

namespace Engine {

// A pressable element; a click (press and release on it) is published while it is
// active, enabled and interactable.
//
//     button.OnClickAsStream().Subscribe([this] { Open(); }).TieTo(*this);
class Button : public Selectable {
public:
    Stream<Unit> OnClickAsStream() const { return clicked_.AsStream(); }
    // How many handlers listen to the clicks: a button nobody listens to does nothing.
    std::size_t ClickSubscriberCount() const { return clicked_.SubscriberCount(); }
    // A click from code, as the pointer would make it.
    void Click();

    void OnPointerClick(const PointerEventData&) override { Click(); }

private:
    Subject<Unit> clicked_;
};

}  // namespace Engine
