// The command line, read before the application object exists so that --help and --version answer
// without a display. The program's own options are answered here; Qt's and X11's options are left
// in place for QApplication to take.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct CommandLine {
    bool start = true;   // false: end at once with exitStatus, showing no window
    int exitStatus = 0;  // 0 for --help and --version, 2 for a command line the program rejects
    std::string out;     // for the standard output
    std::string err;     // for the standard error
};

// arguments: argv without the program name.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The version CMake gives the project.
const char* version();

}  // namespace velmora
