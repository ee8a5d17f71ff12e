#pragma once

#include "mathlib/utility/camera_math.hpp"
#include "mathlib/utility/easing.hpp"
#include "mathlib/utility/object_looks.hpp"
#include "mathlib/utility/quad_meshes.hpp"
#include "mathlib/utility/random_draws.hpp"
#include "mathlib/utility/scene_search.hpp"
#include "mathlib/utility/web_probe.hpp"

namespace GameCore {

// Assorted helpers shared by the games of the code base, one subject per base; a program
// that needs one subject includes its header alone.
struct Utility : SceneSearch, RandomDraws, Easing, WebProbe, QuadMeshes, CameraMath, ObjectLooks {};

}  // namespace GameCore

// The name of the member an expression refers to, checked by the compiler.
#define GAMECORE_MEMBER_NAME(expression) \
    ((void)sizeof(expression), ::GameCore::Utility::GetMemberName(#expression))
