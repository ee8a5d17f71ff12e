// How far what a renderer draws moved on the screen from one drawn frame to the next.
#include "platform/sdl/screen_steps.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::ScreenSteps;

TEST(ScreenSteps, HelloTheFarthestCornerOfAnythingThatMovedIsTheStep) {
    ScreenSteps steps;
    const int a = 0, b = 0;
    steps.BeginFrame();
    steps.At(0, &a, Rect(10, 10, 100, 40));
    steps.At(1, &b, Rect(300, 300, 0, 0));
    EXPECT_EQ(steps.Largest(), 0) << "nothing was seen before";

    steps.BeginFrame();
    steps.At(0, &a, Rect(5, 10, 110, 40));  // grows 5 left and 5 right
    steps.At(1, &b, Rect(303, 296, 0, 0));
    EXPECT_FLOAT_EQ(steps.Largest(), 5);

    steps.BeginFrame();
    steps.At(0, &a, Rect(5, 10, 110, 40));
    steps.At(1, &b, Rect(303, 296, 0, 0));
    EXPECT_EQ(steps.Largest(), 0);
}

TEST(ScreenSteps, WhatComesGoesOrChangesItsPlaceInTheListCountsNoStep) {
    ScreenSteps steps;
    const int a = 0, b = 0;
    steps.BeginFrame();
    steps.At(0, &a, Rect(0, 0, 10, 10));
    steps.BeginFrame();  // a is not drawn
    steps.BeginFrame();
    steps.At(0, &a, Rect(500, 0, 10, 10));
    EXPECT_EQ(steps.Largest(), 0) << "a was not seen in the frame before";
    steps.BeginFrame();
    steps.At(0, &b, Rect(0, 400, 10, 10));
    steps.At(1, &a, Rect(500, 0, 10, 10));
    EXPECT_EQ(steps.Largest(), 0) << "b took a's place, a moved to a new one";
}

}  // namespace
