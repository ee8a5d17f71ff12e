#pragma once

// A packet library header that reaches into the engine: the include graph forbids it.
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
