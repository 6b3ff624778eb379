#include "platform/gdi/Text.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DirectPixels.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/InkMask.h"
#include "platform/gdi/TextRender.h"
#include "platform/kernel/Error.h"

#include <QFontMetrics>

#include <cmath>
#include <optional>
#include <cstring>

namespace {

int ToLogicalX(CGdiDC& dc, int pixels)
{
    double scale = std::fabs(dc.ScaleX());
    return scale == 1.0 || scale == 0 ? pixels : static_cast<int>(std::lround(pixels / scale));
}

int ToLogicalY(CGdiDC& dc, int pixels)
{
    double scale = std::fabs(dc.ScaleY());
    return scale == 1.0 || scale == 0 ? pixels : static_cast<int>(std::lround(pixels / scale));
}

// The length in bytes of the UTF-8 sequence that starts with LEAD (1 for a stray byte).
int SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

struct Character {
    int firstByte;
    int bytes;
    QString text;
};

std::vector<Character> SplitCharacters(LPCTSTR text, int count)
{
    std::vector<Character> characters;
    int at = 0;
    while (at < count) {
        int length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), count - at);
        characters.push_back(Character{at, length, QString::fromUtf8(text + at, length)});
        at += length;
    }
    return characters;
}

} // namespace

QFont ZulFontOf(CGdiDC& dc)
{
    const CGdiFont& font = *dc.State().font;
    if (!dc.IsScaled())
        return font.Font();
    QFont scaled = font.Font();
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.m_em * std::fabs(dc.ScaleY())))));
    return scaled;
}

CTextLine::CTextLine(CGdiDC& dc, const QFont& font, const QString& text) : m_dc(dc), m_font(font), m_text(text)
{
    if (text.isEmpty())
        return;
    const GdiDCState& state = dc.State();
    if (state.charExtra == 0 && state.font->m_logFont.lfEscapement == 0 && CNumberGlyphs::MayTake(text)) {
        m_number = CNumberGlyphs::FindWhenRepeated(font);
        const int units = m_number != nullptr ? m_number->Width(text) : -1;
        if (units >= 0) {
            m_width = ToLogicalX(dc, (units + 63) / 64);
            return;
        }
        m_number = nullptr;
    }
    m_shaped = CShapedText::Find(font, text);
    m_width = ToLogicalX(dc, m_shaped->Pixels()) + state.charExtra * static_cast<int>(text.size());
}

void CTextLine::Draw(QPainter* painter, int x, int y, int underline)
{
    if (!painter || m_text.isEmpty())
        return;
    QPoint at = m_dc.ToImage(x, y);
    const CGdiFont& logical = *m_dc.State().font;
    int ascent = static_cast<int>(std::lround(logical.Metrics().tmAscent * (m_dc.IsScaled() ? std::fabs(m_dc.ScaleY()) : 1.0)));
    const QRgb ink = m_dc.Rgb(m_dc.State().textColor);
    CDirectPixels pixels;
    const bool direct = m_dc.DirectPixels(&pixels) && Fill(pixels, at, ascent, ink);
    if (!direct) {
        m_dc.SetPainterFont(m_font);
        if (painter->pen().color().rgb() != ink || painter->pen().style() != Qt::SolidLine)
            painter->setPen(QColor::fromRgb(ink));
        if (m_number != nullptr)
            m_number->Draw(painter, at.x(), at.y() + ascent - m_number->Ascent(), m_text);
        else if (!DrawShaped(painter, at, ascent))
            return;
    }
    if (underline >= 0 && underline < m_text.size()) {
        int left = at.x() + static_cast<int>(CursorToX(underline));
        int right = at.x() + static_cast<int>(CursorToX(underline + 1));
        m_dc.FillSolid(QRect(left, at.y() + ascent + 1, std::max(1, right - left), 1), ink);
    }
}

bool CTextLine::Fill(const CDirectPixels& pixels, QPoint at, int ascent, QRgb ink) const
{
    if (m_number != nullptr)
        return m_number->Fill(pixels, at.x(), at.y() + ascent - m_number->Ascent(), m_text, ink);
    if (m_dc.State().font->m_logFont.lfEscapement != 0 || m_dc.State().charExtra != 0)
        return false;
    const double top = ascent - m_shaped->Line().ascent();
    const CInkPoint point = CInkPoint::At(at.x(), at.y() + top);
    const CInkMask* mask = m_shaped->Mask(point.Fraction());
    if (mask == nullptr)
        return false;
    mask->Fill(pixels, point.whole, ink);
    return true;
}

