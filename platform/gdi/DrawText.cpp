/*
 * Lays out UTF-8 text in a rectangle and either measures or draws it, after Win32's DrawText.
 * DrawTextEx works in a fixed order: it strips the '&' marks, splits the text into paragraphs,
 * wraps them, shortens lines with an ellipsis, and then sizes the rectangle or paints line by
 * line. The helpers above it take one shared Layout, so that wrapping, shortening and measuring
 * agree on font, flags and tab width.
 */
#include "platform/gdi/Text.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/TextRender.h"
#include "platform/kernel/Error.h"

#include <cstring>
#include <optional>

namespace {

const QString kEllipsis = QStringLiteral("...");

// Holds the DC by reference, so a Layout must not outlive the shared pointer that keeps the DC
// alive.
struct Layout {
    CGdiDC& dc;
    QFont font;
    UINT format;
    int tabWidth;
};

// Tests single UTF-16 units. Either half of a surrogate pair counts as wide, so a line may break
// beside a character beyond the basic plane.
bool IsWide(QChar ch)
{
    ushort u = ch.unicode();
    return (u >= 0x2E80 && u < 0xA000) || (u >= 0xAC00 && u < 0xD7A4) || (u >= 0xF900 && u < 0xFB00)
        || (u >= 0xFE30 && u < 0xFE50) || (u >= 0xFF00 && u < 0xFFEF) || ch.isSurrogate();
}

// Tabs count as jumps only under DT_EXPANDTABS; otherwise the whole string is measured as one run.
int Width(const Layout& layout, const QString& text)
{
    if (!(layout.format & DT_EXPANDTABS) || !text.contains(QLatin1Char('\t')))
        return text.isEmpty() ? 0 : ZulTextWidth(layout.dc, layout.font, text);
    int x = 0;
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        // A tab moves on to the next multiple of tabWidth, even from an exact stop: with stops
        // every 40, both 50 and 40 go to 80.
        if (i > 0)
            x = (x / layout.tabWidth + 1) * layout.tabWidth;
        if (!parts[i].isEmpty())
            x += ZulTextWidth(layout.dc, layout.font, parts[i]);
    }
    return x;
}

// Draws a line whose tabs DT_EXPANDTABS expands; WIDTH is known already.
void DrawTabbedLine(const Layout& layout, QPainter* painter, int x, int y, const QString& text, int underline)
{
    int pen = 0;
    int start = 0;
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pen = (pen / layout.tabWidth + 1) * layout.tabWidth;
        // The index counts from the start of the line, so each part subtracts what came before it.
        // For "ab", a tab and "cd" with index 3, the second part starts at 3 and gets mark 0.
        int mark = underline >= start && underline < start + parts[i].size() ? underline - start : -1;
        CTextLine part(layout.dc, layout.font, parts[i]);
        part.Draw(painter, x + pen, y, mark);
        pen += part.Width();
        // The extra one stands for the tab that split() removed.
        start += static_cast<int>(parts[i].size()) + 1;
    }
}

// Drops the '&' marks; returns the index of the character to underline, or -1.
int StripPrefixes(QString& text)
{
    // A doubled '&' yields one plain '&', and only the first single mark sets the underline:
    // "a&&b&c" becomes "a&bc" with index 3.
    QString out;
    int underline = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&') && underline < 0)
                underline = static_cast<int>(out.size());
        } else if (text[i] == QLatin1Char('&')) {
            // A lone '&' at the very end marks nothing and is dropped.
            continue;
        }
        out += text[i];
    }
    text = out;
    return underline;
}

// Keeps whole characters: never stops inside a surrogate pair.
QString CutTo(const QString& text, int length)
{
    if (length > 0 && length < text.size() && text[length].isLowSurrogate())
        --length;
    // QString::left returns the whole string for a negative count, hence the clamp.
    return text.left(std::max(0, length));
}

// Tries ever shorter beginnings, longest first. Callers have already found the full text too wide,
// so the search starts one character short of it.
QString EndEllipsis(const Layout& layout, const QString& text, int width)
{
    for (int length = static_cast<int>(text.size()) - 1; length > 0; --length) {
        QString candidate = CutTo(text, length) + kEllipsis;
        if (Width(layout, candidate) <= width)
            return candidate;
        // When CutTo stepped back from a surrogate pair, the counter follows, so the same
        // candidate is not measured twice.
        length = static_cast<int>(CutTo(text, length).size());
    }
    // The dots are the last resort and come back even when they are wider than WIDTH.
    return kEllipsis;
}

// Drops whole words from the end: "Open the file" is tried as "Open the..." and then "Open...". If
// neither fits, EndEllipsis cuts inside the text.
QString WordEllipsis(const Layout& layout, const QString& text, int width)
{
    int end = static_cast<int>(text.size());
    while (true) {
        int space = static_cast<int>(text.lastIndexOf(QLatin1Char(' '), end - 1));
        if (space <= 0)
            break;
        QString candidate = text.left(space).trimmed() + kEllipsis;
        if (Width(layout, candidate) <= width)
            return candidate;
        end = space;
    }
    return EndEllipsis(layout, text, width);
}

