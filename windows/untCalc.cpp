#include "windows/untCalc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "core/reading.h"
#include "elements/announcement.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/menubarkey.h"
#include "elements/numberlocale.h"
#include "elements/rows.h"
#include "platform/desktop.h"
#include "windows/calcdisplay.h"

namespace {

constexpr int kMenuHeight = 21;

using Row = rows::Row<CalculatorSurface>;
using rows::Kind;
using fonts::Face;

// The display's frame, then the keys in tab order, "=" first. A key's spoken name is what a screen
// reader calls it where its caption is a sign ("-" would be "hífen", the root's picture "V macron
// macron"); the point key is named by the locale's separator.
const Row kRows[] = {
    {"Shape1", &CalculatorSurface::Shape1, Kind::FilledWhite, 3, 5, 238, 19, "", Face::Window},
    {"Button13", &CalculatorSurface::Button13, Kind::Button, 5, 226, 145, 31, "=", Face::Window, "", "igual"},
    {"Button1", &CalculatorSurface::Button1, Kind::Button, 5, 32, 49, 50, "9", Face::Window},
    {"Button2", &CalculatorSurface::Button2, Kind::Button, 53, 32, 49, 50, "8", Face::Window},
    {"Button3", &CalculatorSurface::Button3, Kind::Button, 101, 32, 49, 50, "7", Face::Window},
    {"Button4", &CalculatorSurface::Button4, Kind::Button, 5, 80, 49, 50, "6", Face::Window},
    {"Button5", &CalculatorSurface::Button5, Kind::Button, 53, 80, 49, 50, "5", Face::Window},
    {"Button6", &CalculatorSurface::Button6, Kind::Button, 101, 80, 49, 50, "4", Face::Window},
    {"Button7", &CalculatorSurface::Button7, Kind::Button, 5, 128, 49, 50, "3", Face::Window},
    {"Button8", &CalculatorSurface::Button8, Kind::Button, 53, 128, 49, 50, "2", Face::Window},
    {"Button9", &CalculatorSurface::Button9, Kind::Button, 101, 128, 49, 50, "1", Face::Window},
    {"Button10", &CalculatorSurface::Button10, Kind::Button, 5, 176, 49, 50, "0", Face::Window},
    {"Button11", &CalculatorSurface::Button11, Kind::Button, 53, 176, 49, 50, "CE", Face::Window, "", "CE, limpar"},
    {"Button12", &CalculatorSurface::Button12, Kind::Button, 101, 176, 49, 50, ".", Face::Window},
    {"Button14", &CalculatorSurface::Button14, Kind::Button, 157, 225, 84, 32, "Fechar", Face::Window},
    {"Button15", &CalculatorSurface::Button15, Kind::Button, 157, 29, 44, 36, "+", Face::Sans11Bold, "", "mais"},
    {"Button16", &CalculatorSurface::Button16, Kind::Button, 200, 65, 43, 42, "-", Face::Sans27, "", "menos"},
    {"Button17", &CalculatorSurface::Button17, Kind::Button, 157, 107, 42, 36, "x", Face::Sans13Bold, "", "vezes"},
    {"Button18", &CalculatorSurface::Button18, Kind::Button, 198, 144, 44, 39, "/",
     Face::Sans11Bold, "", "dividido por"},
    {"Button19", &CalculatorSurface::Button19, Kind::Button, 157, 184, 41, 34, "V¯¯", Face::Sans11Bold, "",
     "raiz quadrada"},
};

// The display, made before the window's first showing; its text stands right-aligned in the frame.
const Row kDisplay = {"display", rows::KeptByWindow{}, Kind::Drawing, 0, 0, 0, 0, "", Face::Sans11Bold};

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

    rows::build(kRows, client, keys_);
    // The announcement lies between the frame and the keys, where the display joins it.
    announcement_ = new Announcement(client);
    announcement_->stackUnder(keys_.Button13);

    for (QPushButton* digit : keys_.digits())
        connect(digit, &QPushButton::clicked, this, [this, d = digit->text().at(0).toLatin1()] { digitClick(d); });
    connect(keys_.Button11, &QPushButton::clicked, this, &Tcalc::Button11Click);
    connect(keys_.Button12, &QPushButton::clicked, this, &Tcalc::Button12Click);
    keys_.Button12->setAccessibleName(decimalSeparator(locale) == ',' ? QStringLiteral("vírgula")
                                                                      : QStringLiteral("ponto"));
    connect(keys_.Button13, &QPushButton::clicked, this, &Tcalc::Button13Click);
    keys_.Button13->setDefault(true);
    connect(keys_.Button14, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* operation : keys_.operations())
        connect(operation, &QPushButton::clicked, this,
                [this, op = operation->text().at(0).toLatin1()] { operationClick(op); });
    connect(keys_.Button19, &QPushButton::clicked, this, &Tcalc::Button19Click);
    // Insert is a screen reader's own key (Orca's and NVDA's modifier): R presses it too.
    keys_.Button19->setAccessibleDescription(QStringLiteral("Raiz quadrada do número do visor. Teclas: Insert ou R."));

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
    display_ = rows::make<CalculatorDisplay>(kDisplay, client_);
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
        keys_.Button13->setFocus();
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
    case Qt::Key_Delete: return press(keys_.Button11);
    case Qt::Key_Escape: return press(keys_.Button14);
    case Qt::Key_Insert: return press(keys_.Button19);
    case Qt::Key_R:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        return press(keys_.Button19);
    case Qt::Key_Return:
    case Qt::Key_Enter: return press(keys_.Button13);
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
    case '.': return press(keys_.Button12);
    case '=': return press(keys_.Button13);
    case '+': return press(keys_.Button15);
    case '-': return press(keys_.Button16);
    case '*': return press(keys_.Button17);
    case '/': return press(keys_.Button18);
    default: return false;
    }
}