double CTextLine::CursorToX(int index) const
{
    return m_number != nullptr ? m_number->CursorToX(m_text, index) : m_shaped->Line().cursorToX(index);
}

bool CTextLine::DrawShaped(QPainter* painter, QPoint at, int ascent)
{
    int escapement = m_dc.State().font->m_logFont.lfEscapement;
    int extra = m_dc.State().charExtra;
    const QTextLayout& layout = m_shaped->Layout();
    // The layout puts its first line's top at y; Windows puts the cell's top there.
    double top = ascent - m_shaped->Line().ascent();
    if (escapement != 0) {
        QTransform rotation;
        rotation.translate(at.x(), at.y());
        rotation.rotate(-escapement / 10.0);
        painter->setWorldTransform(rotation);
        layout.draw(painter, QPointF(0, top));
        painter->resetTransform();
        return false;
    }
    if (extra == 0) {
        layout.draw(painter, QPointF(at.x(), at.y() + top));
    } else {
        QFontMetrics metrics(m_font);
        int pen = at.x();
        for (QChar ch : m_text) {
            painter->drawText(QPoint(pen, at.y() + ascent), QString(ch));
            pen += metrics.horizontalAdvance(ch) + extra;
        }
    }
    return true;
}

int ZulTextWidth(CGdiDC& dc, const QFont& font, const QString& text)
{
    return CTextLine(dc, font, text).Width();
}

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ZulEnsureGuiApplication();
    return static_cast<HFONT>(ZulAddGdiObject(std::make_shared<CGdiFont>(*logFont)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
    DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
    DWORD pitchAndFamily, LPCTSTR face)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = static_cast<BYTE>(italic);
    logFont.lfUnderline = static_cast<BYTE>(underline);
    logFont.lfStrikeOut = static_cast<BYTE>(strikeOut);
    logFont.lfCharSet = static_cast<BYTE>(charSet);
    logFont.lfOutPrecision = static_cast<BYTE>(outPrecision);
    logFont.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    logFont.lfQuality = static_cast<BYTE>(quality);
    logFont.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (face) {
        // Cut at a whole UTF-8 character, as the face field holds.
        int length = static_cast<int>(strnlen(face, LF_FACESIZE));
        if (length >= LF_FACESIZE) {
            length = LF_FACESIZE - 1;
            while (length > 0 && (static_cast<unsigned char>(face[length]) & 0xC0) == 0x80)
                --length;
        }
        std::memcpy(logFont.lfFaceName, face, static_cast<size_t>(length));
    }
    return CreateFontIndirect(&logFont);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCTSTR text, UINT count, const INT* dx)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    QPainter* painter = dc->Painter();
    if (!painter)
        return TRUE;
    GdiDCState& state = dc->State();
    if (rect && (options & ETO_OPAQUE))
        dc->FillSolid(dc->ToImageRect(*rect), dc->Rgb(state.bkColor));
    int bytes = text ? static_cast<int>(count) : 0;
    if (bytes == 0)
        return TRUE;
    QFont font = ZulFontOf(*dc);
    std::vector<Character> characters;
    int width = 0;
    if (dx) {
        characters = SplitCharacters(text, bytes);
        for (int i = 0; i < bytes; ++i)
            width += dx[i];
    }
    QString whole = QString::fromUtf8(text, bytes);
    std::optional<CTextLine> line;
    dc->SetPainterFont(font);
    if (!dx) {
        line.emplace(*dc, painter->font(), whole);
        width = line->Width();
    }

    bool updateCP = (state.textAlign & TA_UPDATECP) != 0;
    if (updateCP) {
        x = state.position.x;
        y = state.position.y;
    }
    const TEXTMETRIC& tm = state.font->Metrics();
    UINT horizontal = state.textAlign & TA_CENTER;
    UINT vertical = state.textAlign & TA_BASELINE;
    int left = horizontal == TA_RIGHT ? x - width : horizontal == TA_CENTER ? x - width / 2 : x;
    int top = vertical == TA_BASELINE ? y - tm.tmAscent : vertical == TA_BOTTOM ? y - tm.tmHeight : y;
    if (updateCP) {
        if (horizontal == TA_RIGHT)
            state.position.x = x - width;
        else if (horizontal != TA_CENTER)
            state.position.x = x + width;
    }

    bool clipped = rect && (options & ETO_CLIPPED);
    if (clipped)
        dc->NarrowPainterClip(dc->ToImageRect(*rect));
    if (state.bkMode == OPAQUE)
        dc->FillSolid(dc->ToImageRect(left, top, left + width, top + tm.tmHeight), dc->Rgb(state.bkColor));
    if (dx) {
        int pen = left;
        for (const Character& character : characters) {
            CTextLine(*dc, font, character.text).Draw(painter, pen, top);
            for (int i = 0; i < character.bytes; ++i)
                pen += dx[character.firstByte + i];
        }
    } else {
        line->Draw(painter, left, top);
    }
    if (clipped)
        dc->RestorePainterClip();
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCTSTR text, int count)
{
    if (count < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOut(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR text, int count, LPSIZE size)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !size || count < 0 || (!text && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    QString string = QString::fromUtf8(text, count);
    size->cx = string.isEmpty() ? 0 : ZulTextWidth(*dc, ZulFontOf(*dc), string);
    size->cy = dc->State().font->Metrics().tmHeight;
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, LPCTSTR text, int count, LPSIZE size)
{
    return GetTextExtentPoint32(hdc, text, count, size);
}

BOOL GetTextExtentExPoint(HDC hdc, LPCTSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || count < 0 || (!text && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    QFont font = ZulFontOf(*dc);
    QFontMetrics metrics(font);
    int extra = dc->State().charExtra;
    int extent = 0;
    int fitted = 0;
    bool stillFits = true;
    for (const Character& character : SplitCharacters(text, count)) {
        int advance = metrics.horizontalAdvance(character.text);
        extent += ToLogicalX(*dc, advance) + extra * static_cast<int>(character.text.size());
        if (stillFits && (maxExtent < 0 || extent <= maxExtent))
            fitted = character.firstByte + character.bytes;
        else
            stillFits = false;
        if (dx) {
            for (int i = 0; i < character.bytes; ++i)
                dx[character.firstByte + i] = extent;
        }
    }
    if (fit)
        *fit = fitted;
    if (size) {
        size->cx = extent;
        size->cy = dc->State().font->Metrics().tmHeight;
    }
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC metrics)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !metrics) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *metrics = dc->State().font->Metrics();
    if (dc->IsScaled()) {
        LONG* heights[] = {&metrics->tmHeight, &metrics->tmAscent, &metrics->tmDescent, &metrics->tmInternalLeading,
            &metrics->tmExternalLeading};
        for (LONG* value : heights)
            *value = ToLogicalY(*dc, *value);
        metrics->tmAveCharWidth = ToLogicalX(*dc, metrics->tmAveCharWidth);
        metrics->tmMaxCharWidth = ToLogicalX(*dc, metrics->tmMaxCharWidth);
    }
    return TRUE;
}

int GetTextFace(HDC hdc, int count, LPTSTR face)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const char* name = dc->State().font->m_logFont.lfFaceName;
    int length = static_cast<int>(std::strlen(name));
    if (!face)
        return length + 1;
    if (count <= 0)
        return 0;
    int copied = std::min(length, count - 1);
    while (copied > 0 && copied < length && (static_cast<unsigned char>(name[copied]) & 0xC0) == 0x80)
        --copied;
    std::memcpy(face, name, static_cast<size_t>(copied));
    face[copied] = '\0';
    return copied;
}

BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, LPINT widths)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !widths || last < first) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    QFontMetrics metrics(ZulFontOf(*dc));
    for (UINT code = first; code <= last; ++code) {
        char32_t point = code;
        widths[code - first] = ToLogicalX(*dc, metrics.horizontalAdvance(QString::fromUcs4(&point, 1)));
    }
    return TRUE;
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, LPINT widths)
{
    return GetCharWidth32(hdc, first, last, widths);
}
