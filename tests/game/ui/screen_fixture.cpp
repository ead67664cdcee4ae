// The screens' fixture: the world, the interface's pictures, the three fonts and the sound slots as
// start-up loads them (the headless set-up), and everything given back so the next test starts
// clean.
#include "tests/game/ui/screen_fixture.h"

#include "engine/display.h"
#include "engine/graphic.h"
#include "game/app/game.h"
#include "game/app/headless.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "platform/window.h"
#include "tests/game/world/world_fixture.h"

#include <SDL.h>

// Brings the whole game up for one test and offers ways to drive and inspect it. Setup runs the GL
// fixture first, because the headless start-up opens no window of its own and uses that one. Tests
// then set the global mode, draw frames that may change it, and count pixels read back.
void ScreenTest::SetUp() {
    GlFixture::SetUp();
    HeadlessOptions options;
    options.window = false; // the fixture's window serves
    options.sounds = true;
    SetUpHeadless(options);
    // Borrowed from g_world, which keeps ownership; a test that replaces the world must fetch this
    // again.
    world = g_world.get();
    // A position left by an earlier test could otherwise highlight a row.
    MovePointer(0, 0);
}

void ScreenTest::TearDown() {
    ShutDownHeadless();
    world = nullptr;
}

void ScreenTest::MovePointer(int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(KDisplay::GetWindow()->GetId());
    SDL_WarpMouseInWindow(window, x, y);
}

int ScreenTest::CountPixels(int x, int y, int width, int height,
                            const std::function<bool(const ScreenPixel&)>& test) {
    int n = 0;
    for (const ScreenPixel& p : ReadPixels(x, y, width, height)) {
        n += test(p) ? 1 : 0;
    }
    return n;
}

void ScreenTest::DrawFrame() {
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    g_interface.Draw();
}

// The mode is checked before each draw, so one that already differs returns true with nothing
// drawn.
bool ScreenTest::DrawWhile(int mode, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (g_game.Mode != mode) {
            return true;
        }
        DrawFrame();
    }
    return false;
}

// Needs at least one row, all as long as the first, which sets the width. {"S.E", "###"} gives
// width=3&height=2&map=5000,0,2500,1,1,1. The counts go in verbatim, so they must already be
// key=value pairs joined by '&'.
std::string ScreenTest::Level(const std::vector<std::string>& rows, const std::string& counts,
                              const std::string& name) {
    std::string map;
    for (const std::string& row : rows) {
        for (char c : row) {
            const char* value = c == '#' ? "1" : c == 'S' ? "5000" : c == 'E' ? "2500" : "0";
            map += (map.empty() ? "" : ",") + std::string(value);
        }
    }
    return "width=" + std::to_string(rows[0].size()) + "&height=" + std::to_string(rows.size()) +
           "&map=" + map + "&" + counts + "&pushes=0&kamikazes=0&info=Walk to the exit&moves=-1&name=" + name;
}
