#include "platform/gdi/GdiFont.h"

#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GlyphInkCache.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/AppPaths.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// Windows' size when a font asks for none: a cell of 16 pixels.
const int kDefaultCell = 16;

QFont::Weight QtWeight(LONG weight)
{
    if (weight <= 0)
        return QFont::Normal;
    if (weight < 150)
        return QFont::Thin;
    if (weight < 250)
        return QFont::ExtraLight;
    if (weight < 350)
        return QFont::Light;
    if (weight < 450)
        return QFont::Normal;
    if (weight < 550)
        return QFont::Medium;
    if (weight < 650)
        return QFont::DemiBold;
    if (weight < 750)
        return QFont::Bold;
    if (weight < 850)
        return QFont::ExtraBold;
    return QFont::Black;
}

// Ideographs that fill the em box: the tallest glyphs of a CJK face.
const QString kIdeographs = QStringLiteral("國覽鴻盤");
// The glyphs that rise highest in a font and the faces drawn in its place:
// the fullwidth forms' marks and the accented capitals, over the ideographs.
const QString kTallest = QStringLiteral("國覽鴻盤＾［｛ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝ|bdfhkl");

// Above this height a pixel of hinting no longer matters, and drawing the
// ideographs would take a large image.
const int kDrawnUpTo = 128;

// The measures of earlier runs, while the fonts and how they are measured
// stay the same; kept in the program folder that stands now, so that one
// moved to (a test's own) is neither written through another's nor read.
std::shared_ptr<CGlyphInkCache> KeptInk()
{
    static const QByteArray stamp =
        CGlyphInkCache::FontStamp((QGuiApplication::platformName() + kIdeographs + kTallest).toUtf8());
    static std::mutex lock;
    static std::shared_ptr<CGlyphInkCache> kept;
    const QString path = QString::fromStdString(ZulWritableRoot() + "/Cache/GlyphInk");
    std::lock_guard<std::mutex> hold(lock);
    if (!kept || kept->Path() != path)
        kept = std::make_shared<CGlyphInkCache>(path, stamp);
    return kept;
}

// Drawn, not taken from the outlines: the hinted glyphs are what the cell must hold.
CInkExtent DrawnInk(const QFont& font, const QFontMetrics& metrics, const QString& text)
{
    const int baseline = 2 * metrics.height();
    QImage image(metrics.horizontalAdvance(text) + metrics.height(), 4 * metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, baseline), text);
    painter.end();
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qRed(pixel) < 255; })) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    return bottom < 0 ? CInkExtent{} : CInkExtent{baseline - top, bottom + 1 - baseline};
}

CInkExtent OutlineInk(const QFontMetrics& metrics, const QString& text)
{
    const QRect ink = metrics.tightBoundingRect(text);
    return CInkExtent{std::max(0, -ink.top()), std::max(0, ink.bottom() + 1)};
}

// The ink of the faces that draw the font's text, which for a Windows face
// not installed are fallbacks with a taller em box than the face's own table
// gives.
CDrawnExtents GlyphInk(QFont font)
{
    font.setUnderline(false);
    font.setStrikeOut(false);
    static std::mutex mutex;
    static QHash<QString, CDrawnExtents> known;
    const QString key = font.key();
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = known.constFind(key);
        if (found != known.constEnd())
            return *found;
    }
    // The hinting asked for draws other glyphs, and is no part of the key.
    const QString keptKey = key + QLatin1Char(',') + QString::number(font.hintingPreference());
    // Measured outside the lock: a thread measuring another font (the splash
    // screen's) does not hold this one up; at worst two threads measure the same.
    CDrawnExtents extents;
    const std::shared_ptr<CGlyphInkCache> keptInk = KeptInk();
    if (const std::optional<CDrawnExtents> kept = keptInk->Find(keptKey)) {
        extents = *kept;
    } else {
        const QFontMetrics metrics(font);
        if (metrics.height() <= kDrawnUpTo) {
            extents.ideographs = DrawnInk(font, metrics, kIdeographs);
            extents.tallest = DrawnInk(font, metrics, kTallest).above;
        } else {
            extents.ideographs = OutlineInk(metrics, kIdeographs);
            extents.tallest = OutlineInk(metrics, kTallest).above;
        }
        keptInk->Store(keptKey, extents);
    }
    std::lock_guard<std::mutex> lock(mutex);
    known.insert(key, extents);
    return extents;
}

QString FaceOf(const LOGFONT& logFont)
{
    return QString::fromUtf8(logFont.lfFaceName, static_cast<int>(strnlen(logFont.lfFaceName, LF_FACESIZE)));
}

} // namespace

void ZulReadKeptGlyphInk()
{
    KeptInk()->Find(QString());
}

