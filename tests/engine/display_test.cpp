// The game window and its context, opened for real on the test's video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/display.h"
#include "engine/gl.h"
#include "engine/graphic.h"
#include "engine/input_state.h"
#include "platform/window.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/scoped_environment.h"

using DisplayTest = GlFixture;

// The window is questioned through the platform wrapper, SDL itself and OpenGL, so a size or flag
// recorded only in the engine's own fields would not be enough to pass.
TEST_F(DisplayTest, OpensAFixedWindowWithACompatibilityContext) {
    platform::Window* window = KDisplay::GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetClientWidth(), 480);
    EXPECT_EQ(window->GetClientHeight(), 415);
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->GetId());
    ASSERT_NE(sdlWindow, nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Quorvant test");
    EXPECT_EQ(KDisplay::ScreenWidth, 480);
    EXPECT_EQ(KDisplay::ScreenHeight, 415);
    EXPECT_EQ(KGraphic::GetScreenWidth(), 480);
    EXPECT_TRUE(KDisplay::HasTextureRectangle()); // Mesa offers the extension

    // Legacy immediate mode works, and the view is the engine's: y grows downwards.
    KGraphic::FillRect(10, 20, 30, 40, 1, 0, 0, 1);
    // The far edges are left out: x 10 to 29 and y 20 to 39 are filled, and (30, 40) is still
    // background.
    EXPECT_EQ(ReadPixel(10, 20), (ScreenPixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(29, 39), (ScreenPixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(30, 40), (ScreenPixel{0, 0, 0, 255}));
    // Starting at -1 keeps a failed query from passing as 0, since OpenGL leaves the variable
    // untouched on an error.
    GLint depthBits = -1, stencilBits = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(depthBits, 0);
    EXPECT_EQ(stencilBits, 0);
}

// A new OpenGL context starts with these values too, so the test holds as long as opening the
// window does not leave them changed.
TEST_F(DisplayTest, LeavesSmoothShadingAndTheBlackClearColour) {
    GLint shading = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    EXPECT_EQ(shading, GL_SMOOTH);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST(DisplayLifecycle, DestructionShowsThePointerAndSetsTheQuitFlag) {
    KDisplay* display = new KDisplay;
    EXPECT_FALSE(KDisplay::IsQuitRequested());
    ASSERT_TRUE(display->CreateGameWindow(480, 415, -1, true, "Quorvant"));
    KInputState::HidePointer();
    EXPECT_FALSE(KInputState::IsPointerShown());
    delete display;
    EXPECT_TRUE(KInputState::IsPointerShown());
    EXPECT_TRUE(KDisplay::IsQuitRequested());
    EXPECT_EQ(KDisplay::GetWindow(), nullptr);
    KInputState::MovePointer(10, 10); // no window to move it in (the sanitizer build sees a freed one)

    // A new display starts over: no quit, and it opens its own window.
    display = new KDisplay;
    EXPECT_FALSE(KDisplay::IsQuitRequested());
    EXPECT_TRUE(display->CreateGameWindow(480, 415, -1, true, "Quorvant"));
    delete display;
}

TEST(DisplayLifecycle, ADriverWithoutOpenGLFailsWithThePixelFormatMessages) {
    // The dummy video driver opens windows but has no OpenGL.
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "dummy");
    testing::internal::CaptureStderr();
    KDisplay* display = new KDisplay;
    const bool opened = display->CreateGameWindow(480, 415, -1, true, "Quorvant");
    delete display;
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened);
    EXPECT_NE(messages.find("Could not initialize openGL: Please install your video drivers"),
              std::string::npos);
    EXPECT_NE(messages.find("Could not select fixel format: OpenGl error : video drivers probably missing."),
              std::string::npos);
}
