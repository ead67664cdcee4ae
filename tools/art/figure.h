// The soldier: one jointed figure (helmet and head, torso, arms and legs, boots, the tool in hand)
// drawn facing right in a 50 × 50 cell from one pose. Poses come from the pose table of assets/art.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "tools/art/canvas.h"

enum class Tool { Sling, None, Rifle, Pick, Launcher };

struct Point {
    double x = 0, y = 0;
};

// Angles in degrees. Limbs: 0 hangs straight down, positive swings forward (to the right). Knees bend
// the shin backwards, elbows bend the forearm forwards. Tool angles: 0 points right, 90 up.
struct Pose {
    double hipX = 25, hipY = 31;
    bool ground = true; // move the figure so that its lower boot rests on y 45
    double lean = 0, headTilt = 0;
    double thighNear = 0, kneeNear = 0, thighFar = 0, kneeFar = 0;
    double armNear = 0, elbowNear = 0, armFar = 0, elbowFar = 0;
    bool reachNear = false, reachFar = false; // arms reach for the points below instead
    Point handNear, handFar;
    Tool tool = Tool::Sling;
    double aim = 0;
    double rotate = 0; // the whole figure, about its feet
    double shiftX = 0, shiftY = 0;
    double alpha = 1;
    double glow = 0; // the exit's light washing over the figure
};

// Reads the pose table: named poses, the walk and push cycles, and one line per sheet cell.
class PoseTable {
public:
    bool Load(const std::string& path, std::string* error);
    // The pose of a cell of a sheet ("soldier1" ...), false when the table has none.
    bool Find(const std::string& sheet, int cell, Pose* pose) const;

private:
    bool Parse(const std::vector<std::string>& words, size_t first, Pose* pose, std::string* error) const;
    std::map<std::string, Pose> named;
    std::map<std::string, std::map<std::string, double>> cycles;
    std::map<std::string, Pose> cells; // "sheet:cell"
};

void DrawFigure(cairo_t* cr, const Palette& p, const Pose& pose);
