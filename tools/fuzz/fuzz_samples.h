// Shared by the sound targets: the silent sound device held open for the whole run, and Ogg pages
// whose checksums are set again after mutation, so that mutated headers and packets reach the
// decoder and the engine behind it instead of stopping at the page check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Opens the device on the silent driver and keeps one sound object alive so it stays open.
void KeepSoundDeviceOpen();

// The input with the checksum of every whole Ogg page in it set to the page's own.
std::string WithOggChecksums(const std::uint8_t* data, std::size_t size);
