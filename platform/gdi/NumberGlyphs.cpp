/*
 * Measures and draws short texts of digits and a few signs from a per-font table, without laying
 * out each text. Build shapes every character alone and every pair together, and notes the pairs
 * for which adding up single advances would be wrong. Width refuses texts with such a pair, so a
 * caller should have a width from it before using Draw, Fill or CursorToX, which look characters
 * up unchecked. Fill copies cached ink masks straight into pixels and returns false when the font
 * has shades. Tables belong to one thread, which is why their masks can be added without a lock.
 */
#include "platform/gdi/NumberGlyphs.h"

#include "platform/gdi/InkMask.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

const char kCharacters[] = "0123456789+-.,%:/ ";
// Fonts a thread keeps glyphs for before it starts afresh.
const size_t kMaxFonts = 64;

struct LaidOut {
    QTextLayout layout;
    QTextLine line;
};

// The layout is held by pointer because the line refers back to it and must not outlive it or see
// it move.
std::unique_ptr<LaidOut> Lay(const QFont& font, const QString& text)
{
    auto laid = std::make_unique<LaidOut>();
    laid->layout.setText(text);
    laid->layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Without this the natural width leaves out trailing spaces, and the space character would
    // measure 0.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    laid->layout.setTextOption(option);
    laid->layout.beginLayout();
    laid->line = laid->layout.createLine();
    laid->line.setPosition(QPointF(0, 0));
    laid->layout.endLayout();
    return laid;
}

// PIXELS in 1/64 pixels, or -1 when it is not a whole number of them.
int ToUnits(double pixels)
{
    const double units = pixels * 64;
    const double rounded = std::round(units);
    // The tolerance absorbs floating-point noise only: 7.5 pixels give 480, while 7.51 give 480.64
    // and so -1. Whole units let advances be added without rounding errors.
    return std::fabs(units - rounded) < 1e-3 && rounded >= 0 ? static_cast<int>(rounded) : -1;
}

} // namespace

CNumberGlyphs::CNumberGlyphs() = default;
CNumberGlyphs::~CNumberGlyphs() = default;

// The table is filled once, at the first call. Anything outside ASCII gives -1 without a lookup.
int CNumberGlyphs::IndexOf(QChar ch)
{
    static const std::array<signed char, 128> kIndex = [] {
        std::array<signed char, 128> index;
        index.fill(-1);
        for (int i = 0; i < kCount; ++i)
            index[static_cast<size_t>(kCharacters[i])] = static_cast<signed char>(i);
        return index;
    }();
    const char16_t code = ch.unicode();
    return code < 128 ? kIndex[code] : -1;
}

