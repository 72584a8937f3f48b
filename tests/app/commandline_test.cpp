// The command line, as read before the application object exists, and as the real program answers
// it on a machine without a display.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <string>
#include <vector>

#include "app/commandline.h"

using velmora::CommandLine;
using velmora::readCommandLine;

namespace {

// Joined by literal concatenation, so the macro has to expand to a string literal. kCases copies
// this string during static initialisation, which runs in order of definition, so it must stay
// above the table.
const std::string kVersionLine = "Velmora " VELMORA_EXPECTED_VERSION "\n";
// Compared with the whole of standard error, final newline included. GraphicalSession spells the
// same sentence out again, so a new wording has to go into both places.
const std::string kNoSession = "velmora: é preciso uma sessão gráfica (X11 ou Wayland) para abrir a Velmora.\n";

// One command line and the answer expected from readCommandLine. In the table a refused line has
// status 2, help and version have 0, and a row with start true expects 0 and two silent streams.
struct Case {
    const char* what;
    std::vector<std::string> arguments;
    bool start;
    int exitStatus;
    std::string outHas;  // empty: nothing on the standard output
    std::string errHas;  // empty: nothing on the standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Failures then name the row instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

// Cases where the program ends before showing a window, and cases it leaves to Qt.
const Case kCases[] = {
    {"nothing", {}, true, 0, "", ""},
    {"help", {"--help"}, false, 0, "Uso: velmora [OPÇÃO...]", ""},
    {"help short", {"-h"}, false, 0, "mostra esta ajuda e sai", ""},
    {"help lists the Qt options", {"--help"}, false, 0, "-qwindowgeometry GEOMETRIA", ""},
    {"version", {"--version"}, false, 0, kVersionLine, ""},
    {"version short", {"-v"}, false, 0, kVersionLine, ""},
    {"help wins over version", {"--version", "--help"}, false, 0, "Uso: velmora", ""},
    {"unknown long option", {"--bogus"}, false, 2, "", "velmora: opção desconhecida: --bogus\n"},
    {"unknown option points to help", {"--bogus"}, false, 2, "", "Use \"velmora --help\""},
    {"unknown short option", {"-x"}, false, 2, "", "opção desconhecida: -x\n"},
    {"unknown option beside help", {"--help", "--bogus"}, false, 2, "", "opção desconhecida: --bogus"},
    {"unknown option after Qt's", {"-platform", "xcb", "--colour"}, false, 2, "", "opção desconhecida: --colour"},
    {"a file is not taken", {"equacao.txt"}, false, 2, "", "argumento inesperado: equacao.txt\n"},
    {"a lone dash is not taken", {"-"}, false, 2, "", "argumento inesperado: -\n"},
    {"help with an equals sign", {"--help=yes"}, false, 2, "", "opção desconhecida: --help=yes"},
    {"Qt takes no -platform=", {"-platform=offscreen"}, false, 2, "", "opção desconhecida: -platform=offscreen"},
    {"Qt option without its value", {"-platform"}, false, 2, "", "a opção -platform precisa de um valor"},
    {"X11 option without its value", {"-reverse", "-display"}, false, 2, "", "a opção -display precisa de um valor"},
    {"-platform", {"-platform", "offscreen"}, true, 0, "", ""},
    {"--platform", {"--platform", "offscreen"}, true, 0, "", ""},
    {"-style", {"-style", "fusion"}, true, 0, "", ""},
    {"-style=", {"-style=fusion"}, true, 0, "", ""},
    {"-stylesheet", {"-stylesheet", "verde.qss"}, true, 0, "", ""},
    {"-stylesheet=", {"-stylesheet=verde.qss"}, true, 0, "", ""},
    {"-display", {"-display", ":1"}, true, 0, "", ""},
    {"-geometry", {"-geometry", "800x600+10+10"}, true, 0, "", ""},
    {"-reverse", {"-reverse"}, true, 0, "", ""},
    {"-qwindowtitle", {"-qwindowtitle", "Equações"}, true, 0, "", ""},
    {"-qwindowgeometry", {"-qwindowgeometry", "1100x700"}, true, 0, "", ""},
    {"-qwindowicon", {"-qwindowicon", "delta.svg"}, true, 0, "", ""},
    {"all of Qt's together",
     {"-platform", "xcb", "-display", ":0", "-style", "fusion", "-stylesheet", "a.qss", "-geometry", "+0+0",
      "-reverse", "-qwindowtitle", "T", "-qwindowgeometry", "640x480", "-qwindowicon", "i.png"},
     true, 0, "", ""},
    {"a value that looks like an option stays Qt's", {"-qwindowtitle", "--help"}, true, 0, "", ""},
    {"a value that looks unknown stays Qt's", {"-qwindowtitle", "--bogus"}, true, 0, "", ""},
    {"version after Qt's options", {"-platform", "xcb", "-reverse", "--version"}, false, 0, kVersionLine, ""},
    {"help after Qt's options", {"-style=fusion", "-h"}, false, 0, "Uso: velmora", ""},
};

// Looks for a part of the text, so that a row need not repeat the whole help; the stream's name
// and the full text go into the failure.
void expectHas(const std::string& text, const std::string& part, const char* stream)
{
    // The empty part needs its own branch: find("") succeeds at position 0 of whatever text, so an
    // unexpected output would pass.
    if (part.empty())
        EXPECT_EQ(text, "") << stream;
    else
        EXPECT_NE(text.find(part), std::string::npos) << stream << " lacks \"" << part << "\" in:\n" << text;
}

class ReadCommandLine : public testing::TestWithParam<Case> {};

// The checks are EXPECTs, so one run of a row reports the status and both streams even when the
// first of them is wrong.
TEST_P(ReadCommandLine, Answers)
{
    const Case& c = GetParam();
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.start, c.start);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
    expectHas(line.out, c.outHas, "standard output");
    expectHas(line.err, c.errHas, "standard error");
}

// The instances are numbered by their place in the table (Table/ReadCommandLine.Answers/0 and on),
// so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, ReadCommandLine, testing::ValuesIn(kCases));

// A plain TEST can share the fixture's name, since the instances of the TEST_P belong to a suite
// with the prefix Table/.
TEST(ReadCommandLine, VersionIsTheProjectsVersion)
{
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(velmora::version(), VELMORA_EXPECTED_VERSION);
}

TEST(ReadCommandLine, HelpLinesFitATerminal)
{
    const std::string help = readCommandLine({"--help"}).out;
    // Stops the test here, because back() on an empty string is undefined.
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back(), '\n');
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        // Characters, not bytes: the help is UTF-8.
        const auto width = std::count_if(line.begin(), line.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
        // The count leaves out UTF-8 continuation bytes, those of the form 10xxxxxx: "OPÇÃO" is 7
        // bytes but counts as 5.
        EXPECT_LE(width, 80) << line;
        start = end + 1;
    }
}

