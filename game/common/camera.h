// The camera: the world point shown at the field's top-left corner. The game object is the one
// camera (it eases and clamps it, game/app/game.h); boxes and the coordinate conversions read it
// here, through g_camera, at the moment of each call.
#pragma once

class CCamera {
public:
    int GetCameraX() const { return CameraX; }
    int GetCameraY() const { return CameraY; }

    int CameraX = -16;
    int CameraY = -16;
};

// The game object's camera (bound in game/app/globals.cpp).
extern const CCamera& g_camera;