bool CNumberGlyphs::Build(const QFont& font)
{
    // A bare glyph run draws none of these lines, so such fonts are left to ordinary text drawing.
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    for (int i = 0; i < kCount; ++i) {
        std::unique_ptr<LaidOut> single = Lay(font, QString(QLatin1Char(kCharacters[i])));
        const QList<QGlyphRun> runs = single->line.glyphRuns();
        // A character must be exactly one glyph, all of them from the same raw font, because Draw
        // sends a single run with m_raw.
        if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1)
            return false;
        m_advance[static_cast<size_t>(i)] = ToUnits(single->line.naturalTextWidth());
        if (m_advance[static_cast<size_t>(i)] < 0)
            return false;
        m_glyph[static_cast<size_t>(i)] = runs[0].glyphIndexes()[0];
        if (i == 0)
            m_raw = runs[0].rawFont();
        else if (!(runs[0].rawFont() == m_raw))
            return false;
    }
    // Every ordered pair once, shaped together: where a glyph or its advance
    // differs from the character's own, that pair is shaped apart.
    QString pairs;
    for (int a = 0; a < kCount; ++a) {
        for (int b = 0; b < kCount; ++b) {
            pairs += QLatin1Char(kCharacters[a]);
            pairs += QLatin1Char(kCharacters[b]);
        }
    }
    std::unique_ptr<LaidOut> laid = Lay(font, pairs);
    const QList<QGlyphRun> runs = laid->line.glyphRuns();
    // Fewer or more glyphs than characters means some were merged or split, and glyph i would no
    // longer belong to character i.
    if (runs.size() != 1 || !(runs[0].rawFont() == m_raw) || runs[0].glyphIndexes().size() != pairs.size())
        return false;
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    m_ascent = laid->line.ascent();
    // Draw puts the first glyph at 0 and the baseline at m_ascent, so the layout has to do the
    // same.
    if (positions[0] != QPointF(0, m_ascent))
        return false;
    const auto n = static_cast<int>(pairs.size());
    // Steps by one and not by two, so the joins between neighbouring pairs are checked as well; a
    // pair that differs in any of its places is marked.
    for (int i = 0; i + 1 < n; ++i) {
        const int first = IndexOf(pairs[i]);
        const int second = IndexOf(pairs[i + 1]);
        // The same numbering as in Width: the first character's index times kCount plus the
        // second's.
        const size_t pair = static_cast<size_t>(first * kCount + second);
        const bool ownGlyphs = glyphs[i] == m_glyph[static_cast<size_t>(first)]
            && glyphs[i + 1] == m_glyph[static_cast<size_t>(second)];
        const int advance = ToUnits(positions[i + 1].x() - positions[i].x());
        if (!ownGlyphs || advance != m_advance[static_cast<size_t>(first)] || positions[i + 1].y() != m_ascent)
            m_shapedApart.set(pair);
    }
    return true;
}

namespace {

// A font's entry. BUILT with null GLYPHS means the font was tried and does not qualify, so it is
// not tried again.
struct KnownFont {
    QFont font;
    int asked = 0;
    bool built = false;
    std::unique_ptr<CNumberGlyphs> glyphs;
};

// This thread's entry for FONT, made when there is none. A font is mostly the
// one of the call before.
KnownFont& KnownEntry(const QFont& font)
{
    thread_local std::vector<KnownFont> fonts;
    thread_local size_t last = 0;
    if (last < fonts.size() && fonts[last].font == font)
        return fonts[last];
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i].font == font) {
            last = i;
            return fonts[i];
        }
    }
    // Starting afresh deletes every table of this thread, so a pointer from Find must not be kept
    // across lookups of other fonts.
    if (fonts.size() == kMaxFonts)
        fonts.clear();
    fonts.emplace_back();
    fonts.back().font = font;
    last = fonts.size() - 1;
    return fonts[last];
}

} // namespace

const CNumberGlyphs* CNumberGlyphs::Find(const QFont& font)
{
    KnownFont& known = KnownEntry(font);
    if (!known.built) {
        known.built = true;
        auto glyphs = std::make_unique<CNumberGlyphs>();
        if (glyphs->Build(font))
            known.glyphs = std::move(glyphs);
    }
    return known.glyphs.get();
}

// Building shapes every pair, which pays off only for a font in steady use. Calls return null
// until the count reaches kAskedBeforeBuilt; that call builds the table.
const CNumberGlyphs* CNumberGlyphs::FindWhenRepeated(const QFont& font)
{
    KnownFont& known = KnownEntry(font);
    if (!known.built && ++known.asked < kAskedBeforeBuilt)
        return nullptr;
    return Find(font);
}

// A cheap test that needs no font. Passing it does not promise a width, since pairs are looked at
// only in Width.
bool CNumberGlyphs::MayTake(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxLength)
        return false;
    for (QChar ch : text) {
        if (IndexOf(ch) < 0)
            return false;
    }
    return true;
}

// The width in 1/64 pixels, or -1 when the text is empty, too long, has a foreign character or
// holds a pair that is shaped apart.
int CNumberGlyphs::Width(const QString& text) const
{
    if (text.isEmpty() || text.size() > kMaxLength)
        return -1;
    int width = 0;
    int previous = -1;
    for (QChar ch : text) {
        const int index = IndexOf(ch);
        if (index < 0 || (previous >= 0 && m_shapedApart.test(static_cast<size_t>(previous * kCount + index))))
            return -1;
        width += m_advance[static_cast<size_t>(index)];
        previous = index;
    }
    return width;
}

