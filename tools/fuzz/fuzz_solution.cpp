// Fuzzes the replay tool's solution reader: the input is a whole solution file. A solution that
// reads holds commands of words without blanks, in the order of their lines, and reads again to
// the same commands from their own texts; one that does not names the file and a line.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/fuzz/fuzz_input.h"
#include "tools/replay/solution.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<SolutionCommand> commands;
    std::string error;
    if (!ParseSolution("fuzzed", text, commands, error)) {
        Check(error.rfind("fuzzed:", 0) == 0);
        return 0;
    }
    Check(error.empty());
    std::string again;
    int line = 0;
    for (const SolutionCommand& command : commands) {
        Check(command.line > line && !command.words.empty());
        line = command.line;
        for (const std::string& word : command.words)
            Check(!word.empty() && word.find_first_of(" \t\n\v\f\r#") == std::string::npos);
        again += command.text + "\n";
    }
    std::vector<SolutionCommand> reread;
    Check(ParseSolution("again", again, reread, error) && reread.size() == commands.size());
    for (size_t i = 0; i < commands.size(); ++i)
        Check(reread[i].words == commands[i].words && reread[i].line == static_cast<int>(i) + 1);
    return 0;
}
