#include "elements/fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace fonts {

namespace {

// The faces are stored uncompressed in the program, so the font database reads them where they
// lie rather than from a decompressed copy, and a read copy of that.
QByteArray embedded(const char* path)
{
    const QResource resource(QString::fromLatin1(path));
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

// The family each face is asked for by: its own name, or its look-alike's where the system lacks it.
QString& comicFamily()
{
    static QString family = QString::fromLatin1(kComic);
    return family;
}

QString& sansFamily()
{
    static QString family = QString::fromLatin1(kSans);
    return family;
}

// The family names the embedded faces carry.
constexpr const char* kComicLookAlike = "Comic Neue";
constexpr const char* kSansLookAlike = "Liberation Sans";

void add(const char* file)
{
    QFontDatabase::addApplicationFontFromData(embedded(file));
}

}  // namespace

void registerEmbedded()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The introduction, the first window up, draws only these two; the others follow once it has
    // been drawn.
    add(":/fonts/ComicNeue-Regular.otf");
    add(":/fonts/ComicNeue-Bold.otf");
    const QString comicLookAlike = QString::fromLatin1(kComicLookAlike);
    const QString sansLookAlike = QString::fromLatin1(kSansLookAlike);
    QFont::insertSubstitutions(QString::fromLatin1(kComic), {comicLookAlike});
    QFont::insertSubstitutions(QString::fromLatin1(kSans), {sansLookAlike});
    // A face the system lacks is asked for by its look-alike's name from the start: asked for by
    // its own, it would be looked for in vain, with a list of fallbacks worked out for it, each
    // time a style of it is first loaded, and the substitute taken all the same.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(comicFamily(), Qt::CaseInsensitive))
        comicFamily() = comicLookAlike;
    if (!installed.contains(sansFamily(), Qt::CaseInsensitive))
        sansFamily() = sansLookAlike;
}

void registerRemaining()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char* file : {":/fonts/ComicNeue-Italic.otf", ":/fonts/ComicNeue-BoldItalic.otf",
                             ":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        add(file);
}

QFont comic(int pixels, bool bold, bool italic)
{
    QFont font(comicFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont sans(int pixels, bool bold)
{
    QFont font(sansFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont face(Face face)
{
    switch (face) {
    case Face::Window: break;
    case Face::Comic11: return comic(11);
    case Face::Comic11Bold: return comic(11, true);
    case Face::Comic11Underlined: {
        QFont font = comic(11);
        font.setUnderline(true);
        return font;
    }
    case Face::Comic16Bold: return comic(16, true);
    case Face::Comic27: return comic(27);
    case Face::Comic27Bold: return comic(27, true);
    case Face::Comic33: return comic(33);
    case Face::Comic33Bold: return comic(33, true);
    case Face::Comic33Italic: return comic(33, false, true);
    case Face::Sans11: return sans(11);
    case Face::Sans11Bold: return sans(11, true);
    case Face::Sans13Bold: return sans(13, true);
    case Face::Sans27: return sans(27);
    }
    return {};
}

Face boardFace(velmora::ElementKind kind)
{
    switch (kind) {
    case velmora::ElementKind::SmallLabel: return Face::Comic27;
    case velmora::ElementKind::SolutionLabel: return Face::Comic33Italic;
    default: return Face::Comic33;
    }
}

QFont boardLabel(velmora::ElementKind kind) { return face(boardFace(kind)); }

}  // namespace fonts
