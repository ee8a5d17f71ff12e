/*
 * Pointer clicks and clicks from code pass the same Accepts() test before subscribers hear of
 * them.
 */
#include "platform/ui/button.hpp"

namespace Engine {

void Button::Click() {
    if (Accepts()) {
        clicked_.OnNext();
    }
}

}  // namespace Engine
