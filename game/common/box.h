// An integer rectangle in world pixels, with its edges relative to the camera and the hit test of every
// click. Right and bottom are inclusive: a box of width w accepts w + 1 columns.
#pragma once

class CBox {
public:
    CBox() = default;
    virtual ~CBox() = default;
    CBox(const CBox&) = default;
    CBox& operator=(const CBox&) = default;

    virtual void DrawDebug() const;
    virtual void DrawOutline(float r, float g, float b) const;

    int GetLeft() const { return left; }
    int GetRight() const { return right; }
    int GetTop() const { return top; }
    int GetBottom() const { return bottom; }
    int GetWidth() const { return right - left; }
    void SetWidth(int w) { right = left + w; }
    int GetHeight() const { return bottom - top; }
    void SetHeight(int h) { bottom = top + h; }
    void MoveTo(int x, int y);
    void MoveToScreen(int x, int y);

    int GetScreenLeft() const;
    int GetScreenRight() const;
    int GetScreenTop() const;
    int GetScreenBottom() const;
    bool ContainsScreenPoint(int x, int y) const;

private:
    int left = 0;
    int right = 0;
    int top = 1;
    int bottom = 1;
};

// Whether the pointer, where the input state last saw it, lies in the box: the hover test of the
// buttons, rows and markers that light up under it.
bool PointerIn(const CBox& box);
