// Box placement through the camera, the inclusive hit test, and the outline drawn for debugging.
#include "game/common/box.h"

#include "engine/graphic.h"
#include "engine/input_state.h"
#include "game/common/coordinates.h"

// Boxes hold world edges and apply the camera only when asked, so a still box shifts on screen as
// the view scrolls. Moving reads width and height first, because both are differences of the
// edges: left 10, right 42 moved to x 100 ends at right 132. Hit tests convert the point to world
// pixels instead of converting the box.
void CBox::MoveTo(int x, int y) {
    const int w = GetWidth();
    const int h = GetHeight();
    left = x;
    top = y;
    SetWidth(w);
    SetHeight(h);
}

void CBox::MoveToScreen(int x, int y) {
    MoveTo(ScreenToWorldX(x), ScreenToWorldY(y));
}

int CBox::GetScreenLeft() const {
    return WorldToScreenX(left);
}

int CBox::GetScreenRight() const {
    return WorldToScreenX(right);
}

int CBox::GetScreenTop() const {
    return WorldToScreenY(top);
}

int CBox::GetScreenBottom() const {
    return WorldToScreenY(bottom);
}

// With the camera at -16, screen x 16 is world x 0, so a box from 0 to 32 accepts screen x 16 to
// 48.
bool CBox::ContainsScreenPoint(int x, int y) const {
    const int wx = ScreenToWorldX(x);
    const int wy = ScreenToWorldY(y);
    return left <= wx && wx <= right && top <= wy && wy <= bottom;
}

void CBox::DrawDebug() const {
    DrawOutline(0.0f, 1.0f, 0.0f);
}

void CBox::DrawOutline(float r, float g, float b) const {
    const float l = static_cast<float>(GetScreenLeft());
    const float rt = static_cast<float>(GetScreenRight());
    const float t = static_cast<float>(GetScreenTop());
    const float bt = static_cast<float>(GetScreenBottom());
    KGraphic::DrawLine(l, t, rt, t, r, g, b, 1.0f);
    KGraphic::DrawLine(rt, t, rt, bt, r, g, b, 1.0f);
    KGraphic::DrawLine(rt, bt, l, bt, r, g, b, 1.0f);
    KGraphic::DrawLine(l, bt, l, t, r, g, b, 1.0f);
}

bool PointerIn(const CBox& box) {
    return box.ContainsScreenPoint(KInputState::GetMouseX(), KInputState::GetMouseY());
}
