// Shared by the fuzz targets: the engine's readers take file names, so each input is written to a
// file of a folder of this process's own; and a broken rule stops the run as a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the bytes to the file of that name (its extension may choose the reader) in the
// process's own folder, and returns its full path. The folder goes when the process ends.
std::string WriteInputFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// A rule of the reader that the input broke: libFuzzer keeps the input as a crash.
inline void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}
