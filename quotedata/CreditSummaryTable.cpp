/*
 * Lays out and draws eight titled values in three columns, which begin with items 0, 3 and 5.
 * SetDims gives the counts, SetTexts sizes the arrays by them and copies values and colours, and
 * Draw loads the titles, measures each column and paints it, so the calls belong in that order.
 * Draw keeps the column rectangles and gaps in members but computes them anew each time it paints.
 * Text that runs out of room shrinks to an ellipsis, then to a single dot, then to nothing.
 */
#include "quotedata/CreditSummaryTable.h"

#include "quotedata/SummaryTable.h"

#include <algorithm>
#include <new>

namespace {

// 0xFF0000, which in a COLORREF is pure blue, since red is the low byte.
constexpr COLORREF kDefaultColor = 16711680;
// Only measured, never drawn: its size gives the padding and the fallback row height.
const char kWideChar[] = "\xE5\x9C\x8B";
// The first item of each group and the one after the last.
constexpr int kGroupFirst[] = {0, 3, 5, 8};

} // namespace

BOOL CCreditSummaryTable::SetDims(int nGroups, int nItems, int nValueCols)
{
    m_nGroups = nGroups;
    m_nItems = nItems;
    m_nValueCols = nValueCols;
    return TRUE;
}

// Both arrays, where given, must hold m_nItems entries. Without values the texts are emptied and
// Draw leaves the values out; without colours each item gets the default.
BOOL CCreditSummaryTable::SetTexts(const CString* pValues, const COLORREF* pColors)
{
    const int N = std::max(m_nItems, 0);
    try {
        m_arrTitles.SetSize(N);
        m_arrValues.SetSize(N);
        m_arrColors.SetSize(N);
        m_arrTitleCols.SetSize(std::max(m_nGroups, 0));
        m_arrValueCols.SetSize(std::max(m_nGroups, 0));
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Error : Insufficient memory", MB_OK);
        return FALSE;
    }
    m_bNoValues = pValues == NULL;
    for (int i = 0; i < N; ++i) {
        m_arrValues[i] = pValues != NULL ? pValues[i] : CString();
        m_arrColors[i] = pColors != NULL ? pColors[i] : kDefaultColor;
    }
    return TRUE;
}

CString CCreditSummaryTable::LoadTitle(UINT nID)
{
    CString strTitle;
    strTitle.LoadString(nID);
    return strTitle;
}

