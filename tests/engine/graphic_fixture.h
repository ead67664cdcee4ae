// The picture and font tests' window fixture: the shared game-window fixture plus fixture
// pictures written as files, loading them, and a switch for contexts without rectangle textures.
#pragma once

#include <memory>
#include <string>

#include "tests/support/gl_fixture.h"
#include "tests/support/image_file_writer.h"
#include "tests/support/temp_folder.h"

class KGraphic;

class GraphicTest : public GlFixture {
protected:
    // Nearest filtering, so that every texel lands on whole pixels.
    void SetUp() override;
    void TearDown() override;

    static TestPixel ReadPixel(int x, int y);
    // A black field, the default view and an opaque white colour.
    static void ClearScreen();
    // Writes the picture as a 32-bit TGA and loads it, with rectangle textures as the context has
    // them unless told otherwise.
    std::unique_ptr<KGraphic> Load(const TestPicture& picture, bool rectangleTextures = true);
    std::string WritePicture(const std::string& name, const TestPicture& picture) const;
    void UseRectangleTextures(bool available) const;

    TempFolder folder;

private:
    bool driverHasRectangles = false;
    int loads = 0;
};

// Tolerant comparison of colour for blended results (each channel is rounded to 8 bits).
::testing::AssertionResult NearPixel(const TestPixel& got, const TestPixel& want, int tolerance);
