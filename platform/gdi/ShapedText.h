// One line of text in one font, shaped by Qt once and kept for repaints: a quote
// table draws the same texts on every tick. Internal.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <utility>
#include <vector>

class CInkMask;

class CShapedText {
public:
    CShapedText(const QFont& font, const QString& text);
    ~CShapedText();
    CShapedText(const CShapedText&) = delete;
    CShapedText& operator=(const CShapedText&) = delete;

    const QTextLayout& Layout() const { return m_layout; }
    const QTextLine& Line() const { return m_line; }
    // The natural width in pixels, rounded up.
    int Pixels() const { return m_pixels; }
    // What Layout().draw paints at a point whose fractions are FRACTION
    // (CInkPoint's key); null when the line's glyphs are drawn in shades, and
    // the first time it is asked for.
    const CInkMask* Mask(int fraction) const;

    // TEXT in FONT from this thread's cache, shaped now when it is not there. Qt's
    // font engines belong to a thread, so each thread keeps its own and a result
    // stays on the thread that asked; the cache holds a bounded number of
    // characters and lets the least recently used go.
    static std::shared_ptr<const CShapedText> Find(const QFont& font, const QString& text);
    // Texts (counted in UTF-16 units, plus a share for each entry) a thread's cache holds at most.
    static const int kCacheCost = 128 * 1024;

private:
    QTextLayout m_layout;
    QTextLine m_line;
    int m_pixels = 0;
    // Captured as the line is drawn again, at each fraction.
    mutable std::vector<std::pair<int, std::unique_ptr<CInkMask>>> m_masks;
    mutable bool m_drawnOnce = false;
    mutable bool m_shaded = false;
};
