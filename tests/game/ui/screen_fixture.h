// The screens on the real game window with the build's own pictures, fonts and sounds, over a real
// world: what the entry function sets up before the first frame. The pointer is moved for real.
#pragma once

#include "tests/support/gl_fixture.h"

#include <functional>
#include <string>

class CWorld;

class ScreenTest : public GlFixture {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Puts the pointer at a client point of the game window.
    static void MovePointer(int x, int y);
    // Pixels of the block (x, y, width, height) for which the test holds.
    static int CountPixels(int x, int y, int width, int height,
                           const std::function<bool(const ScreenPixel&)>& test);
    static bool IsRed(const ScreenPixel& p) { return p.r > 150 && p.g < 80 && p.b < 80; }
    static bool IsDark(const ScreenPixel& p) { return p.r < 60 && p.g < 60 && p.b < 60; }
    static bool IsWhite(const ScreenPixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    // One drawn frame of the interface, as the game draws it outside play.
    static void DrawFrame();
    // Keeps drawing until the game mode is no longer the given one; false after a limit.
    static bool DrawWhile(int mode, int limit = 1000);

    // A level text of the given map rows ('.' empty, '#' ground, 'S' soldier, 'E' exit).
    static std::string Level(const std::vector<std::string>& rows, const std::string& counts,
                             const std::string& name = "Test");

protected:
    CWorld* world = nullptr;
};
