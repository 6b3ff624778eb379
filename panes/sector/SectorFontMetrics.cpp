/*
 * Measures texts for the layout of the sector windows and cuts UTF-8 strings into whole
 * characters. The width functions select the font into a DC through CMeasureDC, whose destructor
 * puts the old font back, and return 0 without a font. WidthUnits and LeftCharacters both build on
 * Characters, so they agree on where a character ends.
 */
#include "panes/sector/SectorFontMetrics.h"

#include "base/FontRef.h"

#include <algorithm>

namespace {

// Measures in pDC, or in a screen DC without one.
class CMeasureDC {
public:
    CMeasureDC(CDC* pDC, CFont* pFont) : m_pDC(pDC)
    {
        // m_screen owns this DC and deletes it as a member, after the destructor body has taken
        // the font out of it.
        if (m_pDC == NULL) {
            m_screen.CreateCompatibleDC(NULL);
            m_pDC = &m_screen;
        }
        m_pOld = pFont != NULL ? m_pDC->SelectObject(pFont) : NULL;
    }
    ~CMeasureDC()
    {
        if (m_pOld != NULL)
            m_pDC->SelectObject(m_pOld);
    }
    CMeasureDC(const CMeasureDC&) = delete;
    CMeasureDC& operator=(const CMeasureDC&) = delete;
    CDC* operator->() const { return m_pDC; }

private:
    CDC m_screen;
    CDC* m_pDC;
    CFont* m_pOld = NULL;
};

// Tells a character's byte count from its first byte: 0xE5 & 0xF0 is 0xE0, so 3. A stray
// continuation byte counts as 1, which keeps a scan moving forward.
int CharLength(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    return (c & 0xF8) == 0xF0 ? 4 : 1;
}

int DivideUp(int n, int d)
{
    return d > 0 ? (n + d - 1) / d : 0;
}

} // namespace

namespace SectorFont {

int Height(CFont* pFont)
{
    CFontRef* pRef = CFontRef::FromFont(pFont);
    return pRef != NULL ? pRef->GetHeight() : 0;
}

CSize TextSize(CDC* pDC, CFont* pFont, const CString& str)
{
    CFontRef* pRef = CFontRef::FromFont(pFont);
    return pRef != NULL ? pRef->DoCalcTextSize(pDC, str) : CSize(0, 0);
}

int AverageCharWidth(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    CMeasureDC dc(pDC, pFont);
    TEXTMETRIC tm = {};
    dc->GetTextMetrics(&tm);
    return tm.tmAveCharWidth;
}

int DigitWidth(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    CMeasureDC dc(pDC, pFont);
    int nWidest = 0;
    for (char c = '0'; c <= '9'; ++c)
        nWidest = std::max(nWidest, static_cast<int>(dc->GetTextExtent(CString(c)).cx));
    return nWidest;
}

int WideCharWidth(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    CMeasureDC dc(pDC, pFont);
    return DivideUp(dc->GetTextExtent(CString("MMMMWWWW")).cx, 8);
}

int CjkUnitWidth(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    const CString strSample = "國國國國";
    CMeasureDC dc(pDC, pFont);
    // Four CJK characters are 8 units: at 13 pixels each, 52 pixels give (52 + 7) / 8 = 7 per
    // unit.
    return DivideUp(dc->GetTextExtent(strSample).cx, WidthUnits(strSample));
}

int WidthUnits(const CString& str)
{
    int nUnits = 0;
    for (const CString& strChar : Characters(str))
        nUnits += strChar.GetLength() > 1 ? 2 : 1;
    return nUnits;
}

std::vector<CString> Characters(const CString& str)
{
    std::vector<CString> chars;
    const int nLength = str.GetLength();
    for (int i = 0; i < nLength;) {
        // A sequence cut off by the end of the text is shortened to the bytes left.
        const int n = std::min(CharLength(static_cast<unsigned char>(str[i])), nLength - i);
        chars.push_back(str.Mid(i, n));
        i += n;
    }
    return chars;
}

CString LeftCharacters(const CString& str, int nCount)
{
    CString strOut;
    for (const CString& strChar : Characters(str)) {
        // A count of zero or less gives an empty text, one beyond the length the whole text.
        if (nCount-- <= 0)
            break;
        strOut += strChar;
    }
    return strOut;
}

} // namespace SectorFont
