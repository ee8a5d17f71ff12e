#pragma once

#include "platform/render/image_file.hpp"

namespace Art {

// Gives fully transparent pixels near a picture the colour of its edge (alpha stays
// 0), `reach` pixels out, so that filtered and mipmapped sampling with straight alpha
// shows no dark fringe around the picture.
void BleedColours(Engine::RgbaImage& image, int reach);

}  // namespace Art
