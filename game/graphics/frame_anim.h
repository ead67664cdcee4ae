// An animation over whole picture files, one KGraphic per frame: one step per drawing call.
// Plays the rifle shot and the interface's menu and screen pictures; frames are shared pointers.
#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

class KGraphic;

class CFrameAnim {
public:
    CFrameAnim() = default;
    virtual ~CFrameAnim() = default;

    void AddFrame(const std::string& name);
    // A picture loaded once and shown by many animations (every soldier's rifle shot).
    void AddFrame(const boost::shared_ptr<KGraphic>& picture) { frames.push_back(picture); }
    // A frame's picture from its file, as AddFrame(name) loads it.
    static boost::shared_ptr<KGraphic> LoadFrame(const std::string& name);
    void Clear() { frames.clear(); }
    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    void SetDelay(int ticks) { delay = ticks; }
    void SetLoop(bool flag) { loop = flag; }
    void SetAlpha(bool flag) { alpha = flag; }
    bool GetAlpha() const { return alpha; }
    void SetScale(float value) { scale = value; }
    float GetScale() const { return scale; }
    void SetFrame(int index) { frame = index; }
    int GetFrame() const { return frame; }
    void ToggleFlipH() { mirror = !mirror; }
    void ToggleFlipV() { flip = !flip; }
    // 0 for a frame number outside the list.
    int GetFrameWidth(int index) const;
    int GetFrameHeight(int index) const;

    void Draw(int x, int y);
    void DrawFrame(int index, int x, int y);

private:
    void Advance();
    void Blit(KGraphic& picture, int x, int y);

    int delay = 8;
    int tickCounter = 0;
    int frame = 0;
    bool mirror = false;
    bool flip = false;
    bool loop = true;
    std::vector<boost::shared_ptr<KGraphic>> frames;
    bool alpha = false;
    float scale = 1.0f;
};