// Whether the program goes on to Qt: the platform Qt would open comes from -platform or
// QT_QPA_PLATFORM, else from an X11 or a Wayland display.
struct SessionCase {
    const char* what;
    std::vector<std::string> arguments;
    // Filled by position in this order; {} leaves all three empty, as on a text console.
    velmora::DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
    bool start;
};

void PrintTo(const SessionCase& c, std::ostream* os)
{
    *os << c.what;
}

// The arguments of each row must be ones readCommandLine accepts, since the test expects status 0
// or 1 and a rejected line gives 2. In the last row -platform is the value of -qwindowtitle, so no
// platform is chosen and the start is refused.
const SessionCase kSessionCases[] = {
    {"a text console", {}, {}, false},
    {"X11", {}, {"", ":0", ""}, true},
    {"a remote X11 display", {}, {"", "localhost:10.0", ""}, true},
    {"Wayland", {}, {"", "", "wayland-0"}, true},
    {"Wayland with XWayland", {}, {"", ":1", "wayland-0"}, true},
    {"a platform in the environment", {}, {"offscreen", "", ""}, true},
    {"a list of platforms in the environment", {}, {"wayland;xcb", "", ""}, true},
    {"a platform on the command line", {"-platform", "offscreen"}, {}, true},
    {"a platform with two dashes", {"--platform", "vnc"}, {}, true},
    {"a display on the command line", {"-display", ":2"}, {}, true},
    {"the last platform given counts", {"-platform", "xcb", "-platform", "offscreen"}, {}, true},
    {"an empty platform chooses nothing", {"-platform", ""}, {}, false},
    {"an empty display is none", {"-display", ""}, {"", "", ""}, false},
    {"other Qt options open nothing", {"-style", "fusion", "-reverse"}, {}, false},
    {"a title that looks like a platform", {"-qwindowtitle", "-platform"}, {}, false},
};

