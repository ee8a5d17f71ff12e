/*
 * Asks source for the text after each frame; without a source, nothing is touched.
 */
#include "util/live_text.hpp"

namespace Utilities {

void LiveText::OnAfterFrame() {
    if (!source) {
        return;
    }
    std::string text = source();
    // The two being equal means shown without text or hidden with text, the cases that need a
    // switch.
    if (auto* shown = shownWith.Get(); shown != nullptr && shown->ActiveSelf() == text.empty()) {
        shown->SetActive(!text.empty());
    }
    if (auto* shown = label.Get()) {
        shown->text = std::move(text);
    }
}

}  // namespace Utilities
