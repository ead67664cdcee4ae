// A fixture with the real game window: 480 x 415 through KDisplay on whatever video driver the
// test runs with (the offscreen driver under ctest), opened for each test and closed after its
// TearDown, so that no test inherits the display's static state (the quit flag, the hook, the
// focus, the OpenGL state) from the one before. Pixels are read back from the frame being drawn, in
// screen coordinates (y down from the top-left corner).
#pragma once

#include <gtest/gtest.h>

#include <vector>

class KDisplay;

struct ScreenPixel {
    unsigned char r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ScreenPixel& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};
void PrintTo(const ScreenPixel& pixel, std::ostream* out);

class GlFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 415;

    ~GlFixture() override;

protected:
    // Every test starts from a new window with a black field and the engine's 2D view.
    void SetUp() override;

    // The pixel at screen point (x, y) of the frame being drawn (read before presenting it).
    static ScreenPixel ReadPixel(int x, int y);
    // A width x height block whose top-left corner is (x, y), row by row from the top.
    static std::vector<ScreenPixel> ReadPixels(int x, int y, int width, int height);
    // Clears the frame being drawn to black.
    static void ClearField();

    static KDisplay* display;
};
