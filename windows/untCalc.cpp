#include "windows/untCalc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "elements/announcement.h"
#include "windows/calcdisplay.h"
#include "platform/desktop.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/menubarkey.h"
#include "elements/numberlocale.h"
#include "core/reading.h"

namespace {

constexpr int kMenuHeight = 21;

// What a key does when pressed. A digit or an operation is the key's caption.
enum class Press { Digit, Clear, Point, Equals, Close, Operation, Root };

struct Key {
    const char* name;
    int x, y, w, h;
    const char* caption;
    int px;  // character height; 0 for the window's font
    bool bold;
    Press press;
    // What a screen reader calls the key, where its caption is a sign ("-" would be "hífen", the
    // root's picture "V macron macron"); the point key is named by the locale's separator.
    const char* spoken = nullptr;
};

// In tab order: "=" first.
const Key kKeys[] = {
    {"Button13", 5, 226, 145, 31, "=", 0, false, Press::Equals, "igual"},
    {"Button1", 5, 32, 49, 50, "9", 0, false, Press::Digit},
    {"Button2", 53, 32, 49, 50, "8", 0, false, Press::Digit},
    {"Button3", 101, 32, 49, 50, "7", 0, false, Press::Digit},
    {"Button4", 5, 80, 49, 50, "6", 0, false, Press::Digit},
    {"Button5", 53, 80, 49, 50, "5", 0, false, Press::Digit},
    {"Button6", 101, 80, 49, 50, "4", 0, false, Press::Digit},
    {"Button7", 5, 128, 49, 50, "3", 0, false, Press::Digit},
    {"Button8", 53, 128, 49, 50, "2", 0, false, Press::Digit},
    {"Button9", 101, 128, 49, 50, "1", 0, false, Press::Digit},
    {"Button10", 5, 176, 49, 50, "0", 0, false, Press::Digit},
    {"Button11", 53, 176, 49, 50, "CE", 0, false, Press::Clear, "CE, limpar"},
    {"Button12", 101, 176, 49, 50, ".", 0, false, Press::Point},
    {"Button14", 157, 225, 84, 32, "Fechar", 0, false, Press::Close},
    {"Button15", 157, 29, 44, 36, "+", 11, true, Press::Operation, "mais"},
    {"Button16", 200, 65, 43, 42, "-", 27, false, Press::Operation, "menos"},
    {"Button17", 157, 107, 42, 36, "x", 13, true, Press::Operation, "vezes"},
    {"Button18", 198, 144, 44, 39, "/", 11, true, Press::Operation, "dividido por"},
    {"Button19", 157, 184, 41, 34, "V¯¯", 11, true, Press::Root, "raiz quadrada"},
};

}  // namespace

Tcalc::Tcalc(Desktop& desktop, const QLocale& locale)
    : SecondaryWindow(QStringLiteral("calc"), QStringLiteral("Calculadora Tradicional"), QSize(245, 260 + kMenuHeight),
                      fonts::sans(11), faceGrey(), Background::FollowsMain),
      desktop_(desktop),
      calc_(decimalSeparator(locale))
{
    auto* client = client_ = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(0, kMenuHeight, 245, 260);

    auto* frame = new Shape(client, Qt::white);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(3, 5, 238, 19);
    announcement_ = new Announcement(client);

    QWidget* previous = nullptr;
    std::size_t operations = 0;
    for (const Key& key : kKeys) {
        auto* button = new QPushButton(QString::fromUtf8(key.caption), client);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.x, key.y, key.w, key.h);
        if (key.px > 0)
            button->setFont(fonts::sans(key.px, key.bold));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        if (key.spoken)
            button->setAccessibleName(QString::fromUtf8(key.spoken));
        switch (key.press) {
        case Press::Digit:
            connect(button, &QPushButton::clicked, this, [this, d = key.caption[0]] { digitClick(d); });
            break;
        case Press::Clear:
            connect(button, &QPushButton::clicked, this, &Tcalc::Button11Click);
            keys_.clear = button;
            break;
        case Press::Point:
            connect(button, &QPushButton::clicked, this, &Tcalc::Button12Click);
            button->setAccessibleName(decimalSeparator(locale) == ',' ? QStringLiteral("vírgula")
                                                                       : QStringLiteral("ponto"));
            keys_.point = button;
            break;
        case Press::Equals:
            connect(button, &QPushButton::clicked, this, &Tcalc::Button13Click);
            keys_.equals = button;
            break;
        case Press::Close:
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
            keys_.close = button;
            break;
        case Press::Operation:
            connect(button, &QPushButton::clicked, this, [this, op = key.caption[0]] { operationClick(op); });
            keys_.operations.at(operations++) = button;
            break;
        case Press::Root:
            connect(button, &QPushButton::clicked, this, &Tcalc::Button19Click);
            // Insert is a screen reader's own key (Orca's and NVDA's modifier): R presses it too.
            button->setAccessibleDescription(
                QStringLiteral("Raiz quadrada do número do visor. Teclas: Insert ou R."));
            keys_.root = button;
            break;
        }
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    keys_.equals->setDefault(true);

    setKeyPreview();
}

