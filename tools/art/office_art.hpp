#pragma once

#include "tools/art/canvas.hpp"

namespace Art {

inline constexpr int kOfficeVariants = 6;

// The picture of one office variant: a roadside station on a patch of grass by the
// road. Office 1 is a fuel and wash stop, office 2 a garage, office 3 a charging and
// drive-through stop; variants 1 to 6 change colours and shapes, and any variant
// beyond them is the office's gold edition.
Canvas DrawOffice(int office, int variant, int sizePx);

}  // namespace Art
