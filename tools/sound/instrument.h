// An instrument of the band: named layers that together play one note.
#pragma once

#include <string>
#include <vector>

#include "tools/sound/layer.h"

class Instrument {
public:
    explicit Instrument(const std::string& instrumentName) : name(instrumentName) {}
    void Add(const Layer& layer) { layers.push_back(layer); }
    void Play(const Note& note, const Bus& bus) const {
        for (const Layer& layer : layers)
            layer.Render(note, bus);
    }
    const std::string& Name() const { return name; }
    bool Empty() const { return layers.empty(); }

private:
    std::string name;
    std::vector<Layer> layers;
};
