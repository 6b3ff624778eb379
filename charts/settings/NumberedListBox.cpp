#include "charts/settings/NumberedListBox.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr LONGLONG kNumberSeconds = 2;
// CJK glyphs reaching the top and foot of their cell and a Latin descender:
// the tallest ink a row holds.
const char* const kTallSample = "國丁事g";
constexpr COLORREF kPaper = RGB(255, 255, 255);

// The first and last pixel rows the sample's ink covers, from the top of
// the text; FALSE without ink.
BOOL MeasureInk(CDC* pDC, int nWidth, int nHeight, int nOffset, int* pTop, int* pBottom)
{
    *pTop = nHeight;
    *pBottom = -1;
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            if (pDC->GetPixel(x, y) == kPaper)
                continue;
            *pTop = std::min(*pTop, y - nOffset);
            *pBottom = std::max(*pBottom, y - nOffset);
            break;
        }
    }
    return *pBottom >= 0;
}

} // namespace

void FormatNumberedItem(int nIndex, UINT nCount, CString& strText)
{
    const int nNumber = nIndex + 1;
    if (nNumber < 1 || static_cast<UINT>(nNumber) > nCount)
        return;
    CString strNumbered;
    strNumbered.Format("%-3d%s%s", nNumber, "  ", static_cast<LPCTSTR>(strText));
    strText = strNumbered;
}

BEGIN_MESSAGE_MAP(CNumberedListBox, CListBox)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CNumberedListBox::CNumberedListBox() : m_timeNumberStart(0) {}

void CNumberedListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    FitRowsToText();
}

void CNumberedListBox::FitRowsToText()
{
    CFont* pFont = GetFont();
    CDC dc;
    if (pFont == NULL || !dc.CreateCompatibleDC(NULL))
        return;
    CFont* pOldFont = dc.SelectObject(pFont);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    const int nWidth = dc.GetTextExtent(kTallSample).cx + 4;
    const int nHeight = 3 * tm.tmHeight;
    CBitmap bitmap;
    if (nWidth > 4 && tm.tmHeight > 0 && bitmap.CreateBitmap(nWidth, nHeight, 1, 32, NULL)) {
        CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, nWidth, nHeight, kPaper);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(2, tm.tmHeight, kTallSample);
        int nTop = 0;
        int nBottom = 0;
        // One clear pixel row keeps a row's ink off the next row's.
        if (MeasureInk(&dc, nWidth, nHeight, tm.tmHeight, &nTop, &nBottom)) {
            const int nRow = nBottom - std::min(nTop, 0) + 2;
            if (nRow > GetItemHeight(0))
                SetItemHeight(0, static_cast<UINT>(nRow));
        }
        dc.SelectObject(pOldBitmap);
    }
    dc.SelectObject(pOldFont);
}

void CNumberedListBox::OnChar(UINT nChar, UINT, UINT)
{
    const CTime now = CTime::GetCurrentTime();
    if (nChar < '0' || nChar > '9')
        return;
    const char szDigit[2] = {static_cast<char>(nChar), '\0'};
    if (m_timeNumberStart.GetTime() >= now.GetTime() - kNumberSeconds) {
        m_strTyped += szDigit;
        while (!m_strTyped.IsEmpty() && std::atoi(m_strTyped) > GetCount())
            m_strTyped = m_strTyped.Mid(1);
    } else {
        m_strTyped = szDigit;
        m_timeNumberStart = now;
    }
    SetCurSel(std::atoi(m_strTyped) - 1);
    // The first digit tells the parent too, so what depends on the selection
    // follows it at once.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_NUMBERED_LIST_TYPED, 0, 0);
}
