/*
 * Composes the pictograms from basic shapes, with coordinates given as fractions of the size so
 * that proportions hold at any scale. Most functions work in s, half the side, measured from the
 * centre c. Where a symbol has a hole, the order of Subtract and Union decides which parts the
 * hole cuts through. CarBody and CarWindows are separate so they can be painted differently, and
 * they line up only when given the same centre and size.
 */
#include "tools/art/symbols.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace Art::Symbols {

Shape Bolt(Point c, float size) {
    const float s = size / 2;
    // The outline runs from c.y - s to c.y + s. The notches at +0.15 s on the left and -0.2 s on
    // the right make the zigzag.
    return Polygon({{c.x + 0.15f * s, c.y - s},
                    {c.x - 0.6f * s, c.y + 0.15f * s},
                    {c.x - 0.05f * s, c.y + 0.15f * s},
                    {c.x - 0.25f * s, c.y + s},
                    {c.x + 0.6f * s, c.y - 0.2f * s},
                    {c.x + 0.05f * s, c.y - 0.2f * s},
                    {c.x + 0.35f * s, c.y - s}});
}

Shape Drop(Point c, float size) {
    const float r = size * 0.32f;
    // Places the circle so that its bottom touches the lower side of the square.
    const Point round{c.x, c.y + size * 0.5f - r};
    // The triangle's lower corners lie about one radius from the circle's centre (0.97 and 0.25
    // combine to 1.002), so the straight sides meet the round part without a step.
    return Union(Circle(round, r), Polygon({{c.x, c.y - size * 0.5f},
                                            {c.x + r * 0.97f, round.y - r * 0.25f},
                                            {c.x - r * 0.97f, round.y - r * 0.25f}}));
}

Shape Wrench(Point c, float size) {
    const float s = size / 2;
    const Point head{c.x - 0.5f * s, c.y - 0.5f * s};
    // The round hole and the slot towards the upper left open the jaw. The handle is joined after
    // the cut, so the cut does not remove any of it.
    const Shape jaw = Subtract(Circle(head, 0.42f * s),
                               Union(Circle({head.x - 0.18f * s, head.y - 0.18f * s}, 0.2f * s),
                                     Capsule({head.x - 0.2f * s, head.y - 0.2f * s},
                                             {head.x - 0.6f * s, head.y - 0.6f * s}, 0.36f * s)));
    return Union(jaw, Capsule(head, {c.x + 0.72f * s, c.y + 0.72f * s}, 0.34f * s));
}

Shape Gear(Point c, float size, int teeth) {
    const float outer = size * 0.5f, body = size * 0.38f;
    Shape gear = Circle(c, body);
    for (int i = 0; i < teeth; ++i) {
        // Teeth are spread evenly, 45 degrees apart for eight. Each is a capsule from the centre,
        // so it overlaps the body and leaves no seam.
        const float a =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(teeth);
        const Point tip{c.x + std::cos(a) * outer * 0.88f, c.y + std::sin(a) * outer * 0.88f};
        gear = Union(std::move(gear), Capsule(c, tip, size * 0.2f));
    }
    // The hole must be cut last, because the tooth capsules start at the centre and would fill it.
    return Subtract(std::move(gear), Circle(c, size * 0.16f));
}

Shape Cross(Point c, float size, float thickness) {
    const float s = size / 2;
    // The size sets where the stroke ends are centred; the round caps go on for another half
    // thickness.
    return Union(Capsule({c.x - s, c.y - s}, {c.x + s, c.y + s}, thickness),
                 Capsule({c.x - s, c.y + s}, {c.x + s, c.y - s}, thickness));
}

Shape Key(Point c, float size) {
    const float s = size / 2;
    const Point bow{c.x - 0.52f * s, c.y};
    Shape key = Subtract(Circle(bow, 0.42f * s), Circle(bow, 0.17f * s));
    // The shaft's round end starts 0.3 s - 0.1 s = 0.2 s from the bow's centre, just clear of the
    // 0.17 s hole, so the hole stays open.
    key = Union(std::move(key), Capsule({bow.x + 0.3f * s, c.y}, {c.x + 0.9f * s, c.y}, 0.2f * s));
    key = Union(std::move(key),
                RoundedRect({c.x + 0.45f * s, c.y, c.x + 0.62f * s, c.y + 0.36f * s}, 0.04f * s));
    return Union(std::move(key),
                 RoundedRect({c.x + 0.72f * s, c.y, c.x + 0.9f * s, c.y + 0.28f * s}, 0.04f * s));
}

Shape CarBody(Point c, float size) {
    const float s = size / 2;
    // The cabin reaches down to c.y, below the body's top at c.y - 0.18 s, so the two overlap
    // without a gap. Only its top corners are rounded.
    const Shape cabin = RoundedRect({c.x - 0.5f * s, c.y - 0.62f * s, c.x + 0.38f * s, c.y},
                                    0.3f * s, 0.3f * s, 0, 0);
    const Shape body =
        RoundedRect({c.x - 0.95f * s, c.y - 0.18f * s, c.x + 0.95f * s, c.y + 0.38f * s}, 0.2f * s);
    return Union(cabin, body);
}

Shape CarWindows(Point c, float size) {
    const float s = size / 2;
    // The panes leave a pillar of 0.08 s between them, and the larger radius on each outer top
    // corner follows the cabin's roof.
    return Union(RoundedRect({c.x - 0.4f * s, c.y - 0.52f * s, c.x - 0.1f * s, c.y - 0.16f * s},
                             0.16f * s, 0.04f * s, 0.04f * s, 0.04f * s),
                 RoundedRect({c.x - 0.02f * s, c.y - 0.52f * s, c.x + 0.28f * s, c.y - 0.16f * s},
                             0.04f * s, 0.16f * s, 0.04f * s, 0.04f * s));
}

}  // namespace Art::Symbols
