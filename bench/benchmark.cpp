// Measures Velmora beside a plain Qt program that shows what Velmora's first screens show (the
// reference, reference.cpp), in one run on the same machine, and prints both with their ratios:
//   - start to the introduction window mapped and drawn: under an Xvfb this program starts, caches
//     warmed by two runs of each, the median of 7 runs taken in turns;
//   - idle CPU and context switches per second, all threads (/proc/PID/task/*), over 30 s after a
//     5 s settle with the main window open, on the offscreen platform and under Xvfb (an X server
//     for each program, no window manager), without assistive technology;
//   - peak resident memory (VmHWM) once the main window has been open 5 s.
// Then, in this process: the time to draw the show-all resolution of x² - 5x + 6 = 0 and the cost
// of one refresh tick, each against a piece of the reference's own work.
//
//   velmora-benchmark [--idle-seconds 30] [--settle-seconds 5] [--runs 7] [--no-xvfb]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "referencewindow.h"
#include "support.h"

extern char** environ;

namespace {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

std::string directoryOfThisProgram()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    std::string p(path);
    return p.substr(0, p.rfind('/'));
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // its standard output
};

// Starts `program` with the environment of this one, minus the display, the session bus and
// assistive technology, plus `extra`; `fd3` becomes the child's descriptor 3. Both programs are
// told there is no session bus to find: left to look for one, the plain reference would start a
// bus of its own (Velmora does not), and the ratio would measure that start instead.
Child spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra, int fd3 = -1)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
            name == "DBUS_SESSION_BUS_ADDRESS" || name == "QT_LINUX_ACCESSIBILITY_ALWAYS_ON" ||
            name == "QT_ACCESSIBILITY" || name == "QT_SCALE_FACTOR" || extra.count(name))
            continue;
        env.push_back(entry);
    }
    for (const auto& [name, value] : extra)
        env.push_back(name + "=" + value);
    env.push_back("NO_AT_BRIDGE=1");
    if (!extra.count("DBUS_SESSION_BUS_ADDRESS"))
        env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");

    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (fd3 >= 0)
        posix_spawn_file_actions_adddup2(&actions, fd3, 3);
    Child child;
    if (posix_spawn(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    child.out = pipeFds[0];
    return child;
}

// One line of the child's output, or nothing after `timeoutMs`.
std::optional<std::string> readLine(int fd, int timeoutMs)
{
    std::string line;
    const long long end = monotonicNs() + static_cast<long long>(timeoutMs) * 1000000;
    while (true) {
        const int left = static_cast<int>((end - monotonicNs()) / 1000000);
        if (left <= 0)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, left) <= 0)
            continue;
        char c;
        if (read(fd, &c, 1) != 1)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
}

void stop(Child& child)
{
    if (child.pid > 0) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
    }
    if (child.out >= 0)
        close(child.out);
    child = {};
}

long long numberAfter(const std::string& line, const char* word)
{
    const auto at = line.find(word);
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + std::strlen(word));
}

std::string readFile(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// CPU time and context switches of each thread of a process so far, by thread id.
struct Usage {
    long long cpuNs = 0;
    long long switches = 0;
};

std::map<std::string, Usage> usage(pid_t pid)
{
    std::map<std::string, Usage> threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return threads;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        Usage& u = threads[entry->d_name];
        u.cpuNs = std::atoll(readFile(task + "/schedstat").c_str());
        const std::string status = readFile(task + "/status");
        u.switches = std::max(0LL, numberAfter(status, "\nvoluntary_ctxt_switches:")) +
                     std::max(0LL, numberAfter(status, "nonvoluntary_ctxt_switches:"));
    }
    closedir(dir);
    return threads;
}

// What the threads alive at the end did since `before`; a thread that ended in between is left
// out, one that began is counted whole.
Usage since(const std::map<std::string, Usage>& before, const std::map<std::string, Usage>& after)
{
    Usage total;
    for (const auto& [tid, u] : after) {
        const auto earlier = before.find(tid);
        total.cpuNs += u.cpuNs - (earlier == before.end() ? 0 : earlier->second.cpuNs);
        total.switches += u.switches - (earlier == before.end() ? 0 : earlier->second.switches);
    }
    return total;
}

long long peakResidentKiB(pid_t pid) { return numberAfter(readFile("/proc/" + std::to_string(pid) + "/status"), "VmHWM:"); }

struct Measured {
    const char* name;
    std::string path;
};

