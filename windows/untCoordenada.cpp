#include "untCoordenada.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "desktop.h"
#include "elements.h"
#include "fonts.h"
#include "numberlocale.h"
#include "pictures.h"
#include "vertex.h"

namespace {

enum class Kind { Big, Small, SmallBold, Equation, Line };

struct Row {
    const char* name;
    Kind kind;
    int x, y, w, h;
    const char* text;
    const char* hint;
};

const Row kRows[] = {
    {"equacao", Kind::Equation, 276, 8, 262, 23, "ax²  +  bx  +  c = 0", "Equação de 2º Grau"},
    {"Shape1", Kind::Line, 0, 40, 814, 1, "", ""},
    {"Label2", Kind::SmallBold, 8, 48, 0, 0, "Coordenada X do Vértice", ""},
    {"Label1", Kind::Small, 16, 68, 0, 0,
     "A coordenada x do vértice da parábola pode ser determinada por             , portanto...", ""},
    {"Label4", Kind::SmallBold, 352, 67, 0, 0, "x=-b", ""},
    {"Shape2", Kind::Line, 367, 83, 12, 1, "", ""},
    {"Label3", Kind::SmallBold, 367, 85, 0, 0, "2a", ""},
    {"eq1", Kind::Big, 9, 95, 0, 0, "X = ", ""},
    {"eq2", Kind::Big, 81, 95, 0, 0, "-b", ""},
    {"s1", Kind::Line, 82, 138, 41, 2, "", ""},
    {"eq3", Kind::Big, 87, 141, 0, 0, "2a", ""},
    {"i1", Kind::Big, 127, 109, 0, 0, "=", ""},
    {"o1", Kind::Big, 153, 95, 0, 0, "-b", ""},
    {"s2", Kind::Line, 154, 138, 41, 2, "", ""},
    {"o2", Kind::Big, 157, 141, 0, 0, "2a", ""},
    {"i2", Kind::Big, 199, 109, 0, 0, "=", ""},
    {"r1", Kind::Big, 225, 107, 0, 0, "0", "Valor do X"},
    {"Shape3", Kind::Line, -1, 192, 814, 1, "", ""},
    {"Label5", Kind::SmallBold, 8, 200, 0, 0, "Coordenada Y do Vértice", ""},
    {"Label6", Kind::Small, 16, 220, 0, 0,
     "Substituir o valor obtido da coordenada x e determinar o valor da coordenada y.", ""},
    {"Label7", Kind::Big, 9, 252, 0, 0, "Y = ", ""},
    {"r2", Kind::Big, 73, 253, 0, 0, "0", "Valor do Y"},
    {"Shape4", Kind::Line, -1, 312, 814, 1, "", ""},
    {"Label9", Kind::SmallBold, 8, 320, 0, 0, "Coordenadas do Vértice", ""},
    {"v", Kind::Big, 9, 356, 0, 0, "0", "Coordenadas do Vértice"},
};

QFont big() { return fonts::comic(33); }

}  // namespace

