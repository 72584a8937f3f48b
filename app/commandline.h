// The command line, read before the application object exists so that --help and --version answer
// without a display. The program's own options are answered here; Qt's and X11's options are left
// in place for QApplication to take.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct CommandLine {
    bool start = true;   // false: end at once with exitStatus, showing no window
    int exitStatus = 0;  // 0 for --help and --version, 2 for a command line the program rejects,
                         // 1 when there is no graphical session to show the windows on
    std::string out;     // for the standard output
    std::string err;     // for the standard error
    std::string platform;  // the value of Qt's -platform, if given
    std::string display;   // the value of X11's -display, if given
};

// arguments: argv without the program name.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The variables that decide which window system Qt connects to.
struct DisplayEnvironment {
    std::string qpaPlatform;     // QT_QPA_PLATFORM
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// A command line that starts the program, checked against the environment: with no platform chosen
// (neither -platform nor QT_QPA_PLATFORM) and no X11 or Wayland display to connect to, Qt would
// abort, so the program ends with status 1 and one line saying why. A chosen platform is Qt's to
// open.
CommandLine checkGraphicalSession(const CommandLine& line, const DisplayEnvironment& environment);

// The line for the standard error when no graphical session can be opened.
const char* noGraphicalSession();

// The version CMake gives the project.
const char* version();

}  // namespace velmora