struct Idle {
    double cpuPercent = 0;
    double switchesPerSecond = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Both programs idling side by side with their main windows open, each on the platform given for it.
std::pair<Idle, Idle> measureIdle(const Measured& reference, const Measured& velmora,
                                  const std::map<std::string, std::string> (&platforms)[2], int settleS, int idleS)
{
    Child children[2];
    for (int i = 0; i < 2; ++i) {
        std::map<std::string, std::string> env = platforms[i];
        env["VELMORA_PROBE"] = "idle";
        children[i] = spawn({i == 0 ? reference.path : velmora.path}, env);
    }
    Idle results[2];
    bool ready = true;
    for (Child& c : children)
        ready = ready && c.pid > 0 && readLine(c.out, 20000).has_value();
    if (ready) {
        std::this_thread::sleep_for(std::chrono::seconds(settleS));
        std::map<std::string, Usage> before[2];
        for (int i = 0; i < 2; ++i) {
            results[i].peakMiB = static_cast<double>(peakResidentKiB(children[i].pid)) / 1024.0;
            before[i] = usage(children[i].pid);
        }
        const long long start = monotonicNs();
        std::this_thread::sleep_for(std::chrono::seconds(idleS));
        const double seconds = static_cast<double>(monotonicNs() - start) / 1e9;
        for (int i = 0; i < 2; ++i) {
            const Usage used = since(before[i], usage(children[i].pid));
            results[i].cpuPercent = 100.0 * static_cast<double>(used.cpuNs) / 1e9 / seconds;
            results[i].switchesPerSecond = static_cast<double>(used.switches) / seconds;
            results[i].ok = true;
        }
    }
    for (Child& c : children)
        stop(c);
    return {results[0], results[1]};
}

// Start to the introduction mapped, and to its first drawing done, in milliseconds.
std::optional<std::pair<double, double>> startOnce(const Measured& program, const std::string& display)
{
    const long long t0 = monotonicNs();
    Child child = spawn({program.path}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}, {"VELMORA_PROBE", "start"}});
    const auto line = child.pid > 0 ? readLine(child.out, 20000) : std::nullopt;
    if (child.pid > 0)
        waitpid(child.pid, nullptr, 0);
    if (child.out >= 0)
        close(child.out);
    if (!line)
        return std::nullopt;
    return std::pair{static_cast<double>(numberAfter(*line, "mapped ") - t0) / 1e6,
                     static_cast<double>(numberAfter(*line, "drawn ") - t0) / 1e6};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Xvfb {
    Child server;
    std::string display;

    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        server = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                        "-noreset"},
                       {}, fds[1]);
        close(fds[1]);
        if (server.pid <= 0) {
            close(fds[0]);
            return false;
        }
        const auto number = readLine(fds[0], 10000);
        close(fds[0]);
        if (!number || number->empty())
            return false;
        display = ":" + *number;
        return true;
    }
    ~Xvfb() { stop(server); }
};

void row(const char* what, double reference, double velmora, const char* unit, int decimals, const std::string& goal,
         bool met, bool difference = false)
{
    char relation[32];
    if (difference)
        std::snprintf(relation, sizeof relation, "%+.1f", velmora - reference);
    else
        std::snprintf(relation, sizeof relation, "%.2f×", reference > 0 ? velmora / reference : 0.0);
    std::printf("  %-58s %9.*f %-4s %9.*f %-4s %9s   %-16s %s\n", what, decimals, reference, unit, decimals, velmora,
                unit, relation, goal.c_str(), goal.empty() ? "" : met ? "met" : "NOT MET");
}

double nsPer(QElapsedTimer& timer, int times) { return static_cast<double>(timer.nsecsElapsed()) / times; }

// Draws the show-all resolution of x² - 5x + 6 = 0 and one tick in this process, each against a
// piece of the reference's work: a full drawing of its main window, and its clock's update.
void inProcess(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();

    ReferenceWindow reference;
    QLabel* clock = reference.clock;
    reference.show();
    (void)QTest::qWaitForWindowExposed(&reference);

    Program p;
    p.start();
    p.holdTimer();
    const std::array fields{p.find<QLineEdit>("e1"), p.find<QLineEdit>("e2"), p.find<QLineEdit>("e3")};
    p.find<QComboBox>("ComboBox1")->setCurrentIndex(1);

    constexpr int kDrawings = 40;
    std::vector<double> resolution, plain;
    for (int i = 0; i < kDrawings; ++i) {
        fields[0]->setText("1");
        fields[1]->setText("-5");
        fields[2]->setText("6");
        p.ticks(3);
        QElapsedTimer t;
        t.start();
        p.main()->Button1Click();
        (void)p.main()->grab();
        resolution.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        p.main()->Button2Click();
        t.restart();
        (void)reference.grab();
        plain.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }

    fields[0]->setText("1");
    fields[1]->setText("-5");
    fields[2]->setText("6");
    p.ticks(4);
    constexpr int kTicks = 200000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kTicks; ++i)
        p.main()->Timer1Timer();
    const double quietTick = nsPer(t, kTicks);
    t.restart();
    for (int i = 0; i < kTicks / 10; ++i) {
        fields[2]->setText(i % 2 ? "6" : "7");
        p.main()->Timer1Timer();
    }
    const double busyTick = nsPer(t, kTicks / 10);
    const QString times[] = {QTime(10, 0, 1).toString(), QTime(10, 0, 2).toString()};
    t.restart();
    for (int i = 0; i < kTicks / 10; ++i)
        clock->setText(times[i % 2]);
    const double clockUpdate = nsPer(t, kTicks / 10);

    const double drawn = median(resolution), full = median(plain);
    std::printf("\nIn this process (offscreen):\n");
    std::printf("  show-all resolution of x² - 5x + 6 = 0, computed and drawn: %.2f ms (%.1f× a full drawing of the "
                "reference's main window, %.2f ms)\n",
                drawn, drawn / full, full);
    std::printf("  one refresh tick: %.0f ns with nothing to do, %.0f ns after a field changed (%.2f× and %.2f× the "
                "reference's clock update, %.0f ns)\n",
                quietTick, busyTick, quietTick / clockUpdate, busyTick / clockUpdate, clockUpdate);
}

}  // namespace

