/*
 * Sorts the argument list into two outcomes: start the program, or end at once with a status and a
 * text. readCommandLine goes through the arguments once, checks names against the tables of Qt
 * options and returns a CommandLine. checkGraphicalSession takes that result next, with the
 * environment's values, and either passes it on or replaces it with an ending. Nothing is printed
 * and the process is not ended here: the caller writes out and err and uses exitStatus.
 */
#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

// Options QGuiApplication, QApplication and the xcb platform take out of argv themselves. They are
// written with one dash; Qt also accepts them with two.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "style", "stylesheet",
    // xcb
    "display", "geometry", "title", "icon", "name", "visual"};
// These take no value, so the argument after one of them is read as an argument of its own.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      "nograb", "dograb", "sync"};
// Only these are also written as -name=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"style", "stylesheet", "qmljsdebugger"};

// Compares whole names, case included, so the dashes must be off already. N lets one function
// search tables of different lengths.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::string_view kHelp =
    "Uso: velmora [OPÇÃO...]\n"
    "\n"
    "Resolve a equação do segundo grau ax² + bx + c = 0 pela fórmula de Bhaskara,\n"
    "passo a passo ou de uma só vez.\n"
    "\n"
    "Opções:\n"
    "  -h, --help                  mostra esta ajuda e sai\n"
    "  -v, --version               mostra a versão e sai\n"
    "\n"
    "Opções repassadas ao Qt, entre outras:\n"
    "  -platform NOME              plataforma gráfica (xcb, wayland, offscreen...)\n"
    "  -style ESTILO               estilo dos controles, por exemplo Fusion\n"
    "  -stylesheet ARQUIVO         folha de estilo aplicada a todas as janelas\n"
    "  -reverse                    dispõe as janelas da direita para a esquerda\n"
    "  -qwindowtitle TÍTULO        título da primeira janela\n"
    "  -qwindowgeometry GEOMETRIA  tamanho e posição da primeira janela (LxA+X+Y)\n"
    "  -qwindowicon ARQUIVO        ícone das janelas\n"
    "  -display TELA               tela do X11 a usar\n"
    "  -geometry GEOMETRIA         o mesmo que -qwindowgeometry, no X11\n";

// A command line that ends the program at once.
CommandLine ending(int exitStatus, std::string out, std::string err)
{
    CommandLine line;
    line.start = false;
    line.exitStatus = exitStatus;
    line.out = std::move(out);
    line.err = std::move(err);
    return line;
}

// Status 2 with the reason on the standard error; the standard output stays empty.
CommandLine rejected(std::string message)
{
    return ending(2, {}, "velmora: " + message + "\nUse \"velmora --help\" para ver as opções.\n");
}

}  // namespace

const char* version()
{
    return VELMORA_VERSION;
}

// A rejected argument returns from inside the loop, so it wins over help and version: "--help foo"
// ends with status 2, not with the help text.
CommandLine readCommandLine(const std::vector<std::string>& arguments)
{
    bool help = false;
    bool showVersion = false;
    std::string platform;
    std::string display;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            help = true;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            showVersion = true;
            continue;
        }
        // The empty argument and a lone "-" end here too, along with words that have no dash.
        if (argument.size() < 2 || argument[0] != '-')
            return rejected("argumento inesperado: " + argument);

        std::string_view name(argument);
        // Takes off one dash or two. A bare "--" leaves an empty name, which is in no table and is
        // rejected as unknown.
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        // "-style=Fusion" passes and uses up no further argument, while "-platform=xcb" is
        // rejected. What follows the sign is not checked.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            if (!contains(kQtOptionsWithEquals, name.substr(0, equals)))
                return rejected("opção desconhecida: " + argument);
            continue;
        }
        if (contains(kQtFlags, name))
            continue;
        // Both argument and name still refer to the option after i moves on to its value.
        if (contains(kQtOptionsWithValue, name)) {
            // The value is Qt's too, even when it looks like an option: "-qwindowtitle --help" is a title.
            if (++i == arguments.size())
                return rejected("a opção " + argument + " precisa de um valor");
            // Qt takes the last one given.
            if (name == "platform")
                platform = arguments[i];
            else if (name == "display")
                display = arguments[i];
            continue;
        }
        return rejected("opção desconhecida: " + argument);
    }
    // Tested after the loop, so the order given does not matter: with both -h and -v, help is
    // shown.
    if (help)
        return ending(0, std::string(kHelp), {});
    if (showVersion)
        return ending(0, std::string("Velmora ") + version() + "\n", {});
    CommandLine line;
    line.platform = std::move(platform);
    line.display = std::move(display);
    return line;
}

const char* noGraphicalSession()
{
    return "velmora: é preciso uma sessão gráfica (X11 ou Wayland) para abrir a Velmora.\n";
}

// A line that already ends is returned unchanged, so --help keeps status 0 where there is no
// display.
CommandLine checkGraphicalSession(const CommandLine& line, const DisplayEnvironment& environment)
{
    if (!line.start)
        return line;
    // An empty value chooses nothing, for Qt as here.
    const bool platformChosen = !line.platform.empty() || !environment.qpaPlatform.empty();
    const bool displayGiven =
        !line.display.empty() || !environment.display.empty() || !environment.waylandDisplay.empty();
    if (platformChosen || displayGiven)
        return line;
    return ending(1, {}, noGraphicalSession());
}

}  // namespace velmora
