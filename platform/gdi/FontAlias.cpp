#include "platform/gdi/FontAlias.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace {

// From the faces' OS/2 tables on Windows; the CJK faces' Latin glyphs are half an em wide.
const FontFaceMetrics kFaces[] = {
    {"新細明體", 0.8, 0.2, true},
    {"細明體", 0.8, 0.2, true},
    {"PMingLiU", 0.8, 0.2, true},
    {"MingLiU", 0.8, 0.2, true},
    {"標楷體", 0.8, 0.2, true},
    {"DFKai-SB", 0.8, 0.2, true},
    {"微軟正黑體", 1.056, 0.271, true},
    {"Microsoft JhengHei", 1.056, 0.271, true},
    {"微软雅黑", 1.056, 0.264, true},
    {"Microsoft YaHei", 1.056, 0.264, true},
    {"新宋体", 0.859, 0.141, true},
    {"宋体", 0.859, 0.141, true},
    {"NSimSun", 0.859, 0.141, true},
    {"SimSun", 0.859, 0.141, true},
    {"Arial", 0.905, 0.212, false},
    {"Times New Roman", 0.891, 0.216, false},
    {"Courier New", 0.833, 0.300, false},
    {"Courier", 0.833, 0.300, false},
    {"Tahoma", 1.000, 0.207, false},
    {"Verdana", 1.005, 0.210, false},
    {"MS Sans Serif", 0.922, 0.210, false},
    {"Microsoft Sans Serif", 0.922, 0.210, false},
    {"MS Shell Dlg", 0.922, 0.210, false},
    {"MS Shell Dlg 2", 1.000, 0.207, false},
    {"System", 1.000, 0.231, false},
    {"Fixedsys", 0.833, 0.300, false},
    {"Terminal", 0.833, 0.300, false},
};

} // namespace

const FontFaceMetrics* ZulFindFontFace(const QString& face)
{
    for (const FontFaceMetrics& entry : kFaces) {
        if (face.compare(QString::fromUtf8(entry.face), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

int ZulFontFaceCount()
{
    return static_cast<int>(sizeof(kFaces) / sizeof(kFaces[0]));
}

const char* ZulFontFaceName(int index)
{
    return index >= 0 && index < ZulFontFaceCount() ? kFaces[index].face : nullptr;
}

namespace {

// Qt's families, case folded as its matching compares them.
const QSet<QString>& InstalledFamilies()
{
    static const QSet<QString> families = [] {
        QSet<QString> folded;
        for (const QString& family : QFontDatabase::families())
            folded.insert(family.toCaseFolded());
        return folded;
    }();
    return families;
}

// The first family fontconfig's configuration gives FACE, when bound strongly:
// the family of the font its fall-back sort puts first, as the pattern Qt sorts
// holds nothing that ranks above a strongly bound family. Substituted with the
// language and slant Qt's pattern has, as rules may depend on them.
QString StronglyPreferred(const QString& face, bool italic)
{
    FcPattern* defaults = FcPatternCreate();
    FcDefaultSubstitute(defaults);
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = face.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(pattern, FC_LANG, language);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    QString preferred;
    FcPatternIter iter;
    FcValue value;
    FcValueBinding binding;
    if (FcPatternFindIter(pattern, &iter, FC_FAMILY)
        && FcPatternIterGetValue(pattern, &iter, 0, &value, &binding) == FcResultMatch
        && value.type == FcTypeString && binding == FcValueBindingStrong)
        preferred = QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
    FcPatternDestroy(pattern);
    FcPatternDestroy(defaults);
    return preferred;
}

} // namespace

QString ZulFontFamilyFor(const QString& face, bool italic)
{
    const QString asked = face.isEmpty() ? QStringLiteral("System") : face;
    static std::mutex mutex;
    static QHash<QString, QString> known;
    const QString key = asked.toCaseFolded() + (italic ? QLatin1Char('/') : QLatin1Char('|'));
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = known.constFind(key);
        if (found != known.constEnd())
            return *found;
    }
    QString family = asked;
    const QSet<QString>& installed = InstalledFamilies();
    if (!installed.contains(asked.toCaseFolded())) {
        const QString preferred = StronglyPreferred(asked, italic);
        if (installed.contains(preferred.toCaseFolded()))
            family = preferred;
    }
    std::lock_guard<std::mutex> lock(mutex);
    known.insert(key, family);
    return family;
}

void ZulFindFontFamilies()
{
    InstalledFamilies();
    // From the table's end, where the stock fonts' faces are: they are made first.
    for (int i = ZulFontFaceCount() - 1; i >= 0; --i)
        ZulFontFamilyFor(QString::fromUtf8(kFaces[i].face), false);
}
