// The game's window-message handler, installed by the entry function. While a level is played it
// turns the two keys, presses, drags and releases into game actions; on the screens it hands each
// release on to OnScreenRelease.
#pragma once

#include "engine/display.h"

int OnGameMessage(KWindow* window, KMessage message, KWParam wParam, KLParam lParam);

// Drag scrolling. A press on empty space records its client point and the camera there; both start
// coordinates 0 means no drag is recorded. The pointer shows its second frame while g_dragging is
// set, which happens only on levels that can scroll.
extern bool g_dragging;
extern int g_dragStartX;
extern int g_dragStartY;
extern int g_dragCameraX;
extern int g_dragCameraY;
