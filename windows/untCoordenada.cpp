#include "windows/untCoordenada.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/reading.h"
#include "core/vertex.h"
#include "elements/announcement.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/numberlocale.h"
#include "elements/rows.h"
#include "platform/desktop.h"

namespace {

using Row = rows::Row<VertexSurface>;
using rows::Kind;
using fonts::Face;

const Row kRows[] = {
    {"equacao", &VertexSurface::equacao, Kind::CentredText, 276, 8, 262, 23, "ax²  +  bx  +  c = 0", Face::Comic16Bold,
     "Equação de 2º Grau"},
    {"Shape1", &VertexSurface::Shape1, Kind::Outline, 0, 40, 814, 1, "", Face::Window},
    {"Label2", &VertexSurface::Label2, Kind::Text, 8, 48, 0, 0, "Coordenada X do Vértice", Face::Comic11Bold},
    {"Label1", &VertexSurface::Label1, Kind::Text, 16, 68, 0, 0,
     "A coordenada x do vértice da parábola pode ser determinada por             , portanto...", Face::Comic11},
    {"Label4", &VertexSurface::Label4, Kind::Text, 352, 67, 0, 0, "x=-b", Face::Comic11Bold},
    {"Shape2", &VertexSurface::Shape2, Kind::Outline, 367, 83, 12, 1, "", Face::Window},
    {"Label3", &VertexSurface::Label3, Kind::Text, 367, 85, 0, 0, "2a", Face::Comic11Bold},
    // Xv = -b / 2a, then with the user's numbers, and its value
    {"eq1", &VertexSurface::eq1, Kind::Text, 9, 95, 0, 0, "X = ", Face::Comic33},
    {"eq2", &VertexSurface::eq2, Kind::Text, 81, 95, 0, 0, "-b", Face::Comic33},
    {"s1", &VertexSurface::s1, Kind::Outline, 82, 138, 41, 2, "", Face::Window},
    {"eq3", &VertexSurface::eq3, Kind::Text, 87, 141, 0, 0, "2a", Face::Comic33},
    {"i1", &VertexSurface::i1, Kind::Text, 127, 109, 0, 0, "=", Face::Comic33},
    {"o1", &VertexSurface::o1, Kind::Text, 153, 95, 0, 0, "-b", Face::Comic33},
    {"s2", &VertexSurface::s2, Kind::Outline, 154, 138, 41, 2, "", Face::Window},
    {"o2", &VertexSurface::o2, Kind::Text, 157, 141, 0, 0, "2a", Face::Comic33},
    {"i2", &VertexSurface::i2, Kind::Text, 199, 109, 0, 0, "=", Face::Comic33},
    {"r1", &VertexSurface::r1, Kind::Text, 225, 107, 0, 0, "0", Face::Comic33, "Valor do X"},
    {"Shape3", &VertexSurface::Shape3, Kind::Outline, -1, 192, 814, 1, "", Face::Window},
    // Yv
    {"Label5", &VertexSurface::Label5, Kind::Text, 8, 200, 0, 0, "Coordenada Y do Vértice", Face::Comic11Bold},
    {"Label6", &VertexSurface::Label6, Kind::Text, 16, 220, 0, 0,
     "Substituir o valor obtido da coordenada x e determinar o valor da coordenada y.", Face::Comic11},
    {"Label7", &VertexSurface::Label7, Kind::Text, 9, 252, 0, 0, "Y = ", Face::Comic33},
    {"r2", &VertexSurface::r2, Kind::Text, 73, 253, 0, 0, "0", Face::Comic33, "Valor do Y"},
    {"Shape4", &VertexSurface::Shape4, Kind::Outline, -1, 312, 814, 1, "", Face::Window},
    // V = (Xv, Yv)
    {"Label9", &VertexSurface::Label9, Kind::Text, 8, 320, 0, 0, "Coordenadas do Vértice", Face::Comic11Bold},
    {"v", &VertexSurface::v, Kind::Text, 9, 356, 0, 0, "0", Face::Comic33, "Coordenadas do Vértice"},
    {"BitBtn1", &VertexSurface::BitBtn1, Kind::DialogButton, 280, 424, 257, 25, "&Fechar", Face::Comic11},
};

QFont big() { return fonts::face(Face::Comic33); }

}  // namespace

TCoordenada::TCoordenada(Desktop& desktop, const QLocale& locale)
    : SecondaryWindow(QStringLiteral("Coordenada"), QStringLiteral("Coordenadas do Vértice"), QSize(813, 460),
                      fonts::sans(11), faceGrey(), Background::FollowsMain),
      desktop_(desktop), separator_(decimalSeparator(locale))
{
    setMouseTracking(true);

    // Runs only while a failed showing waits to be closed.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, &TCoordenada::Timer1Timer);
}

