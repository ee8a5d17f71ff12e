#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/transform.hpp"
#include "platform/render/rect.hpp"
#include "platform/ui/rect_transform.hpp"

inline bool Apart(Engine::Rect a, Engine::Rect b) {
    return a.XMax() <= b.XMin() || b.XMax() <= a.XMin() || a.YMax() <= b.YMin() ||
           b.YMax() <= a.YMin();
}

// The screen rectangles of the elements at `paths` below `root`: no two of them share
// pixels unless one holds the other, and each lies inside `bounds`.
inline void ExpectApart(const Engine::Transform& root, const std::vector<std::string>& paths,
                        Engine::Rect bounds) {
    std::vector<Engine::Rect> rects;
    for (const std::string& path : paths) {
        const Engine::Transform* element = root.Find(path);
        ASSERT_NE(element, nullptr) << path;
        rects.push_back(
            element->GetSceneObject().GetComponent<Engine::RectTransform>()->ScreenRect());
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const Engine::Rect a = rects[i];
        EXPECT_TRUE(a.XMin() >= bounds.XMin() && a.YMin() >= bounds.YMin() &&
                    a.XMax() <= bounds.XMax() && a.YMax() <= bounds.YMax())
            << paths[i] << " leaves its place";
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const bool nested = paths[j].rfind(paths[i] + "/", 0) == 0;
            EXPECT_TRUE(Apart(a, rects[j]) || nested) << paths[i] << " overlaps " << paths[j];
        }
    }
}

// `cover`, an element over the screens, shares no pixel with the shown elements at `paths`
// below `root`.
inline void ExpectUncovered(const Engine::RectTransform& cover, const Engine::Transform& root,
                            const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const Engine::Transform* element = root.Find(path);
        ASSERT_NE(element, nullptr) << path;
        if (element->GetSceneObject().ActiveInHierarchy()) {
            EXPECT_TRUE(Apart(
                cover.ScreenRect(),
                element->GetSceneObject().GetComponent<Engine::RectTransform>()->ScreenRect()))
                << cover.GetSceneObject().Name() << " covers " << path;
        }
    }
}
