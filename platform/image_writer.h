// Writing pixels out as a picture file: RGBA rows, the top row first, saved as PNG. Used by the tools
// that render levels to pictures.
#pragma once

namespace platform {

// Saves width x height pixels of 4 bytes each (red, green, blue, alpha), rows from the top, as a PNG
// file. False when the size is not positive, the pixels are missing or the file cannot be written.
bool SaveRgbaPng(const char* path, int width, int height, const unsigned char* rgba);

} // namespace platform