// The rows are measured in the window's faces, which the start does not need: they are made before
// the window's first showing.
void TCoordenada::buildContent()
{
    if (elements_.BitBtn1)
        return;
    rows::build(kRows, this, elements_);

    QPushButton* fechar = elements_.BitBtn1;
    setCloseButton(fechar);
    fechar->setMouseTracking(true);
    fechar->installEventFilter(this);
    connect(fechar, &QPushButton::clicked, this, &TCoordenada::BitBtn1Click);

    announcement_ = new Announcement(this);
}

void TCoordenada::place(Label* label, const QString& text, int x)
{
    label->setText(text);
    label->move(x, label->y());
}

void TCoordenada::showFor(std::int32_t a, std::int32_t b, std::int32_t c, const QString& equation)
{
    equation_ = equation;
    coefA_ = a;
    coefB_ = b;
    coefC_ = c;
    showModal();
}

int TCoordenada::measure(std::string_view text)
{
    static const QFontMetrics metrics(big());
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TCoordenada::applyView(const velmora::VertexView& view)
{
    const VertexSurface& e = elements_;
    const std::pair<Label*, const velmora::VertexLabel*> labels[] = {
        {e.eq2, &view.eq2}, {e.eq3, &view.eq3}, {e.i1, &view.i1}, {e.o1, &view.o1}, {e.o2, &view.o2},
        {e.i2, &view.i2},   {e.r1, &view.r1},   {e.r2, &view.r2}, {e.v, &view.v}};
    for (const auto& [label, l] : labels) {
        place(label, QString::fromStdString(l->text), l->x);
        // A reader's flat review meets each number in words ("-(-4)" is not "hífen abre
        // parêntesis"); 2a's dot is the product's.
        std::string words = velmora::readWords(l->text, separator_);
        if (label == e.eq3)
            words = velmora::readProducts(l->text, separator_);
        label->setAccessibleName(QString::fromStdString(words));
    }
    e.s1->resize(view.s1w, e.s1->height());
    e.s2->setGeometry(view.s2x, e.s2->y(), view.s2w, e.s2->height());
}

// The window is shown (OnShow): the vertex of the equation handed over.
void TCoordenada::formShow()
{
    Label* equacao = elements_.equacao;
    equacao->setText(equation_);
    equacao->setAccessibleName(QString::fromStdString(velmora::readWords(equation_.toStdString(), separator_)));
    equacao->resize(262, equacao->height());

    const velmora::VertexView view = velmora::vertexView(coefA_, coefB_, coefC_, separator_, &TCoordenada::measure);
    applyView(view);
    // The working, said once the window is active: a reader speaks the window and its focus first.
    working_ = QString::fromStdString(velmora::readVertex(view, separator_));
    if (view.failed) {
        // The box comes first; the window then appears and closes itself within one tick.
        erroVertice_ = true;
        desktop_.showMessage(this, view.message->kind, QString::fromStdString(view.message->text));
        timer_->start();
    }
}

// The tick (Timer1) that closes a window whose vertex failed.
void TCoordenada::Timer1Timer()
{
    if (erroVertice_ && isVisible())
        close();
}

// "&Fechar" (BitBtn1)
void TCoordenada::BitBtn1Click()
{
    elements_.BitBtn1->setFont(fonts::comic(11));
    reject();
}

void TCoordenada::done(int result)
{
    formClose();
    SecondaryWindow::done(result);
}

// The window closes (OnClose), however it was closed.
void TCoordenada::formClose()
{
    applyView(velmora::vertexReset(&TCoordenada::measure));
    if (erroVertice_ && dropEquation_)
        dropEquation_();
    // A showing that closed itself at once does not count as the first: the next one is centred.
    if (erroVertice_ && !shownWhole_)
        centreNextShowing();
    shownWhole_ = shownWhole_ || !erroVertice_;
    erroVertice_ = false;
    timer_->stop();
}

bool TCoordenada::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !working_.isEmpty()) {
        announcement_->say(working_);
        working_.clear();
    }
    return SecondaryWindow::event(event);
}

bool TCoordenada::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == elements_.BitBtn1 && event->type() == QEvent::MouseMove) {
        QFont f = fonts::comic(11, true);
        if (elements_.BitBtn1->font() != f)
            elements_.BitBtn1->setFont(f);
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// The pointer over the window's own background sets "&Fechar" back to regular weight.
void TCoordenada::mouseMoveEvent(QMouseEvent* event)
{
    if (childAt(event->position().toPoint()) == nullptr && elements_.BitBtn1->font().bold())
        elements_.BitBtn1->setFont(fonts::comic(11));
    SecondaryWindow::mouseMoveEvent(event);
}
