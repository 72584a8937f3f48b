// What a screen reader finds in Velmora: names and descriptions for the controls and the pictures
// that hold text, a tree without the hidden helpers and the decoration, the resolution field as
// one text read in words, and the status bar's two panels.
#pragma once

#include <QWidget>
#include <array>
#include <initializer_list>
#include <vector>

class QLabel;

namespace accessibility {

// Installs the accessible interfaces of the program's own elements; once, before any window.
void install();

// A reader's "set focus" on `widget`: brings its window forward too, so that keys typed next reach
// it. Whether `action` was that.
bool setFocusByReader(QWidget* widget, const QString& action);

// The elements of the given windows are read with the program's own interfaces; call once a
// window has built and described them.
void describe(std::initializer_list<QWidget*> windows);

// The help windows' pictures that hold text.
enum class PictureText { Coefficients, Example, History, Derivation };
// Has a reader read `picture` as a text: its title, then what it shows, in words.
void readAsText(QWidget* picture, PictureText text);

// The main window's elements that their texts do not name or that label another.
struct MainElements {
    QWidget* window = nullptr;
    QWidget* firstStep = nullptr;  // Button5
    QWidget* lastStep = nullptr;   // ultimobotao
    QWidget* parabola = nullptr;   // Image11
    std::array<QLabel*, 3> captions{};
    std::array<QWidget*, 3> fields{};
};
void describeMain(const MainElements& main);

// Elements of the main window's surface a reader does not meet: decoration, the areas that only
// catch clicks and popups, and the resolution field's labels and pictures, which its text element
// reads. Rules and hidden elements are left out anyway.
void leaveOut(const std::vector<QWidget*>& elements);

}  // namespace accessibility
