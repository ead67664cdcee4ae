// Loading, stepping and drawing a frame animation. A frame file that fails to load still becomes a
// frame, with an empty picture that draws nothing.
#include "game/graphics/frame_anim.h"

#include "engine/graphic.h"
#include "engine/system.h"
#include "game/common/field.h"
#include "game/graphics/anim_step.h"

boost::shared_ptr<KGraphic> CFrameAnim::LoadFrame(const std::string& name) {
    // Each call builds a new KGraphic; to share one picture, load it once and pass the pointer to
    // the other AddFrame.
    boost::shared_ptr<KGraphic> picture(new KGraphic());
    picture->LoadPicture(KSystem::MakePath(name.c_str()), true, true);
    // A load leaves the identity in the model-view matrix; put the 2D view back.
    KGraphic::ResetView();
    return picture;
}

void CFrameAnim::AddFrame(const std::string& name) {
    frames.push_back(LoadFrame(name));
}

// The width is the picture's own, with scale not applied.
int CFrameAnim::GetFrameWidth(int index) const {
    if (index < 0 || index >= static_cast<int>(frames.size())) {
        return 0;
    }
    return static_cast<int>(frames[index]->GetWidth());
}

int CFrameAnim::GetFrameHeight(int index) const {
    if (index < 0 || index >= static_cast<int>(frames.size())) {
        return 0;
    }
    return static_cast<int>(frames[index]->GetHeight());
}

// With the default delay of 8, the first eight calls keep frame 0 and the ninth moves to frame 1,
// which then lasts nine calls.
void CFrameAnim::Advance() {
    StepAnimFrame(frame, tickCounter, delay, static_cast<int>(frames.size()), loop);
}

void CFrameAnim::Draw(int x, int y) {
    if (frames.empty()) {
        return;
    }
    // Stepping comes before the visibility tests, so the animation also runs on while off screen.
    Advance();
    // SetFrame stores any number and Clear leaves the frame as it was, so the index can still be
    // out of range here.
    if (frame < 0 || frame >= static_cast<int>(frames.size())) {
        return;
    }
    KGraphic& picture = *frames[frame];
    if (picture.GetWidth() * scale + x < 0.0f || x > kFieldWidth) {
        return;
    }
    if (picture.GetHeight() * scale + y < 0.0f || y > kFieldHeight) {
        return;
    }
    Blit(picture, x, y);
}

// Neither steps the animation nor tests visibility, so the current frame and its counter stay
// untouched.
void CFrameAnim::DrawFrame(int index, int x, int y) {
    if (index < 0 || index >= static_cast<int>(frames.size())) {
        return;
    }
    Blit(*frames[index], x, y);
}

void CFrameAnim::Blit(KGraphic& picture, int x, int y) {
    // This is where a picture that failed to load drops out.
    if (picture.GetWidth() <= 0) {
        return;
    }
    const float w = picture.GetWidth();
    const float h = picture.GetHeight();
    const auto dx = static_cast<short>(x);
    const auto dy = static_cast<short>(y);
    // Only the alpha path passes the scale on; the plain blit is not given it.
    if (alpha) {
        picture.BlitEffects(0, 0, w, h, dx, dy, 0.0f, scale, 1.0f, mirror, flip);
    } else {
        picture.Blit(0, 0, w, h, dx, dy, mirror, flip);
    }
}
