// The pictures of the cell-sized and area effects: entries of the world's tile-picture table,
// borrowed (the table owns them), and the one way those effects put a frame on screen.
#pragma once

#include <initializer_list>
#include <vector>

class CBox;
class CTile;

// The table's pictures for the entries, in order; null where the table has no such entry yet.
std::vector<CTile*> TableFrames(std::initializer_list<int> entries);
// Draws frames[frame] with its top-left corner at the box's, less the camera. A frame outside the
// list or without a picture draws nothing.
void DrawEffectFrame(const std::vector<CTile*>& frames, int frame, const CBox& box);