class GraphicalSession : public testing::TestWithParam<SessionCase> {};

TEST_P(GraphicalSession, StartsOnlyWithSomewhereToShowTheWindows)
{
    const SessionCase& c = GetParam();
    // The parser's real answer goes into the check, so a row covers both steps: what the options
    // choose, then whether that or the environment gives a display.
    const CommandLine line = velmora::checkGraphicalSession(readCommandLine(c.arguments), c.environment);
    EXPECT_EQ(line.start, c.start);
    if (c.start) {
        EXPECT_EQ(line.exitStatus, 0);
        EXPECT_EQ(line.err, "");
    } else {
        // Status 1 is the missing session; 2 stays for a command line that is wrong in itself.
        EXPECT_EQ(line.exitStatus, 1);
        EXPECT_EQ(line.err, "velmora: é preciso uma sessão gráfica (X11 ou Wayland) para abrir a Velmora.\n");
    }
    // Holds for both outcomes: the refusal goes to standard error, so a script reading the output
    // gets nothing.
    EXPECT_EQ(line.out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, GraphicalSession, testing::ValuesIn(kSessionCases));

// Help, version and a rejected command line answer as before, with or without a display.
TEST(GraphicalSession, CommandLineAnswersFirst)
{
    // Takes the rows of the first table that end by themselves. Those with start true are passed
    // over, because their answer depends on the environment.
    for (const Case& c : kCases) {
        if (c.start)
            continue;
        const CommandLine read = readCommandLine(c.arguments);
        // The empty environment is the one that refuses a start, so a check that ignored
        // line.start would turn the 0 of --help into 1 and show up here.
        const CommandLine checked = velmora::checkGraphicalSession(read, {});
        EXPECT_EQ(checked.exitStatus, read.exitStatus) << c.what;
        EXPECT_EQ(checked.out, read.out) << c.what;
        EXPECT_EQ(checked.err, read.err) << c.what;
    }
}

// The real program, started with no display and no platform chosen, as from a text console.
struct ProgramCase {
    const char* what;
    QStringList arguments;
    int exitStatus;
    std::string outHas;
    // With exitStatus 1 this is the whole text expected; with another status it is a part of it,
    // or empty for silence.
    std::string errHas;
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.what;
}

// Starts from the tester's own environment, so that what the program needs to load stays, and
// takes out the three variables that could give it a display. Left in, a QT_QPA_PLATFORM=offscreen
// from a build machine would let the program start where the test expects a refusal.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Instantiated twice: Table holds the rows for every system, NoDisplayServer those for systems
// where a session has to name its display server.
class ProgramWithoutDisplay : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramWithoutDisplay, Answers)
{
    const ProgramCase& c = GetParam();
    QProcess program;
    // Has to come before start(), which hands the environment to the new process.
    program.setProcessEnvironment(withoutDisplay());
    program.start(QStringLiteral(VELMORA_PROGRAM), c.arguments);
    // An ASSERT, since a process still running has no exit code to check. Leaving the test
    // destroys the QProcess, which kills the program.
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";
    // Checked beside the code because exitCode() means something only after a normal exit, not
    // after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitStatus);
    // On Windows the C library ends the lines it writes with CR LF, as the console expects.
    auto lines = [](QByteArray text) { return text.replace("\r\n", "\n").toStdString(); };
    expectHas(lines(program.readAllStandardOutput()), c.outHas, "standard output");
    const std::string err = lines(program.readAllStandardError());
    // Without a display the line is all the program says.
    if (c.exitStatus == 1)
        EXPECT_EQ(err, c.errHas);
    else
        expectHas(err, c.errHas, "standard error");
}

// These command lines are answered before a display matters, so they hold on every system. The
// last one names xcb with no X server and still has to print the version.
INSTANTIATE_TEST_SUITE_P(Table, ProgramWithoutDisplay, testing::Values(
    ProgramCase{"version", {"--version"}, 0, kVersionLine, ""},
    ProgramCase{"help", {"--help"}, 0, "Uso: velmora [OPÇÃO...]", ""},
    ProgramCase{"unknown option", {"--bogus"}, 2, "", "opção desconhecida: --bogus"},
    ProgramCase{"version after a platform", {"-platform", "xcb", "--version"}, 0, kVersionLine, ""}));