// Keeps everything from the last slash on and shortens what precedes it: "usr/share/doc/a.txt" may
// become "usr/share/d.../a.txt". The result can still exceed WIDTH when the last part alone is too
// long.
QString PathEllipsis(const Layout& layout, const QString& text, int width)
{
    int slash = static_cast<int>(std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/'))));
    if (slash < 0)
        return EndEllipsis(layout, text, width);
    QString tail = text.mid(slash);
    QString head = text.left(slash);
    for (int length = static_cast<int>(head.size()) - 1; length >= 0; --length) {
        QString kept = CutTo(head, length);
        QString candidate = kept + kEllipsis + tail;
        if (Width(layout, candidate) <= width)
            return candidate;
        length = static_cast<int>(kept.size());
    }
    return kEllipsis + tail;
}

// Breaks a paragraph into lines no wider than WIDTH: after spaces, and between
// wide (CJK) characters; a word wider than a line stays whole unless DT_EDITCONTROL.
QStringList WordBreak(const Layout& layout, const QString& paragraph, int width)
{
    QStringList lines;
    QString rest = paragraph;
    while (!rest.isEmpty()) {
        if (Width(layout, rest) <= width) {
            lines << rest;
            break;
        }
        int lastBreak = -1;
        int fitted = 0;
        // Grows the prefix one unit at a time and stops at the first that is too wide. lastBreak
        // remembers the last fitting place to break, fitted the last fitting length of any kind.
        for (int i = 1; i <= rest.size(); ++i) {
            if (i < rest.size() && rest[i].isLowSurrogate())
                continue;
            if (Width(layout, rest.left(i)) > width)
                break;
            fitted = i;
            QChar before = rest[i - 1];
            // The test for the end of the string must come first, because rest[i] is out of range
            // there.
            bool breakable = i == rest.size() || before == QLatin1Char(' ') || rest[i] == QLatin1Char(' ') || IsWide(before)
                || IsWide(rest[i]);
            if (breakable)
                lastBreak = i;
        }
        int cut = lastBreak > 0 ? lastBreak : -1;
        if (cut < 0) {
            if ((layout.format & DT_EDITCONTROL) && fitted > 0) {
                cut = fitted;
            } else {
                // Nothing breakable fitted, so the line runs over: it takes the text through the
                // first space, or up to an earlier wide character. The cut is at least 1, so the
                // outer loop always moves forward.
                int space = static_cast<int>(rest.indexOf(QLatin1Char(' ')));
                cut = space < 0 ? static_cast<int>(rest.size()) : space + 1;
                for (int i = 1; i < rest.size(); ++i) {
                    if (IsWide(rest[i]) && i < cut) {
                        cut = i;
                        break;
                    }
                }
            }
        }
        // Spaces at the break belong to neither line: "one two three" cut after "two" gives "one
        // two" and "three".
        QString line = rest.left(cut);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
        rest = rest.mid(cut);
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    // An empty paragraph still counts as one line, so blank lines keep their height.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace

int DrawTextEx(HDC hdc, LPTSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !rect || (!text && count != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // COUNT is in bytes of UTF-8, not characters; a negative one means the text ends at its NUL.
    int bytes = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    QString string = QString::fromUtf8(text, bytes);
    const TEXTMETRIC& tm = dc->State().font->Metrics();
    int tabChars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    if (params && params->iTabLength > 0)
        tabChars = params->iTabLength;
    // The tab length shares its bits with other flags: a length of 4 sets 0x400, which is also
    // DT_CALCRECT. It has to be cleared before the flags are tested below.
    if (format & DT_TABSTOP)
        format &= ~0xFF00u;
    // Both clamps keep tabWidth at 1 or more, since the tab arithmetic divides by it.
    Layout layout{*dc, ZulFontOf(*dc), format, std::max(1, tabChars * std::max<LONG>(1, tm.tmAveCharWidth))};

    int underline = -1;
    if (!(format & DT_NOPREFIX)) {
        underline = StripPrefixes(string);
        if (format & (DT_HIDEPREFIX | DT_PREFIXONLY))
            underline = -1;
    }
    RECT box = *rect;
    // The margins narrow the layout box only; clipping further down still uses the caller's full
    // rectangle.
    if (params) {
        box.left += params->iLeftMargin;
        box.right -= params->iRightMargin;
    }
    int boxWidth = box.right - box.left;
    bool single = (format & DT_SINGLELINE) != 0;

    QStringList paragraphs;
    if (single) {
        string.remove(QLatin1Char('\r'));
        string.remove(QLatin1Char('\n'));
        paragraphs << string;
    } else {
        // CR LF pairs go first; otherwise each would turn into two line breaks.
        string.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        string.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        paragraphs = string.split(QLatin1Char('\n'));
    }
    QStringList lines;
    bool wrap = (format & DT_WORDBREAK) && !single;
    for (const QString& paragraph : paragraphs)
        lines << (wrap ? WordBreak(layout, paragraph, boxWidth) : QStringList{paragraph});

    UINT ellipsis = format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS);
    bool modified = false;
    // A lone line that fits is drawn as it was measured.
    std::optional<CTextLine> measured;
    // Under DT_CALCRECT the full text is measured, so nothing is shortened.
    if (ellipsis && !(format & DT_CALCRECT)) {
        for (QString& line : lines) {
            if (lines.size() == 1 && !((format & DT_EXPANDTABS) && line.contains(QLatin1Char('\t')))) {
                measured.emplace(*dc, layout.font, line);
                if (measured->Width() <= boxWidth)
                    continue;
                // This shape belongs to the uncut text and must not reach the drawing loop.
                measured.reset();
            } else if (Width(layout, line) <= boxWidth) {
                continue;
            }
            if (format & DT_PATH_ELLIPSIS)
                line = PathEllipsis(layout, line, boxWidth);
            else if (format & DT_WORD_ELLIPSIS)
                line = WordEllipsis(layout, line, boxWidth);
            else
                line = EndEllipsis(layout, line, boxWidth);
            modified = true;
            // The index refers to the text before it was cut.
            underline = -1;
        }
    }
    if (modified && (format & DT_MODIFYSTRING) && text && lines.size() == 1) {
        // Win32 asks for room for four more characters than the text had.
        QByteArray utf8 = lines.front().toUtf8();
        // The caller's buffer must really have this room: text of 10 bytes may be replaced by up
        // to 13 bytes and a NUL.
        int room = bytes + 4;
        int length = std::min(static_cast<int>(utf8.size()), room - 1);
        // A continuation byte at the cut means a character would be split, so the cut moves back
        // to that character's first byte.
        while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
        std::memcpy(text, utf8.constData(), static_cast<size_t>(length));
        text[length] = '\0';
    }

    int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    int height = lineHeight * static_cast<int>(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, Width(layout, line));
        // Wrapped text narrows the box as well as widening it for a long word.
        rect->right = rect->left + widest + (params ? params->iLeftMargin + params->iRightMargin : 0);
        rect->bottom = rect->top + height;
        if (params)
            params->uiLengthDrawn = static_cast<UINT>(bytes);
        return height;
    }

    // Only a single line is aligned vertically: height 16 in a box from 0 to 40 starts at 12.
    int top = box.top;
    if (single && (format & DT_VCENTER))
        top = box.top + (box.bottom - box.top - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        top = box.bottom - lineHeight;

    QPainter* painter = dc->Painter();
    if (painter) {
        // Shaped with the painter's own font, which is already resolved for its device.
        dc->SetPainterFont(layout.font);
        const QFont& drawn = painter->font();
        bool clipped = false;
        int y = top;
        int offset = 0;
        for (const QString& line : lines) {
            bool tabbed = (format & DT_EXPANDTABS) && line.contains(QLatin1Char('\t'));
            std::optional<CTextLine> shaped;
            int width = 0;
            if (tabbed) {
                width = Width(layout, line);
            } else {
                // A measured shape exists only when there is exactly one line, so it is moved from
                // at most once.
                if (measured)
                    shaped.emplace(std::move(*measured));
                else
                    shaped.emplace(*dc, drawn, line);
                width = shaped->Width();
            }
            int x = box.left;
            if (format & DT_CENTER)
                x = box.left + (boxWidth - width) / 2;
            else if (format & DT_RIGHT)
                x = box.right - width;
            // Clipping costs; a line wholly inside the rectangle needs none.
            bool inside = x >= rect->left && x + width <= rect->right && y >= rect->top && y + lineHeight <= rect->bottom;
            if (!inside && !clipped && !(format & DT_NOCLIP)) {
                // The clip is narrowed once, at the first line that needs it, and stays so until
                // the loop ends.
                dc->NarrowPainterClip(dc->ToImageRect(*rect));
                clipped = true;
            }
            if (dc->State().bkMode == OPAQUE && width > 0)
                dc->FillSolid(dc->ToImageRect(x, y, x + width, y + tm.tmHeight), dc->Rgb(dc->State().bkColor));
            int mark = underline >= offset && underline < offset + line.size() ? underline - offset : -1;
            if (tabbed)
                DrawTabbedLine(layout, painter, x, y, line, mark);
            else
                shaped->Draw(painter, x, y, mark);
            offset += static_cast<int>(line.size());
            y += lineHeight;
        }
        if (clipped)
            dc->RestorePainterClip();
    }
    if (params)
        params->uiLengthDrawn = static_cast<UINT>(bytes);
    // For an aligned line the result reaches from the rectangle's top to the line's bottom, not
    // just the line height.
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return top - rect->top + lineHeight;
    return height;
}

int DrawText(HDC hdc, LPCTSTR text, int count, LPRECT rect, UINT format)
{
    // Casting const away matters only if FORMAT has DT_MODIFYSTRING with an ellipsis flag; then
    // TEXT must be writable.
    return DrawTextEx(hdc, const_cast<LPTSTR>(text), count, rect, format, nullptr);
}
