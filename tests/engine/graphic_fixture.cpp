// The fixture of graphic_fixture.h on the shared game window.
#include "tests/engine/graphic_fixture.h"

#include <cstdlib>

#include "engine/display.h"
#include "engine/gl.h"
#include "engine/graphic.h"

// Prepares the shared game window for picture tests and turns test pictures into loaded graphics.
// SetUp records the driver's own answer about rectangle textures before a test can override it,
// and TearDown puts that answer and the default view back while the base fixture is still up. Load
// switches the answer just for the duration of one load.
void GraphicTest::SetUp() {
    GlFixture::SetUp();
    driverHasRectangles = KDisplay::HasTextureRectangle();
    KGraphic::SetTextureFilter(false);
}

void GraphicTest::TearDown() {
    UseRectangleTextures(driverHasRectangles);
    KGraphic::ResetView();
    GlFixture::TearDown();
}

TestPixel GraphicTest::ReadPixel(int x, int y) {
    const ScreenPixel p = GlFixture::ReadPixel(x, y);
    return {p.r, p.g, p.b, p.a};
}

void GraphicTest::ClearScreen() {
    KGraphic::SetClearColor(0, 0, 0, 1);
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    glColor4f(1, 1, 1, 1);
}

std::string GraphicTest::WritePicture(const std::string& name, const TestPicture& picture) const {
    return folder.Write(name, TgaFile(picture, 32, true));
}

std::unique_ptr<KGraphic> GraphicTest::Load(const TestPicture& picture, bool rectangleTextures) {
    // The counter gives every picture of a test its own file, so a later load does not overwrite
    // an earlier one.
    const std::string path = WritePicture("picture" + std::to_string(++loads) + ".tga", picture);
    UseRectangleTextures(rectangleTextures && driverHasRectangles);
    auto graphic = std::make_unique<KGraphic>();
    // A failed load is reported but does not stop the test: the caller still gets a graphic, never
    // null.
    EXPECT_TRUE(graphic->LoadPicture(path.c_str(), true, true)) << path;
    UseRectangleTextures(driverHasRectangles);
    return graphic;
}

void GraphicTest::UseRectangleTextures(bool available) const {
    KDisplay::SetTextureRectangleForTests(available);
}

::testing::AssertionResult NearPixel(const TestPixel& got, const TestPixel& want, int tolerance) {
    // Alpha is left out of the comparison.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want (" << int(want.r)
           << ", " << int(want.g) << ", " << int(want.b) << ")";
}