CGdiFont::CGdiFont(const LOGFONT& logFont) : CGdiRecord(OBJ_FONT), m_logFont(logFont)
{
    ZulEnsureGuiApplication();
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    QString face = FaceOf(m_logFont);
    m_known = ZulFindFontFace(face.isEmpty() ? QStringLiteral("System") : face);

    // Windows' own limit on a font's height.
    LONG height = std::clamp<LONG>(logFont.lfHeight, -16384, 16384);
    if (height == 0)
        m_cell = kDefaultCell;
    else if (height > 0)
        m_cell = height;
    if (m_cell > 0) {
        double ratio = m_known ? m_known->ascent + m_known->descent : 1.117;
        m_em = std::max(1, static_cast<int>(std::lround(m_cell / ratio)));
    } else {
        m_em = std::max(1, static_cast<int>(-height));
    }
}

// Built at the first call: the face's family waits for the installed families,
// which a thread of their own reads while the program starts, and a font made
// then (a paint manager's, a stock one) is often drawn late or never.
const QFont& CGdiFont::Font() const
{
    std::call_once(m_built, [this] { Build(); });
    return m_font;
}

void CGdiFont::Build() const
{
    const LOGFONT& logFont = m_logFont;
    QString face = FaceOf(logFont);
    m_font = QFont(ZulFontFamilyFor(face, logFont.lfItalic != 0));
    m_font.setPixelSize(m_em);
    m_font.setWeight(QtWeight(logFont.lfWeight));
    m_font.setItalic(logFont.lfItalic != 0);
    m_font.setUnderline(logFont.lfUnderline != 0);
    m_font.setStrikeOut(logFont.lfStrikeOut != 0);
    m_font.setKerning(false);
    m_font.setHintingPreference(QFont::PreferFullHinting);
    // GDI draws a character's own glyph, without ligatures; left unshaped,
    // text needs no OpenType layout tables, which in the CJK faces are
    // megabytes to read and hold.
    m_font.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    if (logFont.lfWidth > 0) {
        QFontMetrics natural(m_font);
        int average = std::max(1, natural.averageCharWidth());
        m_font.setStretch(std::clamp(static_cast<int>(100 * logFont.lfWidth / average), 1, 4000));
    }
}

const TEXTMETRIC& CGdiFont::Metrics() const
{
    std::call_once(m_measured, [this] { Measure(); });
    return m_metrics;
}

void CGdiFont::Measure() const
{
    const FontFaceMetrics* known = m_known;
    const int cell = m_cell;
    const LOGFONT& logFont = m_logFont;
    QFontMetrics metrics(Font());
    TEXTMETRIC& tm = m_metrics;
    if (known) {
        tm.tmAscent = static_cast<LONG>(std::ceil(m_em * known->ascent - 1e-6));
        tm.tmHeight = cell > 0 ? cell : static_cast<LONG>(std::lround(m_em * (known->ascent + known->descent)));
        tm.tmHeight = std::max(tm.tmHeight, tm.tmAscent + 1);
        tm.tmDescent = tm.tmHeight - tm.tmAscent;
    } else {
        tm.tmAscent = metrics.ascent();
        tm.tmDescent = metrics.descent();
        tm.tmHeight = tm.tmAscent + tm.tmDescent;
    }
    // As Windows' font linking does, the cell holds the glyphs of the linked face.
    const CDrawnExtents drawn = GlyphInk(Font());
    const CInkExtent& linked = drawn.ideographs;
    if (linked.above > tm.tmAscent || linked.below > tm.tmDescent) {
        tm.tmAscent = std::max<LONG>(tm.tmAscent, linked.above);
        tm.tmDescent = std::max<LONG>(tm.tmDescent, linked.below);
        tm.tmHeight = tm.tmAscent + tm.tmDescent;
        // A Windows face's spare row lies above its ideographs, where a list's
        // focus rectangle and a selection's edge are drawn, not below them.
        if (linked.above >= tm.tmAscent && tm.tmDescent > linked.below) {
            ++tm.tmAscent;
            --tm.tmDescent;
        }
    }
    // No glyph rises out of the cell, where the row above would cover it.
    if (drawn.tallest > tm.tmAscent) {
        tm.tmAscent = drawn.tallest;
        tm.tmHeight = tm.tmAscent + tm.tmDescent;
    }
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - m_em);
    tm.tmExternalLeading = std::max(0, metrics.leading());
    if (known && known->cjk) {
        tm.tmAveCharWidth = (m_em + 1) / 2;
        tm.tmMaxCharWidth = m_em;
    } else {
        tm.tmAveCharWidth = metrics.averageCharWidth();
        tm.tmMaxCharWidth = std::max(metrics.maxWidth(), tm.tmAveCharWidth);
    }
    tm.tmWeight = logFont.lfWeight == 0 ? FW_NORMAL : logFont.lfWeight;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = logFont.lfItalic;
    tm.tmUnderlined = logFont.lfUnderline;
    tm.tmStruckOut = logFont.lfStrikeOut;
    // As Windows has it, the low bit set means a variable pitch.
    bool fixed = QFontInfo(Font()).fixedPitch();
    tm.tmPitchAndFamily = static_cast<BYTE>((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE
        | (logFont.lfPitchAndFamily & 0xF0));
    tm.tmCharSet = logFont.lfCharSet;
}
