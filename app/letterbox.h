#pragma once

namespace app {

// Where the stage shows inside a window: scaled to fit with its aspect kept,
// centred, bars around it. Pure arithmetic, in whatever units the window
// size is given (window points for the pointer, output pixels for drawing).
struct Letterbox {
    double x = 0, y = 0;  // top-left of the stage in the window
    double scale = 0;     // window units per stage pixel; 0 when nothing shows
    double width = 0, height = 0;

    static Letterbox fit(int windowW, int windowH, int stageW, int stageH);

    // Stage pixels of a window point (outside 0..stage size over the bars).
    void toStage(double wx, double wy, double& sx, double& sy) const;
    void toWindow(double sx, double sy, double& wx, double& wy) const;
    bool showsStagePoint(double sx, double sy, int stageW, int stageH) const {
        return scale > 0 && sx >= 0 && sy >= 0 && sx < stageW && sy < stageH;
    }
};

}  // namespace app
