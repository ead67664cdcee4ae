// One entry of the level list: a box that shows a level's name beside a small round picture telling
// whether the level can be played. The interface keeps the buttons by value.
#pragma once

#include "game/common/box.h"

#include <string>

class CLevelButton : public CBox {
public:
    CLevelButton() = default;
    ~CLevelButton() override = default;
    CLevelButton(const CLevelButton&) = default;
    CLevelButton& operator=(const CLevelButton&) = default;

    // The label in the tint the caller has set, then the state picture: red under the pointer when
    // locked, green under the pointer when open, empty elsewhere.
    void Draw(bool locked) const;

    std::string Label;
};
