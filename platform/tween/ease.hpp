#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
};

// The eased progress for a linear progress t in 0..1 (0 at 0 and 1 at 1).
float Evaluate(Ease ease, float t);

}  // namespace Engine
