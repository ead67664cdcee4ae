// What the level viewer does with the real game objects: checks that the sheets hold every cell the
// game draws from them, loads a level text and checks it, and renders it to RGBA pixels.
#pragma once

#include <string>
#include <vector>

#include "tools/field_picture/field_picture.h"

// Problems with the loaded picture sheets, one line each; empty when all is well.
std::vector<std::string> CheckSheets();
// Loads the text into the world and returns its problems (no soldier, no exit, a map that does not
// fill width x height, a size outside the limits); empty when the level is sound.
std::vector<std::string> LoadAndCheckLevel(const std::string& text);
// The field as the game shows it once the camera has reached the selected soldier: the world, the
// squad, the markers and the HUD buttons.
LevelPicture RenderField();
// The whole level with its markers, pieced together from as many fields as it takes.
LevelPicture RenderWholeLevel();
