// The real game window for tests that draw, and pixel read-back with glReadPixels.
#include "tests/support/gl_fixture.h"

#include <ostream>

#include "engine/display.h"
#include "engine/gl.h"
#include "engine/graphic.h"

KDisplay* GlFixture::display = nullptr;

void PrintTo(const ScreenPixel& pixel, std::ostream* out) {
    *out << "rgba(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a)
         << ")";
}

GlFixture::~GlFixture() {
    delete display;
    display = nullptr;
}

void GlFixture::SetUp() {
    display = new KDisplay;
    if (!display->CreateGameWindow(kWidth, kHeight, -1, true, "Quorvant test")) {
        delete display;
        display = nullptr;
    }
    ASSERT_NE(display, nullptr) << "the game window could not be opened";
    KGraphic::SetClearColor(0, 0, 0, 1);
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    glColor4f(1, 1, 1, 1);
}

void GlFixture::ClearField() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<ScreenPixel> GlFixture::ReadPixels(int x, int y, int width, int height) {
    std::vector<ScreenPixel> bottomUp(static_cast<size_t>(width) * height);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The default read buffer is the one being drawn (the offscreen driver's surface has only
    // one). OpenGL counts rows from the bottom: the block's lowest screen row is its first.
    glReadPixels(x, kHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<ScreenPixel> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            topDown[static_cast<size_t>(row) * width + column] =
                bottomUp[static_cast<size_t>(height - 1 - row) * width + column];
    }
    return topDown;
}

ScreenPixel GlFixture::ReadPixel(int x, int y) {
    return ReadPixels(x, y, 1, 1)[0];
}
