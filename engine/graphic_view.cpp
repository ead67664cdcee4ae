// The state all pictures share: screen size, clear colour, the 2D view and the texture filter.
#include "engine/graphic.h"

#include "engine/gl.h"

short KGraphic::screenWidth = 0;
short KGraphic::screenHeight = 0;
short KGraphic::colorDepth = 0;
bool KGraphic::linearFilter = false;
// Starts as no texture, so the first blit has to bind.
unsigned int KGraphic::boundTexture = KGraphic::kNoTexture;

// Needs a current OpenGL context. SetView and FlipY work from the size stored here.
void KGraphic::SetScreenSize(short width, short height, short depth) {
    screenWidth = width;
    screenHeight = height;
    colorDepth = depth;
    SetTextureFilter(false);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
}

void KGraphic::SetClearColor(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
}

void KGraphic::SetView(float x, float y, float angle, float zoom, bool clear) {
    boundTexture = kNoTexture;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel with the origin at the bottom left, which is why drawing code flips y.
    glOrtho(0, screenWidth, 0, screenHeight, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    if (clear)
        glClear(GL_COLOR_BUFFER_BIT);
    const int halfWidth = screenWidth / 2;
    const int halfHeight = screenHeight / 2;
    glLoadIdentity();
    // The calls act on a point in reverse order: shift by x and y, centre to origin, zoom, rotate,
    // centre back. On a 480 wide screen at zoom 2, x 250 lands at 260, and a shift of 10 moves the
    // picture 20 pixels.
    glTranslatef(static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0);
    glRotatef(angle, 0, 0, 1);
    glScalef(zoom, zoom, 0);
    glTranslatef(static_cast<float>(-halfWidth), static_cast<float>(-halfHeight), 0);
    glTranslatef(x, y, 0);
    glDisable(GL_DEPTH_TEST);
}

void KGraphic::ResetView() {
    SetView(0, 0, 0, 1.0f, false);
}

// OpenGL keeps the filter in the texture object, so these calls reach the textures bound to the
// two targets at that moment.
void KGraphic::SetTextureFilter(bool linear) {
    linearFilter = linear;
    const float filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(GL_TEXTURE_RECTANGLE_EXT, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameterf(GL_TEXTURE_RECTANGLE_EXT, GL_TEXTURE_MAG_FILTER, filter);
}
