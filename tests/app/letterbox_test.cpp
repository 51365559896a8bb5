/*
 * Checks how a 1152x648 stage is fitted into windows of other shapes and how points are mapped
 * between the two. One test compares fitted boxes with worked values and sends points through both
 * mappings; the other looks at the stage's edges and at windows without area. Mapping does not
 * clip, so a point that may lie in a bar goes through toStage first and showsStagePoint second.
 */
#include "app/letterbox.h"

#include <gtest/gtest.h>

namespace {

constexpr int kW = 1152, kH = 648;

TEST(LetterboxTest, FitsCentredWithAspectKept) {
    struct Case {
        int windowW, windowH;
        double x, y, scale;
    };
    // The smaller of the two ratios sets the scale and the spare length is halved into bars. For
    // 800x600 they are 800/1152 = 0.694 and 600/648 = 0.926, so the height is 450 and y is (600 -
    // 450) / 2 = 75.
    const Case cases[] = {
        {1152, 648, 0, 0, 1},     // the stage's own size
        {2304, 1296, 0, 0, 2},    // twice as large
        {576, 648, 0, 162, 0.5},  // taller: bars above and below
        {1600, 648, 224, 0, 1},   // wider: bars left and right
        {800, 600, 0, 75, 800.0 / 1152},
        {1153, 649, 0, 0.21875, 1153.0 / 1152},  // one pixel more: no rounding
        {1, 1, 0, 0.21875, 1.0 / 1152},          // tiny but still shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowW << "x" << c.windowH);
        const app::Letterbox box = app::Letterbox::fit(c.windowW, c.windowH, kW, kH);
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_NEAR(box.x, c.x, 1e-9);
        EXPECT_NEAR(box.y, c.y, 1e-9);
        EXPECT_DOUBLE_EQ(box.width, kW * c.scale);
        EXPECT_DOUBLE_EQ(box.height, kH * c.scale);
        EXPECT_LE(box.width, c.windowW + 1e-9);
        EXPECT_LE(box.height, c.windowH + 1e-9);

        double sx = 0, sy = 0;
        // Dividing by 2.0 keeps the half pixel: the centre of 1153 is 576.5, not 576.
        box.toStage(c.windowW / 2.0, c.windowH / 2.0, sx, sy);
        EXPECT_NEAR(sx, kW / 2.0, 1e-9) << "window centre is stage centre";
        EXPECT_NEAR(sy, kH / 2.0, 1e-9);
        box.toStage(box.x, box.y, sx, sy);
        EXPECT_NEAR(sx, 0, 1e-9) << "the box's corner is the stage's";
        EXPECT_NEAR(sy, 0, 1e-9);

        double wx = 0, wy = 0;
        box.toWindow(300, 200, wx, wy);
        box.toStage(wx, wy, sx, sy);
        EXPECT_NEAR(sx, 300, 1e-9) << "round trip";
        EXPECT_NEAR(sy, 200, 1e-9);
    }
}

TEST(LetterboxTest, BarsAndEmptyWindowsAreOffTheStage) {
    const app::Letterbox tall = app::Letterbox::fit(576, 648, kW, kH);
    double sx = 0, sy = 0;
    tall.toStage(288, 100, sx, sy);  // in the top bar
    EXPECT_FALSE(tall.showsStagePoint(sx, sy, kW, kH));
    tall.toStage(288, 162 + 323.5, sx, sy);  // the last row of the stage
    EXPECT_TRUE(tall.showsStagePoint(sx, sy, kW, kH));
    // (486 - 162) / 0.5 = 648, one past the last row 647, so the lower edge is exclusive.
    tall.toStage(288, 162 + 324, sx, sy);  // the first row of the bottom bar
    EXPECT_FALSE(tall.showsStagePoint(sx, sy, kW, kH));

    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 500}, std::pair{-5, 10}}) {
        const app::Letterbox none = app::Letterbox::fit(w, h, kW, kH);
        EXPECT_EQ(none.scale, 0);
        none.toStage(0, 0, sx, sy);
        EXPECT_FALSE(none.showsStagePoint(sx, sy, kW, kH)) << w << "x" << h;
    }
}

}  // namespace