TCoordenada::TCoordenada(Desktop& desktop, const QLocale& locale)
    : SecondaryWindow(QStringLiteral("Coordenada"), QStringLiteral("Coordenadas do Vértice"), QSize(813, 460),
                      fonts::sans(11), faceGrey(), Background::FollowsMain),
      desktop_(desktop), separator_(decimalSeparator(locale))
{
    setMouseTracking(true);

    for (const Row& row : kRows) {
        QWidget* widget = nullptr;
        if (row.kind == Kind::Line) {
            widget = new Shape(this);
            widget->setGeometry(row.x, row.y, row.w, row.h);
        } else {
            auto* l = new Label(this);
            switch (row.kind) {
            case Kind::Big: l->setFont(big()); break;
            case Kind::Small: l->setFont(fonts::comic(11)); break;
            case Kind::SmallBold: l->setFont(fonts::comic(11, true)); break;
            default: l->setFont(fonts::comic(16, true)); break;
            }
            if (row.kind == Kind::Equation) {
                l->setFixedTextWidth(true);
                l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                l->setGeometry(row.x, row.y, row.w, row.h);
            }
            l->setText(QString::fromUtf8(row.text));
            l->move(row.x, row.y);
            widget = l;
        }
        widget->setObjectName(QString::fromLatin1(row.name));
        if (*row.hint)
            widget->setToolTip(QString::fromUtf8(row.hint));
        elements_.insert(widget->objectName(), widget);
    }

    fechar_ = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar_->setObjectName(QStringLiteral("BitBtn1"));
    fechar_->setGeometry(280, 424, 257, 25);
    fechar_->setFont(fonts::comic(11));
    fechar_->setIcon(pictures::glyph(QStringLiteral("cross")));
    fechar_->setIconSize(QSize(18, 18));
    fechar_->setCursor(Qt::PointingHandCursor);
    fechar_->setDefault(true);
    setCancelButton(fechar_);
    fechar_->setMouseTracking(true);
    fechar_->installEventFilter(this);
    connect(fechar_, &QPushButton::clicked, this, &TCoordenada::BitBtn1Click);

    // Runs only while a failed showing waits to be closed.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, &TCoordenada::Timer1Timer);
}

Label* TCoordenada::label(const char* name) const
{
    return static_cast<Label*>(elements_.value(QString::fromLatin1(name)));
}

void TCoordenada::place(const char* name, const QString& text, int x)
{
    Label* l = label(name);
    l->setText(text);
    l->move(x, l->y());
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
    const std::pair<const char*, const velmora::VertexLabel*> labels[] = {
        {"eq2", &view.eq2}, {"eq3", &view.eq3}, {"i1", &view.i1}, {"o1", &view.o1}, {"o2", &view.o2},
        {"i2", &view.i2},   {"r1", &view.r1},   {"r2", &view.r2}, {"v", &view.v}};
    for (const auto& [name, l] : labels)
        place(name, QString::fromStdString(l->text), l->x);
    QWidget* s1 = elements_.value(QStringLiteral("s1"));
    s1->resize(view.s1w, s1->height());
    QWidget* s2 = elements_.value(QStringLiteral("s2"));
    s2->setGeometry(view.s2x, s2->y(), view.s2w, s2->height());
}

void TCoordenada::formShow()
{
    Label* equacao = label("equacao");
    equacao->setText(equation_);
    equacao->resize(262, equacao->height());

    const velmora::VertexView view = velmora::vertexView(coefA_, coefB_, coefC_, separator_, &TCoordenada::measure);
    applyView(view);
    if (view.failed) {
        // The box comes first; the window then appears and closes itself within one tick.
        erroVertice_ = true;
        desktop_.showMessage(this, view.message->kind, QString::fromStdString(view.message->text));
        timer_->start();
    }
}

void TCoordenada::Timer1Timer()
{
    if (erroVertice_ && isVisible())
        close();
}

void TCoordenada::BitBtn1Click()
{
    fechar_->setFont(fonts::comic(11));
    reject();
}

void TCoordenada::done(int result)
{
    formClose();
    SecondaryWindow::done(result);
}

void TCoordenada::formClose()
{
    applyView(velmora::vertexReset(&TCoordenada::measure));
    if (erroVertice_ && dropEquation_)
        dropEquation_();
    erroVertice_ = false;
    timer_->stop();
}

bool TCoordenada::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fechar_ && event->type() == QEvent::MouseMove) {
        QFont f = fonts::comic(11, true);
        if (fechar_->font() != f)
            fechar_->setFont(f);
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// The pointer over the window's own background sets "&Fechar" back to regular weight.
void TCoordenada::mouseMoveEvent(QMouseEvent* event)
{
    if (childAt(event->position().toPoint()) == nullptr && fechar_->font().bold())
        fechar_->setFont(fonts::comic(11));
    SecondaryWindow::mouseMoveEvent(event);
}
