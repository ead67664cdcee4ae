// The one game object: the game mode that drives update, drawing and input, the camera with its
// eased target, and the fade from black. The main loop runs one update and one render per turn.
// The camera's point is the CCamera base, which boxes and conversions on every floor read.
#pragma once

#include "game/common/camera.h"

#include <functional>

// Game modes.
constexpr int MODE_TITLE = 1;
constexpr int MODE_MENU_SLIDE_IN = 2;
constexpr int MODE_MAIN_MENU = 3;
constexpr int MODE_PLAYING = 4;
constexpr int MODE_FADE_IN = 6;
constexpr int MODE_NONE = 7;
constexpr int MODE_MISSION_FAILED = 8;
constexpr int MODE_LEVEL_SELECT = 9;
constexpr int MODE_OPTIONS = 11;
constexpr int MODE_GAME_MENU_SLIDE_IN = 12;
constexpr int MODE_GAME_MENU = 13;
constexpr int MODE_GAME_MENU_SLIDE_OUT = 14;
constexpr int MODE_MISSION_COMPLETE = 15;

class CGame : public CCamera {
public:
    CGame() = default;
    virtual ~CGame() = default;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // The main loop: one turn after the other until a quit is requested.
    void Run();
    // One turn of the main loop: one window message, one tick, one frame presented (paced by the
    // frame cap). The tests and tools run the game turn by turn through it, with the cap off.
    void Turn(const std::function<void()>& beforePresent = nullptr);
    // One tick.
    void Update();
    // One frame, ending with the present; beforePresent, when given, runs once the frame is drawn
    // and before it is shown (the tools read it back there).
    void Render(const std::function<void()>& beforePresent = nullptr);
    // The frame drawn into the back buffer without the present (tools read it back).
    void DrawFrame();

    // Both clamp to the level; on a level of at most 14 x 11 cells the target never moves.
    void SetCameraTarget(int x, int y);
    void SetCamera(int x, int y);
    // Remembers the current mode and fades into it from black.
    void StartFadeIn();

    int Mode = MODE_TITLE;
    int TargetX = -16;
    int TargetY = -16;
    float FadeLevel = 0;
    float FadeStep = 0;
    double Easing = 0.2;
    int ModeAfterFade = MODE_NONE;

private:
    // False on a small level, where the camera does not scroll.
    static bool ClampToLevel(int& x, int& y);
    void EaseCamera();
    void UpdateLevel();
    // The squad's tick in squad order; false once a soldier's update has ended or reloaded the level.
    bool UpdateSquad();
};

extern CGame g_game;