void CNumberGlyphs::Draw(QPainter* painter, double x, double y, const QString& text) const
{
    std::array<quint32, kMaxLength> glyphs;
    std::array<QPointF, kMaxLength> positions;
    const auto n = static_cast<int>(text.size());
    int pen = 0;
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<size_t>(IndexOf(text[i]));
        glyphs[static_cast<size_t>(i)] = m_glyph[index];
        positions[static_cast<size_t>(i)] = QPointF(pen / 64.0, m_ascent);
        pen += m_advance[index];
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    // The run refers to the two arrays without copying them, so they must live until it is drawn.
    run.setRawData(glyphs.data(), positions.data(), n);
    painter->drawGlyphRun(QPointF(x, y), run);
}

// The glyph's mask for one fraction of a pixel, captured at first use. FRACTION is CInkPoint's
// key: 1056 is fx 32 and fy 16.
const CInkMask* CNumberGlyphs::Mask(int index, int fraction) const
{
    auto& masks = m_masks[static_cast<size_t>(index)];
    for (const auto& mask : masks)
        if (mask.first == fraction)
            return mask.second.get();
    const quint32 glyph = m_glyph[static_cast<size_t>(index)];
    const int em = static_cast<int>(std::ceil(m_raw.pixelSize()));
    // Room on all sides for ink reaching outside the em box: an em of 12 gives a margin of 28 and
    // an image of 68 by 56.
    const int margin = 2 * em + 4;
    std::unique_ptr<CInkMask> mask = CInkMask::Capture(QSize(2 * margin + em, 2 * margin), margin, fraction % 64,
        fraction / 64, [this, glyph](QPainter& painter, QPointF at) {
            QGlyphRun run;
            run.setRawFont(m_raw);
            run.setGlyphIndexes({glyph});
            run.setPositions({at});
            painter.drawGlyphRun(QPointF(0, 0), run);
        });
    if (!mask) {
        // Stays set, so one glyph that cannot be captured ends Fill for the whole font and spares
        // further attempts.
        m_shaded = true;
        return nullptr;
    }
    masks.emplace_back(fraction, std::move(mask));
    // Points at the mask itself and not into the vector, so it stays good when more masks are
    // added.
    return masks.back().second.get();
}

bool CNumberGlyphs::Fill(const CDirectPixels& pixels, double x, double y, const QString& text, QRgb ink) const
{
    if (m_shaded)
        return false;
    std::array<const CInkMask*, kMaxLength> masks;
    std::array<QPoint, kMaxLength> points;
    const auto n = static_cast<size_t>(text.size());
    int pen = 0;
    for (size_t i = 0; i < n; ++i) {
        const int index = IndexOf(text[static_cast<qsizetype>(i)]);
        // Each glyph's fraction is taken from its own position, since advances need not be whole
        // pixels.
        const CInkPoint point = CInkPoint::At(x + pen / 64.0, y + m_ascent);
        masks[i] = Mask(index, point.Fraction());
        if (masks[i] == nullptr)
            return false;
        points[i] = point.whole;
        pen += m_advance[static_cast<size_t>(index)];
    }
    // Pixels are touched only once every mask is there, so after false nothing has been drawn and
    // the caller can draw the text another way.
    for (size_t i = 0; i < n; ++i)
        masks[i]->Fill(pixels, points[i], ink);
    return true;
}

// The x of the edge before character INDEX, in pixels from the text's start; an index past the end
// gives the full width.
double CNumberGlyphs::CursorToX(const QString& text, int index) const
{
    int pen = 0;
    for (int i = 0; i < index && i < text.size(); ++i)
        pen += m_advance[static_cast<size_t>(IndexOf(text[i]))];
    return pen / 64.0;
}
