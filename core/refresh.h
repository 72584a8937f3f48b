// The main window's periodic refresh: what one tick derives from the field texts and from what the
// previous tick left. Some states read values written earlier in the same or the previous tick, so
// they follow the fields one or two ticks late; that order is kept here exactly.
#pragma once

#include <string>

#include "core/preview.h"

namespace velmora {

inline const std::string kTitlePrefix = "Velmora   -   [";
inline const std::string kCalcularHintPrefix = "Mostra no Campo de Resolução, a solução para a equação: ";

struct RefreshState {
    bool calcular = false;            // Button1
    bool vertex = false;              // bc
    bool calcularMenu = true;         // Calcular1 and Calcular2
    bool vertexMenu = true;           // CoordenadasdoVrtice1
    std::string statusTitle = kTitlePrefix + kEmptyPreview + "]";  // status bar panel 0
    std::string calcularHint = kCalcularHintPrefix + kEmptyPreview;
    std::string equation = kEmptyPreview;  // the label equacao
    std::string title = kTitlePrefix + kEmptyPreview + "]";
    WorkingTexts working;

    bool operator==(const RefreshState&) const = default;
};

// One tick (all steps but the clock and the colours of the resolution field).
RefreshState tick(const RefreshState& previous, const std::string& a, const std::string& b, const std::string& c);

// When ticks run. A tick is a function of what it reads and of what the previous tick left, so once
// a tick has changed nothing, every later tick would change nothing either until something it reads
// changes: ticks run from such a change until the first tick that changes nothing, then sleep.
// A hold keeps them asleep, for stepping ticks by hand.
class TickSchedule {
public:
    // Something a tick reads may have changed.
    void wake() { due_ = true; }
    // A tick has run; whether it changed anything.
    void ticked(bool changed) { due_ = changed; }
    void setHold(bool hold) { held_ = hold; }
    // Whether the ticks' timer should run.
    bool running() const { return due_ && !held_; }

private:
    bool due_ = true;  // the first ticks bring the window's displays up to date
    bool held_ = false;
};

}  // namespace velmora
