// One line of text shaped once, then measured and drawn in a DC. Internal.
#pragma once

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/NumberGlyphs.h"
#include "platform/gdi/ShapedText.h"

#include <QFont>
#include <QString>

#include <memory>

// The DC's font at the DC's scale.
QFont ZulFontOf(CGdiDC& dc);

class CTextLine {
public:
    CTextLine(CGdiDC& dc, const QFont& font, const QString& text);

    // In logical units, character extra spacing included.
    int Width() const { return m_width; }
    // With its top-left at logical (x, y), in the text colour, no background;
    // UNDERLINE (when >= 0) is the index of a character to underline.
    void Draw(QPainter* painter, int x, int y, int underline = -1);

private:
    // In pixels from the line's left.
    double CursorToX(int index) const;
    // FALSE when the text was drawn rotated, with nothing to underline.
    bool DrawShaped(QPainter* painter, QPoint at, int ascent);
    // The text written straight into PIXELS, as the painter would draw it;
    // false, with nothing written, when it must be drawn.
    bool Fill(const CDirectPixels& pixels, QPoint at, int ascent, QRgb ink) const;

    CGdiDC& m_dc;
    const QFont& m_font;
    QString m_text;
    // A number's text is laid out from its font's glyphs, any other text shaped.
    const CNumberGlyphs* m_number = nullptr;
    std::shared_ptr<const CShapedText> m_shaped;
    int m_width = 0;
};

// Width of TEXT in logical units.
int ZulTextWidth(CGdiDC& dc, const QFont& font, const QString& text);
