// Copies of a picture's rectangle to the screen: opaque, blended, rotated and zoomed, and with
// every effect plus a global alpha. Callers give y downwards; each call flips it to OpenGL's.
#include "engine/gl.h"
#include "engine/graphic.h"

namespace {

// The destination size follows the source rectangle, truncated toward zero, in 16 bits.
short QuadSize(float from, float to) {
    // The difference is cut, not each edge: 0.6 to 32.4 gives 31.8 and so 31.
    return static_cast<short>(static_cast<int>(to - from));
}

} // namespace

// On a screen 415 high, y 0 becomes 415 and y 400 becomes 15. The result is the top edge of the
// quad, which DrawQuad extends downwards.
short KGraphic::FlipY(short y) {
    return static_cast<short>(screenHeight - y);
}

// Skips the bind when the picture's texture is already current. That holds only while code that
// turns texturing off also resets boundTexture, as FillRect does.
void KGraphic::BindTexture() {
    if (textureName == boundTexture)
        return;
    // One target is switched off as the other goes on: with both enabled, OpenGL samples the
    // rectangle target and a 2D picture would not show.
    if (textureTarget == GL_TEXTURE_RECTANGLE_EXT) {
        glEnable(GL_TEXTURE_RECTANGLE_EXT);
        glDisable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_RECTANGLE_EXT);
        glEnable(GL_TEXTURE_2D);
    }
    glBindTexture(textureTarget, textureName);
    boundTexture = textureName;
}

// Takes x and y as the top left corner in OpenGL's upward coordinates, so the bottom edge lies at
// y - h.
void KGraphic::DrawQuad(float sx1, float sy1, float sx2, float sy2, short x, short y, bool flipX,
                        bool flipY) const {
    const int w = QuadSize(sx1, sx2);
    const int h = QuadSize(sy1, sy2);
    // Rectangle textures are addressed in texels, 2D textures in fractions of the texture.
    const float scaleU = textureTarget == GL_TEXTURE_2D ? 1.0f / textureWidth : 1.0f;
    const float scaleV = textureTarget == GL_TEXTURE_2D ? 1.0f / textureHeight : 1.0f;
    // A flip swaps texture coordinates and leaves the vertices alone, so the quad keeps its place:
    // sx1 32 and sx2 64 give left 64 and right 32 before scaling.
    const float left = (flipX ? sx2 : sx1) * scaleU;
    const float right = (flipX ? sx1 : sx2) * scaleU;
    const float top = (flipY ? sy2 : sy1) * scaleV;
    const float bottom = (flipY ? sy1 : sy2) * scaleV;
    glBegin(GL_QUADS);
    glTexCoord2f(left, top);
    glVertex3i(x, y, 0);
    glTexCoord2f(left, bottom);
    glVertex3i(x, y - h, 0);
    glTexCoord2f(right, bottom);
    glVertex3i(x + w, y - h, 0);
    glTexCoord2f(right, top);
    glVertex3i(x + w, y, 0);
    glEnd();
}

void KGraphic::Blit(float sx1, float sy1, float sx2, float sy2, short dx, short dy, bool flipX, bool flipY) {
    if (pictureWidth <= 0)
        return;
    BindTexture();
    glDisable(GL_BLEND);
    glPushMatrix();
    DrawQuad(sx1, sy1, sx2, sy2, dx, FlipY(dy), flipX, flipY);
    glPopMatrix();
}

void KGraphic::BlitAlpha(float sx1, float sy1, float sx2, float sy2, short dx, short dy, bool flipX,
                         bool flipY) {
    if (pictureWidth <= 0)
        return;
    BindTexture();
    glEnable(GL_BLEND);
    // Set again for each copy, because FillRect and DrawLine install blend factors of their own.
    glBlendFunc(blendSource, blendDestination);
    glPushMatrix();
    DrawQuad(sx1, sy1, sx2, sy2, dx, FlipY(dy), flipX, flipY);
    glPopMatrix();
}

void KGraphic::BlitRotoZoom(float sx1, float sy1, float sx2, float sy2, short dx, short dy, float angle,
                            float zoom, bool flipX, bool flipY) {
    if (pictureWidth <= 0 || zoom == 0)
        return;
    const float hw = (sx2 - sx1) / 2;
    const float hh = (sy2 - sy1) / 2;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Moves the origin to the centre of the destination, so rotation and zoom leave the centre in
    // place. With dx 100 and a width of 32 it lies at x 116, and the quad then starts at -16.
    glTranslatef(dx + hw, FlipY(dy) - hh, 0);
    glRotatef(angle, 0, 0, 1);
    // The zero z scale loses nothing, since DrawQuad's vertices all have z 0.
    glScalef(zoom, zoom, 0);
    BindTexture();
    glDisable(GL_BLEND);
    glPushMatrix();
    DrawQuad(sx1, sy1, sx2, sy2, static_cast<short>(static_cast<int>(-hw)),
             static_cast<short>(static_cast<int>(hh)), flipX, flipY);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void KGraphic::BlitEffects(float sx1, float sy1, float sx2, float sy2, short dx, short dy, float angle,
                           float zoom, float alpha, bool flipX, bool flipY) {
    if (pictureWidth <= 0 || zoom == 0 || alpha <= 0)
        return;
    const float hw = (sx2 - sx1) / 2;
    const float hh = (sy2 - sy1) / 2;
    glPushMatrix();
    // Without rotation or zoom the quad is drawn straight at its pixel position; otherwise it is
    // drawn around the translated origin. The choice of DrawQuad call below must match this flag.
    const bool transformed = angle != 0 || zoom != 1;
    if (transformed) {
        glTranslatef(dx + hw, FlipY(dy) - hh, 0);
        if (angle != 0)
            glRotatef(angle, 0, 0, 1);
        if (zoom != 1)
            glScalef(zoom, zoom, 0);
    }
    // At alpha 1 the caller's colour stays in force, so the copy can be tinted.
    if (alpha != 1)
        glColor4f(1, 1, 1, alpha);
    BindTexture();
    glEnable(GL_BLEND);
    glBlendFunc(blendSource, blendDestination);
    glPushMatrix();
    if (transformed)
        DrawQuad(sx1, sy1, sx2, sy2, static_cast<short>(static_cast<int>(-hw)),
                 static_cast<short>(static_cast<int>(hh)), flipX, flipY);
    else
        DrawQuad(sx1, sy1, sx2, sy2, dx, FlipY(dy), flipX, flipY);
    glPopMatrix();
    // Back to opaque white, so neither this alpha nor a caller's tint reaches the next copy.
    glColor4f(1, 1, 1, 1);
    glPopMatrix();
}

// Only stores the factors; BlitAlpha and BlitEffects apply them. For source 0.8 at alpha 0.25 over
// 0.4, standard gives 0.2 + 0.3 = 0.5; the other mode, over a destination alpha of 1, gives 0.2 +
// 0.4 = 0.6.
void KGraphic::SetBlendMode(bool standard) {
    blendSource = GL_SRC_ALPHA;
    blendDestination = standard ? GL_ONE_MINUS_SRC_ALPHA : GL_DST_ALPHA;
}
