#pragma once

#include "platform/core/component.hpp"

namespace Tycoon {

// A scene marker for the object that holds the station titles; it has no behaviour.
class TitleManager : public Engine::Component {};

}  // namespace Tycoon
