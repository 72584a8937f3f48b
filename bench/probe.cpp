// Built into the copies of Velmora and of the reference program that velmora-benchmark starts,
// never into the program a user runs. VELMORA_PROBE=start prints when the introduction window is
// mapped (its first expose) and when that has been drawn, and ends the program;
// VELMORA_PROBE=idle closes the introduction and prints when the main window is up and active,
// then leaves the program idle.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

const QString kIntroduction = QStringLiteral("Introdução");

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void say(const char* what, long long when, const char* what2 = nullptr, long long when2 = 0)
{
    char line[128];
    const int n = what2 ? std::snprintf(line, sizeof line, "%s %lld %s %lld\n", what, when, what2, when2)
                        : std::snprintf(line, sizeof line, "%s %lld\n", what, when);
    (void)!write(STDOUT_FILENO, line, static_cast<size_t>(n));
}

class Probe : public QObject {
public:
    explicit Probe(bool idle) : idle_(idle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        const bool intro = window->title() == kIntroduction;
        if (intro && !introSeen_) {
            introSeen_ = true;
            const long long mapped = monotonicNs();
            // Queued, so that it runs once the expose has been drawn.
            QTimer::singleShot(0, this, [this, mapped] {
                if (!idle_) {
                    say("mapped", mapped, "drawn", monotonicNs());
                    std::_Exit(0);
                }
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->windowTitle() == kIntroduction)
                        w->close();
            });
        } else if (!intro && introSeen_ && !mainSeen_ && idle_) {
            mainSeen_ = true;
            // Without a window manager nothing gives the window the focus; the probe does, for both
            // programs alike, so that both carets blink.
            QTimer::singleShot(0, this, [window] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == window)
                        w->activateWindow();
                say("ready", monotonicNs());
            });
        }
        return false;
    }

private:
    bool idle_;
    bool introSeen_ = false;
    bool mainSeen_ = false;
};

void installProbe()
{
    const QByteArray mode = qgetenv("VELMORA_PROBE");
    if (mode != "start" && mode != "idle")
        return;
    qApp->installEventFilter(new Probe(mode == "idle"));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
