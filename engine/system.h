// System services: the program folder and paths relative to it, the documents folder, the
// millisecond clock, message boxes and opening a document. Leans on platform/ (paths, clock,
// message_box, shell).
#pragma once

#include <cstdint>

class KSystem {
public:
    static void Init();
    static void InitClock();
    static std::uint32_t GetMilliseconds();
    // The full path of a file named relative to the program's folder; the text stays valid until
    // the next call.
    static const char* MakePath(const char* name);
    static const char* GetDocumentsFolder();
    static void ShowMessage(const char* caption, const char* text);
    // Asks the desktop to open the file; false when nothing could show it.
    static bool OpenDocument(const char* file, bool maximised);

    // The counter-to-milliseconds rule of the clock, apart from the counter itself.
    static std::uint32_t CounterToMilliseconds(std::uint64_t counter, std::uint64_t frequency);
    static const char* GetProgramFolder();

    static constexpr int kPathLimit = 259; // longest path MakePath gives, in characters
};