int main(int argc, char** argv)
{
    int idleS = 30, settleS = 5, runs = 7;
    bool xvfb = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--idle-seconds" && i + 1 < argc)
            idleS = std::atoi(argv[++i]);
        else if (a == "--settle-seconds" && i + 1 < argc)
            settleS = std::atoi(argv[++i]);
        else if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--no-xvfb")
            xvfb = false;
    }
    const std::string dir = directoryOfThisProgram();
    const Measured reference{"reference", dir + "/velmora-reference"};
    const Measured velmora{"Velmora", dir + "/velmora-probed"};
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::printf("Velmora beside a plain Qt program showing the same first screens, measured in one run.\n\n");
    std::printf("  %-58s %14s %14s %9s   %-16s\n", "", "reference", "Velmora", "ratio", "goal");

    // An X server gives the input focus to one window at a time: the two programs idle on a server
    // each, so that both main windows are active and both carets blink.
    Xvfb server, second;
    if (xvfb && (!server.start() || !second.start())) {
        std::printf("  (Xvfb did not start: the start-up and Xvfb rows are left out)\n");
        xvfb = false;
    }
    if (xvfb) {
        for (int i = 0; i < 2; ++i)  // warm the caches
            for (const Measured* program : {&reference, &velmora})
                (void)startOnce(*program, server.display);
        std::vector<double> mapped[2], drawn[2];
        for (int i = 0; i < runs; ++i)
            for (int k = 0; k < 2; ++k) {
                const int which = (i + k) % 2;  // in turns, each going first every other run
                if (const auto ms = startOnce(which == 0 ? reference : velmora, server.display)) {
                    mapped[which].push_back(ms->first);
                    drawn[which].push_back(ms->second);
                }
            }
        const double r = median(mapped[0]), v = median(mapped[1]);
        char label[80];
        std::snprintf(label, sizeof label, "start to introduction mapped (Xvfb, median of %d)", runs);
        row(label, r, v, "ms", 1, "≤ 1.2×", v <= 1.2 * r);
        const double rd = median(drawn[0]), vd = median(drawn[1]);
        std::snprintf(label, sizeof label, "start to introduction drawn (Xvfb, median of %d)", runs);
        row(label, rd, vd, "ms", 1, "", true);
    }

    using Platform = std::map<std::string, std::string>;
    const Platform offscreen{{"QT_QPA_PLATFORM", "offscreen"}};
    const Platform x[2] = {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", server.display}},
                           {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", second.display}}};
    const std::pair<const char*, const Platform(*)[2]> platforms[] = {
        {"offscreen", nullptr},
        {"Xvfb, no window manager", &x},
    };
    for (const auto& [name, pair] : platforms) {
        if (!xvfb && pair)
            continue;
        const Platform both[2] = {pair ? (*pair)[0] : offscreen, pair ? (*pair)[1] : offscreen};
        const auto [r, v] = measureIdle(reference, velmora, both, settleS, idleS);
        if (!r.ok || !v.ok) {
            std::printf("  (%s: a program did not come up)\n", name);
            continue;
        }
        const std::string where = std::string(" (") + name + ")";
        row(("idle CPU, % of a core" + where).c_str(), r.cpuPercent, v.cpuPercent, "%", 3, "≤ 1.5×",
            v.cpuPercent <= 1.5 * r.cpuPercent);
        row(("context switches a second" + where).c_str(), r.switchesPerSecond, v.switchesPerSecond, "/s", 2,
            "≤ reference + 1", v.switchesPerSecond <= r.switchesPerSecond + 1, true);
        row(("peak resident memory after 5 s" + where).c_str(), r.peakMiB, v.peakMiB, "MiB", 1, "≤ 1.3×",
            v.peakMiB <= 1.3 * r.peakMiB);
    }
    std::printf("  (idle: %d s after a %d s settle, all threads, no assistive technology)\n", idleS, settleS);

    inProcess(argc, argv);
    return 0;
}
