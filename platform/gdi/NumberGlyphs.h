// The glyphs of digits and the marks around them in one font, so that a
// number's text is laid out by adding advances instead of being shaped: a quote
// table draws a new number on every tick. Internal.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QRgb>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CInkMask;
class QPainter;
struct CDirectPixels;

class CNumberGlyphs {
public:
    // Texts longer than this are shaped as usual.
    static const int kMaxLength = 32;

    CNumberGlyphs();
    ~CNumberGlyphs();

    // This thread's glyphs for FONT; null when the font has no single glyph of
    // its own for each character, or draws decorations. Like shaped texts, they
    // stay on the thread that asked.
    static const CNumberGlyphs* Find(const QFont& font);
    // As Find, once FONT has asked kAskedBeforeBuilt times; null before:
    // building them shapes as much as some dozens of numbers, which a font
    // that draws only a few (a start's status bar clock) never pays back.
    static const CNumberGlyphs* FindWhenRepeated(const QFont& font);
    static const int kAskedBeforeBuilt = 32;

    // Whether TEXT is short enough and made of the characters here alone: a
    // text of others needs no font's glyphs built.
    static bool MayTake(const QString& text);
    // The width of TEXT in 1/64 pixels, or -1 when some character is not here or
    // a pair of its characters is kerned, joined or otherwise shaped apart.
    int Width(const QString& text) const;
    // TEXT, which Width accepted, with its layout's top-left at (x, y), in the
    // painter's pen; as a shaped layout of it would draw it.
    void Draw(QPainter* painter, double x, double y, const QString& text) const;
    // What Draw would draw, in INK, written into PIXELS; false, with nothing
    // written, when the font draws its glyphs in shades.
    bool Fill(const CDirectPixels& pixels, double x, double y, const QString& text, QRgb ink) const;
    // The x of character INDEX's left edge in TEXT, in pixels.
    double CursorToX(const QString& text, int index) const;
    // The line's ascent in pixels.
    double Ascent() const { return m_ascent; }

private:
    static const int kCount = 18;
    // The index of CH among the characters, or -1.
    static int IndexOf(QChar ch);
    bool Build(const QFont& font);
    // Character INDEX's glyph with its baseline's left end at FRACTION (CInkPoint's key).
    const CInkMask* Mask(int index, int fraction) const;

    QRawFont m_raw;
    std::array<quint32, kCount> m_glyph {};
    // Advances in 1/64 pixels.
    std::array<int, kCount> m_advance {};
    // Pairs (first * kCount + second) whose shaping is not their advances' sum.
    std::bitset<kCount * kCount> m_shapedApart;
    double m_ascent = 0;
    // Captured as they are first drawn; once one shows shades, none are used.
    mutable std::array<std::vector<std::pair<int, std::unique_ptr<CInkMask>>>, kCount> m_masks;
    mutable bool m_shaded = false;
};