// Where the display is a server the session names: X11 and Wayland.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// A text that cannot be written is a failure, and nothing else is said: standard output on a full
// device.
TEST(ProgramWithoutDisplay, ReportsAFailedWrite)
{
    for (const char* option : {"--help", "--version"}) {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        // Set before start(), like the environment. A short text kept in a stdio buffer meets the
        // full device only when it is flushed, so a program that checks just its print calls would
        // report success.
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(VELMORA_PROGRAM), {QString::fromLatin1(option)});
        ASSERT_TRUE(program.waitForFinished(20000)) << option << ": the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option;
        // Any status but 0 will do; which one is left open.
        EXPECT_NE(program.exitCode(), 0) << option << " reported success";
        EXPECT_EQ(program.readAllStandardError().toStdString(), "") << option;
    }
}

// Status 1 makes the test compare standard error as a whole, so a message from Qt beside the
// program's own line fails these rows.
INSTANTIATE_TEST_SUITE_P(NoDisplayServer, ProgramWithoutDisplay, testing::Values(
    ProgramCase{"no display", {}, 1, "", kNoSession},
    ProgramCase{"no display, Qt's options given", {"-style", "fusion", "-reverse"}, 1, "", kNoSession}));

// A display named but not there, and a Wayland socket that is not there with Qt choosing X11:
// Qt cannot open its platform, and the program still ends with its one line, not Qt's abort.
struct GoneCase {
    const char* what;
    // Null when the display is named in the arguments instead.
    const char* variable;
    // The text NUMBER stands for the free display number, which is found only when the test runs.
    QStringList arguments;
};

void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.what;
}

class ProgramWithDisplayGone : public testing::TestWithParam<GoneCase> {};

TEST_P(ProgramWithDisplayGone, EndsWithOneLine)
{
    const GoneCase& c = GetParam();
    // A display number no X server on this machine listens on.
    int number = 4000;
    // A local X server has a socket of this name for its display, so numbers with a file are
    // passed over: if X4000 exists, 4001 is tried.
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    QProcessEnvironment environment = withoutDisplay();
    // Qt can choose between Wayland and X11 by this variable, so the result would depend on the
    // session the tests run in.
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    // Wayland looks for its socket in this directory, and for wayland-0 there when no name is set.
    // The tester's own directory could hold a live one, and the program would open a window.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral(VELMORA_RUNTIME_DIR));
    // Gives DISPLAY a value such as ":4000" and WAYLAND_DISPLAY the name of a socket that does not
    // exist; a null variable adds neither.
    if (c.variable)
        environment.insert(QString::fromLatin1(c.variable),
                           QString::fromLatin1(c.variable) == QStringLiteral("DISPLAY")
                               ? QStringLiteral(":%1").arg(number)
                               : QStringLiteral("velmora-no-such-socket"));
    // A copy, because the parameter is const and replaceInStrings changes the list in place:
    // ":NUMBER" becomes ":4000".
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("NUMBER"), QString::number(number));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";
    // An abort ends the process by a signal, which QProcess reports as CrashExit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "Qt's abort";
    // The same status and line as with no display named at all, so a caller need not tell the two
    // apart.
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    EXPECT_EQ(program.readAllStandardError().toStdString(), kNoSession);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramWithDisplayGone, testing::Values(
    GoneCase{"an X display that is gone", "DISPLAY", {}},
    GoneCase{"an X display on the command line that is gone", nullptr, {"-display", ":NUMBER"}},
    GoneCase{"a Wayland socket without X11", "WAYLAND_DISPLAY", {}}));
#endif

// Qt receives its options: without a display the program only starts because -platform reaches it.
TEST(ProgramWithoutDisplay, QtTakesItsOptions)
{
    QProcess program;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral(VELMORA_RUNTIME_DIR));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                   QStringLiteral("fusion"), QStringLiteral("-reverse"), QStringLiteral("-qwindowtitle"),
                   QStringLiteral("Velmora")});
    ASSERT_TRUE(program.waitForStarted());
    // Here the timeout is the success: false means the program was still running after 1.5
    // seconds. A refused option would have ended it with 2, a lost -platform with 1, and the
    // message shows which.
    EXPECT_FALSE(program.waitForFinished(1500)) << "ended with " << program.exitCode() << ":\n"
                                               << program.readAllStandardError().toStdString();
    // Nobody can close an offscreen window, so the program is ended by force; the wait after it
    // lets the process go before the QProcess is destroyed.
    program.kill();
    program.waitForFinished();
}

}  // namespace
