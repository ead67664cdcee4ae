// Definitions of the program-wide objects. The game object and the interface object stand in this
// one file, in this order, so that they are built in this order before the entry function runs and
// the interface is destroyed before the game object at exit.
#include "engine/display.h"
#include "game/app/game.h"
#include "game/app/win_main.h"
#include "game/ui/interface.h"

std::unique_ptr<KDisplay> g_display;

CGame g_game;
CInterface g_interface;
// The game object is the camera the field is shown through.
const CCamera& g_camera = g_game;
