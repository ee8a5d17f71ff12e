/*
 * Gathers one frame's drawing commands from registered passes and leaves them sorted for a reader
 * of Commands(). A Render-phase hook calls RunPasses, which clears the old commands and runs each
 * pass; the passes call DrawTexture, Label and Line, which append to the list with the current
 * depth.
 */
#include "platform/render/immediate_draw.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"

namespace Engine {

ImmediateDraw& ImmediateDraw::Of(Scene& scene) {
    if (auto* draw = scene.GetService<ImmediateDraw>()) {
        return *draw;
    }
    return scene.SetService<ImmediateDraw>(scene);
}

ImmediateDraw::ImmediateDraw(Scene& scene) : scene_(scene) {
    hook_ = scene.AddFrameHook(FramePhase::Render, [this](float) { RunPasses(); });
}

Subscription ImmediateDraw::AddPass(std::function<void(ImmediateDraw&)> pass) {
    const std::uint64_t id = nextId_++;
    passes_->push_back({id, std::move(pass)});
    // The subscription holds the list weakly and does not capture this, so ending it after the
    // ImmediateDraw is gone does nothing.
    std::weak_ptr<std::vector<Pass>> passes = passes_;
    return Subscription([passes, id] {
        if (auto list = passes.lock()) {
            std::erase_if(*list, [id](const Pass& p) { return p.id == id; });
        }
    });
}

void ImmediateDraw::DrawTexture(Rect screenRect, std::shared_ptr<Texture2D> texture) {
    ImmediateCommand c;
    c.kind = ImmediateCommand::Kind::Texture;
    c.rect = screenRect;
    if (texture) {
        c.texture = std::move(texture);
    } else {
        c.texture = Texture2D::White();
    }
    c.color = color;
    c.depth = depth;
    commands_.push_back(std::move(c));
}

void ImmediateDraw::Label(Rect screenRect, std::string text, int fontSize, TextAnchor alignment) {
    ImmediateCommand c;
    c.kind = ImmediateCommand::Kind::Label;
    c.rect = screenRect;
    c.text = std::move(text);
    c.fontSize = fontSize;
    c.alignment = alignment;
    c.color = color;
    c.depth = depth;
    commands_.push_back(std::move(c));
}

void ImmediateDraw::Line(Vector3 from, Vector3 to, Color lineColor) {
    ImmediateCommand c;
    c.kind = ImmediateCommand::Kind::Line;
    c.from = from;
    c.to = to;
    c.color = lineColor;
    c.depth = depth;
    commands_.push_back(std::move(c));
}

void ImmediateDraw::RunPasses() {
    const std::uint64_t frame = scene_.Time().FrameCount();
    // Further calls in the same frame keep the commands already gathered.
    if (frame == lastFrame_) {
        return;
    }
    lastFrame_ = frame;
    commands_.clear();
    // A pass may end its own or another's subscription while running.
    const auto snapshot = *passes_;
    // Going through the copy means a pass added meanwhile first runs next frame, and one removed
    // meanwhile still runs this time.
    for (const auto& pass : snapshot) {
        // Stops one pass's colour and depth from carrying over into the next.
        color = Color::White();
        depth = 0;
        pass.run(*this);
    }
    // Must be stable so that equal depths keep their issue order: depths 0, 5, 0 become 5, then
    // the first 0, then the second.
    std::stable_sort(
        commands_.begin(), commands_.end(),
        [](const ImmediateCommand& a, const ImmediateCommand& b) { return a.depth > b.depth; });
}

}  // namespace Engine
