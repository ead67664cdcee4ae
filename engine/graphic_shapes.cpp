// Untextured drawing: filled rectangles and lines in screen coordinates. Both leave texturing
// off and forget the bound texture, so the next blit binds its own again.
#include "engine/gl.h"
#include "engine/graphic.h"

void KGraphic::FillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    boundTexture = kNoTexture;
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_EXT);
    if (a == 1.0f) {
        glDisable(GL_BLEND);
        glColor3f(r, g, b);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(r, g, b, a);
    }
    const float height = screenHeight;
    glBegin(GL_QUADS);
    glVertex2i(static_cast<int>(x1), static_cast<int>(height - y1));
    glVertex2i(static_cast<int>(x2), static_cast<int>(height - y1));
    glVertex2i(static_cast<int>(x2), static_cast<int>(height - y2));
    glVertex2i(static_cast<int>(x1), static_cast<int>(height - y2));
    glEnd();
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
}

void KGraphic::DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    boundTexture = kNoTexture;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_EXT);
    glColor4f(r, g, b, a);
    const float height = screenHeight;
    // A line loop through two points draws the segment there and back.
    glBegin(GL_LINE_LOOP);
    glVertex2f(x1, height - y1);
    glVertex2f(x2, height - y2);
    glEnd();
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
}
