#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/subscription.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/text_anchor.hpp"
#include "platform/render/texture.hpp"

namespace Engine {

class Scene;

struct ImmediateCommand {
    enum class Kind { Texture, Label, Line };
    Kind kind = Kind::Texture;
    // Texture and label: pixels from the top-left corner of the screen, y down.
    Rect rect;
    std::shared_ptr<Texture2D> texture;
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Line: world space, drawn through the main camera over the scene.
    Vector3 from, to;
    Color color = Color::White();
    int depth = 0;
};

// Immediate-mode drawing: passes registered by components run once a frame, in the render
// step, and describe what to draw this frame only. Lower depths draw on top.
class ImmediateDraw {
public:
    // The scene's immediate-mode drawing, created on first use.
    static ImmediateDraw& Of(Scene& scene);

    explicit ImmediateDraw(Scene& scene);

    // Adds a pass; it runs every frame until the subscription ends.
    Subscription AddPass(std::function<void(ImmediateDraw&)> pass);

    // The drawing colour for the next commands; white at the start of each pass.
    Color color = Color::White();
    // The depth of the next commands; 0 at the start of each pass.
    int depth = 0;

    void DrawTexture(Rect screenRect, std::shared_ptr<Texture2D> texture);
    void Label(Rect screenRect, std::string text, int fontSize = 14,
               TextAnchor alignment = TextAnchor::UpperLeft);
    void Line(Vector3 from, Vector3 to, Color lineColor);

    // Runs the passes for the current frame unless they have run already.
    void RunPasses();
    // This frame's commands, back to front (the highest depth first).
    const std::vector<ImmediateCommand>& Commands() const { return commands_; }

private:
    struct Pass {
        std::uint64_t id;
        std::function<void(ImmediateDraw&)> run;
    };

    Scene& scene_;
    std::shared_ptr<std::vector<Pass>> passes_ = std::make_shared<std::vector<Pass>>();
    std::uint64_t nextId_ = 1;
    std::uint64_t lastFrame_ = 0;
    std::vector<ImmediateCommand> commands_;
    Subscription hook_;
};

}  // namespace Engine
