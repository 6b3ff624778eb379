/*
 * Parses the colour text into a fresh map and puts it in place of the old one only if at least one
 * line was valid. A new text replaces the whole set, so names it lacks fall back to the caller's
 * default.
 */
#include "outside/muTrade/TradeColor.h"

#include <cstdlib>

namespace {

BOOL ParseHexColor(const CString& text, COLORREF& clr)
{
    if (text.GetLength() != 6)
        return FALSE;
    char* pEnd = NULL;
    unsigned long rgb = strtoul(text, &pEnd, 16);
    if (pEnd == NULL || *pEnd != '\0')
        return FALSE;
    // "FF8000" becomes red 255, green 128, blue 0. COLORREF keeps red in its lowest byte, so the
    // number cannot be used as it is.
    clr = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return TRUE;
}

}

BOOL CTradeColor::SetColor(LPCTSTR lpszText)
{
    std::map<CString, COLORREF> colors;
    CString text = lpszText != NULL ? lpszText : "";
    int nStart = 0;
    while (nStart < text.GetLength()) {
        int nEnd = text.Find('\n', nStart);
        if (nEnd < 0)
            nEnd = text.GetLength();
        CString line = text.Mid(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        line.Trim();
        int nEqual = line.Find('=');
        COLORREF clr = 0;
        if (nEqual <= 0)
            continue;
        CString name = line.Left(nEqual);
        CString value = line.Mid(nEqual + 1);
        name.Trim();
        value.Trim();
        if (ParseHexColor(value, clr))
            colors[name] = clr;
    }
    if (colors.empty())
        return FALSE;
    m_colors = std::move(colors);
    return TRUE;
}

COLORREF CTradeColor::GetColor(LPCTSTR lpszName, COLORREF clrDefault) const
{
    auto it = m_colors.find(CString(lpszName != NULL ? lpszName : ""));
    return it == m_colors.end() ? clrDefault : it->second;
}
