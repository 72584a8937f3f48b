// The colour dialog of "Cor do Fundo": forty-eight basic colours and sixteen custom ones, all
// white, from which the user picks one with the mouse or the arrow keys. Custom colours cannot be
// defined, and the dialog keeps nothing between runs.
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

class QAbstractButton;
class QButtonGroup;

class ColourDialog : public QDialog {
    Q_OBJECT
public:
    ColourDialog(const QColor& initial, QWidget* parent);

    QColor selectedColour() const;

    static const QList<QColor>& basicColours();
    // The name a screen reader gives a colour: its Portuguese name or its three components.
    static QString colourName(const QColor& colour);

private:
    void select(const QColor& colour);

    QButtonGroup* swatches_ = nullptr;
};
