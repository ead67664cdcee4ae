// The base of the world's transient objects (rockets, explosions, falling and sliding blocks...).
// The world owns every effect, updates and draws all of them and deletes them all at once.
#pragma once

enum EffectType {
    EFFECT_BLOCKING = 0,    // while unfinished, the cell physics starts nothing
    EFFECT_BACKGROUND = 100 // debris and chain blasts: the physics goes on
};

class CEffect {
public:
    CEffect() = default;
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    virtual void Draw() = 0;
    virtual void Update() = 0;
    virtual ~CEffect() = default;

    bool IsFinished() const { return finished; }
    int GetType() const { return type; }

protected:
    bool finished = false;
    int type = EFFECT_BLOCKING;
};