// The display is measured in a face of its own, and a menu bar asks the style for its pictures,
// which loads every image-format plugin installed: the start needs neither. Both are made before
// the window's first showing, in their places among the window's elements.
void Tcalc::buildContent()
{
    if (display_)
        return;
    buildMenu();
    display_ = new CalculatorDisplay(client_);
    display_->setObjectName(QStringLiteral("display"));
    display_->setFont(fonts::sans(11, true));
    display_->stackUnder(announcement_);
    refreshDisplay();
}

void Tcalc::buildMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setGeometry(0, 0, 245, kMenuHeight);
    bar->lower();  // the window's first element, above the keys
    menubarkey::install(bar);
    QMenu* menu = bar->addMenu(QStringLiteral("Calculadora"));
    menu->setObjectName(QStringLiteral("Mais1"));
    QAction* doWindows = menu->addAction(QStringLiteral("Do Windows"));
    doWindows->setObjectName(QStringLiteral("DoWindows1"));
    connect(doWindows, &QAction::triggered, this, &Tcalc::DoWindows1Click);
    menu->addSeparator()->setObjectName(QStringLiteral("V1"));
    QAction* fechar = menu->addAction(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("Fechar1"));
    connect(fechar, &QAction::triggered, this, &QDialog::reject);
}

QString Tcalc::displayText()
{
    buildContent();
    return display_->text();
}

void Tcalc::refreshDisplay()
{
    // Only what the key added is converted: the display has no length limit. Each of its
    // characters (digits, the separator, "-", "E") is one byte and becomes one character here.
    const std::string& text = calc_.display();
    QString shown = display_->text();
    auto kept = static_cast<qsizetype>(calc_.displayKept());
    if (kept > shown.size())
        kept = 0;
    shown.truncate(kept);
    shown += QString::fromUtf8(text.data() + kept, static_cast<qsizetype>(text.size()) - kept);
    display_->setText(shown, kept);
    // Right-aligned at 238: a longer text grows to the left.
    display_->move(238 - display_->width(), 8);
}

// The window is shown (OnShow): "0" and no pending operation.
void Tcalc::formShow()
{
    calc_.show();
    refreshDisplay();
    if (firstShow_) {
        firstShow_ = false;
        keys_.equals->setFocus();
    }
}

void Tcalc::announceDisplay()
{
    announcement_->say(QString::fromStdString(velmora::readWords(calc_.display(), calc_.separator())));
}

void Tcalc::present(const velmora::Calculator::KeyResult& result)
{
    refreshDisplay();
    // The result a learner waits for is said, as a stage of the board is; a box says its own.
    if (!result.message && !result.applicationError)
        announceDisplay();
    if (result.message)
        desktop_.showMessage(this, result.message->kind, QString::fromStdString(result.message->text));
    if (result.applicationError)
        desktop_.reportError(this, QString::fromStdString(*result.applicationError));
}

// The digit keys "9" to "0" (Button1 to Button10), and the digits typed.
void Tcalc::digitClick(char digit)
{
    calc_.digit(digit);
    refreshDisplay();
}

// "CE" (Button11)
void Tcalc::Button11Click()
{
    calc_.clearEntry();
    refreshDisplay();
    announceDisplay();
}

// "." (Button12), the decimal separator
void Tcalc::Button12Click()
{
    calc_.point();
    refreshDisplay();
}

// "+", "-", "x" and "/" (Button15 to Button18)
void Tcalc::operationClick(char op) { present(calc_.operation(op)); }
// "=" (Button13)
void Tcalc::Button13Click() { present(calc_.equals()); }
// "V¯¯" (Button19), the square root
void Tcalc::Button19Click() { present(calc_.squareRoot()); }
// "Calculadora do Windows" (DoWindows1), in the calculator's menu
void Tcalc::DoWindows1Click() { desktop_.startCalculator(); }

bool Tcalc::formKeyDown(QKeyEvent* event)
{
    auto press = [](QPushButton* button) {
        button->click();
        return true;
    };
    switch (event->key()) {
    case Qt::Key_Delete: return press(keys_.clear);
    case Qt::Key_Escape: return press(keys_.close);
    case Qt::Key_Insert: return press(keys_.root);
    case Qt::Key_R:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        return press(keys_.root);
    case Qt::Key_Return:
    case Qt::Key_Enter: return press(keys_.equals);
    default: break;
    }
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        digitClick(c.toLatin1());
        return true;
    }
    switch (c.toLatin1()) {
    case ',':
    case '.': return press(keys_.point);
    case '=': return press(keys_.equals);
    case '+': return press(keys_.operations[0]);
    case '-': return press(keys_.operations[1]);
    case '*': return press(keys_.operations[2]);
    case '/': return press(keys_.operations[3]);
    default: return false;
    }
}
