// The HUD ids that markers and buttons carry (the icon of the same number shows each), and the tool
// modes that decide which markers surround the selected soldier.
#pragma once

constexpr int HUD_WALK_LEFT = 0;
constexpr int HUD_WALK_RIGHT = 1;
constexpr int HUD_JUMP_LEFT = 2;
constexpr int HUD_JUMP_RIGHT = 3;
constexpr int HUD_CLIMB_LEFT = 4;
constexpr int HUD_CLIMB_RIGHT = 5;
constexpr int HUD_GUN_TARGET = 6;
constexpr int HUD_PICKAXE_TARGET = 7;
constexpr int HUD_BLOCK_TARGET = 8;
constexpr int HUD_ROCKET_TARGET = 9;
constexpr int HUD_DIG = 11;
constexpr int HUD_SHOOT = 12;
constexpr int HUD_ROCKET = 13;
constexpr int HUD_BLOCK = 14;
constexpr int HUD_RESTART = 15;
constexpr int HUD_MENU = 16;
constexpr int HUD_SELF = 17;
constexpr int HUD_PUSH_LEFT = 18;
constexpr int HUD_PUSH_RIGHT = 19;
constexpr int HUD_NEXT_SOLDIER = 20;
constexpr int HUD_ICON_COUNT = 21;

// Ids 11 to 16 and 20 are the buttons of the bottom bar; every other id is a marker in the level.
constexpr bool IsHudButton(int id) {
    return (id >= HUD_DIG && id <= HUD_MENU) || id == HUD_NEXT_SOLDIER;
}

constexpr int TOOL_MOVE = 0;
constexpr int TOOL_GUN = 1;
constexpr int TOOL_PICKAXE = 2;
constexpr int TOOL_BLOCK = 3;
constexpr int TOOL_ROCKET = 4;

// The tool that one of the four tool buttons chooses.
constexpr int ToolOfButton(int id) {
    switch (id) {
    case HUD_DIG:
        return TOOL_PICKAXE;
    case HUD_SHOOT:
        return TOOL_GUN;
    case HUD_ROCKET:
        return TOOL_ROCKET;
    default:
        return TOOL_BLOCK;
    }
}

// Directions of the target rays, as a mask; 0 stands for all eight.
constexpr int RAY_UP = 1;
constexpr int RAY_DOWN = 2;
constexpr int RAY_LEFT = 4;
constexpr int RAY_RIGHT = 8;
constexpr int RAY_UP_LEFT = 16;
constexpr int RAY_UP_RIGHT = 32;
constexpr int RAY_DOWN_LEFT = 64;
constexpr int RAY_DOWN_RIGHT = 128;
