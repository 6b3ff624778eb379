#include "platform/gdi/FontFamilies.h"

#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GuiApplication.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstring>
#include <iterator>

namespace {

// Windows offers these as bitmap fonts, and the dialog faces only as names for others.
const char* const kRasterFaces[] = {"System", "Fixedsys", "Terminal", "MS Sans Serif", "Courier"};
const char* const kLogicalFaces[] = {"MS Shell Dlg", "MS Shell Dlg 2"};

bool IsOneOf(const char* pszFace, const char* const* ppFaces, size_t nFaces)
{
    for (size_t i = 0; i < nFaces; ++i) {
        if (QString::fromUtf8(pszFace).compare(QString::fromUtf8(ppFaces[i]), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

struct CFamily {
    QString strName;
    DWORD dwType;
    BYTE nCharSet;
    bool bFixed;
};

BYTE CharSetOf(const QString& family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (systems.contains(QFontDatabase::TraditionalChinese))
        return CHINESEBIG5_CHARSET;
    if (systems.contains(QFontDatabase::SimplifiedChinese))
        return GB2312_CHARSET;
    return ANSI_CHARSET;
}

QList<CFamily> Families()
{
    QList<CFamily> families;
    QStringList seen;
    const auto add = [&](const CFamily& family) {
        if (family.strName.toUtf8().size() >= LF_FACESIZE || seen.contains(family.strName, Qt::CaseInsensitive))
            return;
        seen.append(family.strName);
        families.append(family);
    };
    for (int i = 0; i < ZulFontFaceCount(); ++i) {
        const char* pszFace = ZulFontFaceName(i);
        if (IsOneOf(pszFace, kLogicalFaces, std::size(kLogicalFaces)))
            continue;
        const FontFaceMetrics* pMetrics = ZulFindFontFace(QString::fromUtf8(pszFace));
        const bool bRaster = IsOneOf(pszFace, kRasterFaces, std::size(kRasterFaces));
        add({QString::fromUtf8(pszFace), bRaster ? DWORD(RASTER_FONTTYPE) : DWORD(TRUETYPE_FONTTYPE),
            BYTE(pMetrics != nullptr && pMetrics->cjk ? CHINESEBIG5_CHARSET : ANSI_CHARSET), false});
    }
    ZulEnsureGuiApplication();
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || family.startsWith(QLatin1Char('@')))
            continue;
        add({family, QFontDatabase::isScalable(family) ? DWORD(TRUETYPE_FONTTYPE) : DWORD(RASTER_FONTTYPE),
            CharSetOf(family), QFontDatabase::isFixedPitch(family)});
    }
    return families;
}

} // namespace

int EnumFontFamiliesEx(HDC, LPLOGFONT logFont, FONTENUMPROC proc, LPARAM lParam, DWORD)
{
    if (proc == nullptr)
        return 0;
    const QString wanted = logFont != nullptr ? QString::fromUtf8(logFont->lfFaceName) : QString();
    int nResult = 1;
    for (const CFamily& family : Families()) {
        if (!wanted.isEmpty() && family.strName.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        ENUMLOGFONTEX font = {};
        const QByteArray name = family.strName.toUtf8();
        std::memcpy(font.elfLogFont.lfFaceName, name.constData(), static_cast<size_t>(name.size()));
        std::memcpy(font.elfFullName, name.constData(), static_cast<size_t>(name.size()));
        font.elfLogFont.lfCharSet = family.nCharSet;
        font.elfLogFont.lfWeight = FW_NORMAL;
        font.elfLogFont.lfOutPrecision = family.dwType == TRUETYPE_FONTTYPE ? OUT_TT_PRECIS : OUT_RASTER_PRECIS;
        font.elfLogFont.lfPitchAndFamily = family.bFixed ? FIXED_PITCH : VARIABLE_PITCH;
        std::strcpy(reinterpret_cast<char*>(font.elfStyle), "Regular");
        TEXTMETRIC metrics = {};
        metrics.tmWeight = FW_NORMAL;
        metrics.tmCharSet = family.nCharSet;
        // Windows sets the "fixed pitch" bit for a variable-pitch font.
        metrics.tmPitchAndFamily = static_cast<BYTE>((family.bFixed ? 0 : TMPF_FIXED_PITCH)
            | (family.dwType == TRUETYPE_FONTTYPE ? TMPF_TRUETYPE | TMPF_VECTOR : 0));
        nResult = proc(&font.elfLogFont, &metrics, family.dwType, lParam);
        if (nResult == 0)
            break;
    }
    return nResult;
}