BOOL CCreditSummaryTable::Draw(RECT rcBounds, CDC* pDC, CFont* pTitleFont, CFont* pValueFont, UINT nFirstTitleID,
    BOOL bItem5Normal)
{
    const int N = static_cast<int>(m_arrValues.GetSize());
    // The layout below is fixed at eight items in three groups, so smaller arrays draw nothing,
    // and the answer is still TRUE.
    if (pDC == NULL || N < 8 || m_arrTitleCols.GetSize() < 3)
        return TRUE;
    const CRect rcArea(rcBounds);
    for (int i = 0; i < N; ++i)
        m_arrTitles[i] = LoadTitle(nFirstTitleID + static_cast<UINT>(i));
    const int cw = CalcSummaryTextRect(pDC, pTitleFont, kWideChar).Width();
    const int pw = CalcSummaryTextRect(pDC, pValueFont, "(").Width();
    int wt[3] = {};
    int wv[3] = {};
    for (int g = 0; g < 3; ++g) {
        CRect rcTitle(0, 0, 0, 0);
        CRect rcValue(0, 0, 0, 0);
        for (int i = kGroupFirst[g]; i < kGroupFirst[g + 1]; ++i) {
            const CRect rcT = CalcSummaryTextRect(pDC, pTitleFont, m_arrTitles[i]);
            const CRect rcV = CalcSummaryTextRect(pDC, pValueFont, m_arrValues[i]);
            if (rcT.Width() > rcTitle.Width())
                rcTitle = rcT;
            if (rcV.Width() > rcValue.Width())
                rcValue = rcV;
        }
        m_arrTitleCols[g] = rcTitle;
        m_arrValueCols[g] = rcValue;
        wt[g] = rcTitle.Width();
        wv[g] = rcValue.Width();
    }
    int rowH = std::max(m_arrTitleCols[0].Height(), m_arrValueCols[0].Height());
    if (rowH <= 0)
        rowH = CalcSummaryTextRect(pDC, pTitleFont, kWideChar).Height();
    const int w = rcArea.Width() / std::max(m_nGroups, 1);
    const int L = rcArea.left;
    const int T = rcArea.top;
    const BOOL bValues = !m_bNoValues;
    CRect rcTitle(L, T, L + wt[0] + cw, T + rowH);
    CRect rcValue(rcTitle.right, T, rcTitle.right + wv[0] + pw, T + rowH);
    pDC->SetBkMode(TRANSPARENT);
    m_nGap2 = 0;
    m_nGap3 = 0;
    auto draw = [&](CFont* pFont, const CString& strText, CRect rc, UINT nFormat) {
        CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
        pDC->DrawText(strText, &rc, nFormat | DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER | DT_NOPREFIX);
        if (pOld != NULL)
            pDC->SelectObject(pOld);
    };
    for (int g = 0; g < 3; ++g) {
        if (g > 0) {
            const int nPrevValueRight = rcValue.right;
            // The rectangles stand below the last row of the group before and move back up. With a
            // row height of 20, the first group's rows start at 0, 30 and 60 and leave the
            // rectangles at 90; 49 up puts the second group at 41 and 61, and from 81 the third
            // goes up 49 and then 31 to start at 1.
            rcTitle.OffsetRect(w, -(5 * rowH / 2 - 1));
            rcValue.OffsetRect(w, -(5 * rowH / 2 - 1));
            if (g == 2) {
                rcTitle.OffsetRect(0, -(3 * rowH / 2 + 1));
                rcValue.OffsetRect(0, -(3 * rowH / 2 + 1));
            }
            int& nGap = g == 1 ? m_nGap2 : m_nGap3;
            nGap = std::max(0, static_cast<int>(rcTitle.left) - nPrevValueRight);
            int nNeed = wt[g] + wv[g] + cw + pw + nGap + 1;
            if (g == 1)
                nNeed += wt[2] + wv[2] + cw;
            // The column slides left until it fits, but not over the values before it: from 220,
            // with the area ending at 400 and 230 needed, it would go to 170, or only to 180 if
            // the previous values end there.
            const int nLeft = std::max(std::min(static_cast<int>(rcTitle.left), rcArea.right - nNeed), nPrevValueRight);
            rcTitle.SetRect(nLeft, rcTitle.top, nLeft + wt[g] + cw, rcTitle.top + rowH);
            rcValue.SetRect(rcTitle.right, rcTitle.top, rcTitle.right + wv[g] + (g == 2 ? 0 : pw), rcTitle.top + rowH);
        }
        const int nStep = g == 1 ? rowH : 3 * rowH / 2;
        for (int i = kGroupFirst[g]; i < kGroupFirst[g + 1]; ++i) {
            pDC->SetTextColor(m_arrColors[i]);
            const CString& strTitle = m_arrTitles[i];
            const int nTitleWidth = CalcSummaryTextRect(pDC, pTitleFont, strTitle).Width();
            CRect rcColon(rcTitle.left + nTitleWidth, rcTitle.top, rcTitle.left + nTitleWidth + cw, rcTitle.bottom);
            CRect rcT = rcTitle;
            rcT.right = std::min(rcT.right, rcArea.right);
            const int aTitle = rcArea.right - rcT.left;
            if (rcT.bottom <= rcArea.bottom && !strTitle.IsEmpty() && aTitle > 0) {
                // With a cw of 16, more than 32 pixels of room draw the title, 17 to 32 a dot, and
                // fewer neither.
                if (aTitle > cw && aTitle <= 2 * cw)
                    draw(pTitleFont, ".", rcT, DT_RIGHT);
                else if (aTitle > cw)
                    draw(pTitleFont, strTitle, rcT, DT_LEFT);
                const int aColon = rcArea.right - rcColon.left;
                rcColon.right = std::min(rcColon.right, rcArea.right);
                if (aColon > 0)
                    draw(pTitleFont, aColon - cw < cw - 2 ? "." : ":", rcColon,
                        aColon - cw < cw - 2 ? DT_RIGHT : DT_CENTER);
            }
            CRect rcV = rcValue;
            // m_nGap3 is still 0 while the second group is drawn, so there m_nGap2 alone decides
            // whether the value is cut at the area's edge.
            if (i < 3 || (m_nGap2 == 0 && m_nGap3 == 0))
                rcV.right = std::min(rcV.right, rcArea.right);
            const int aValue = rcArea.right - rcV.left;
            const CString& strValue = m_arrValues[i];
            if (i == 5 && !bItem5Normal)
                pDC->SetTextColor(RGB(255, 0, 0));
            if (bValues && aValue > 0 && rcV.bottom <= rcArea.bottom && !strValue.IsEmpty()) {
                if (aValue > cw - 2 && aValue < cw)
                    draw(pValueFont, ".", rcV, DT_RIGHT);
                else if (aValue > cw - 2)
                    draw(pValueFont, strValue, rcV, DT_LEFT);
            }
            rcTitle.OffsetRect(0, nStep);
            rcValue.OffsetRect(0, nStep);
        }
    }
    return TRUE;
}
