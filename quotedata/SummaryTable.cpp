#include "quotedata/SummaryTable.h"

#include <algorithm>
#include <new>

namespace {

constexpr COLORREF kDefaultColor = 16711680;
const char kWideChar[] = "\xE5\x9C\x8B";

void SetWidth(CRect* pRect, int nWidth)
{
    pRect->right = pRect->left + nWidth;
}

void KeepWidth(CRect* pRect, int nMin)
{
    if (pRect->Width() < nMin)
        SetWidth(pRect, nMin);
}

} // namespace

CRect CalcSummaryTextRect(CDC* pDC, CFont* pFont, const CString& strText)
{
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CRect rc(0, 0, 0, 0);
    pDC->DrawText(strText, &rc, DT_CALCRECT | DT_SINGLELINE);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return rc;
}

// What Draw measures once and the rectangles that move down the groups.
struct CSummaryTable::CLayout {
    CRect rcBounds;
    int L = 0;
    int T = 0;
    int cw = 0;
    int pw = 0;
    int rowH = 0;
    int w = 0;
    int R = 0;
    int wt[3] = {};
    int wv[3] = {};
    int we[3] = {};
    BOOL bValues = FALSE;
    BOOL bExtras = FALSE;
    CRect rcTitle;
    CRect rcColon;
    CRect rcValue;
    CRect rcExtra;
};

BOOL CSummaryTable::SetDims(int nGroups, int nItems, int nValueCols)
{
    m_nGroups = nGroups;
    m_nItems = nItems;
    m_nValueCols = nValueCols;
    return TRUE;
}

BOOL CSummaryTable::SetTexts(const CString* pValues, const CString* pExtras, const COLORREF* pColors)
{
    const int G = std::max(m_nGroups, 3);
    const int N = std::max(m_nItems, 3);
    try {
        for (CStringArray* pArr : {&m_arrTitles, &m_arrValues, &m_arrExtras})
            pArr->SetSize(N);
        for (auto* pArr : {&m_arrTitleCols, &m_arrValueCols, &m_arrExtraCols})
            pArr->SetSize(G);
        for (auto* pArr : {&m_arrTitleRects, &m_arrValueRects, &m_arrExtraRects})
            pArr->SetSize(N);
        m_arrColors.SetSize(N);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Error : Insufficient memory", MB_OK);
        return FALSE;
    }
    m_bNoValues = pValues == NULL;
    m_bNoExtras = pExtras == NULL;
    for (int i = 0; i < N; ++i) {
        const BOOL bGiven = i < m_nItems;
        m_arrValues[i] = pValues != NULL && bGiven ? pValues[i] : CString();
        m_arrExtras[i] = pExtras != NULL && bGiven ? pExtras[i] : CString();
        m_arrColors[i] = pColors != NULL && bGiven ? pColors[i] : kDefaultColor;
    }
    m_nGroups = G;
    return TRUE;
}

CString CSummaryTable::LoadTitle(UINT nID)
{
    CString strTitle;
    strTitle.LoadString(nID);
    return strTitle;
}

BOOL CSummaryTable::Draw(RECT rcBounds, CDC* pDC, CFont* pTitleFont, CFont* pValueFont, UINT nFirstTitleID)
{
    if (pDC == NULL || m_arrValues.GetSize() == 0)
        return TRUE;
    const int N = static_cast<int>(m_arrValues.GetSize());
    const int nGiven = m_nItems;
    for (int i = 0; i < N; ++i)
        m_arrTitles[i] = i < nGiven ? LoadTitle(nFirstTitleID + static_cast<UINT>(i)) : CString();
    m_nItems = N;
    for (int i = 0; i < N; ++i) {
        m_arrTitleRects[i] = CalcSummaryTextRect(pDC, pTitleFont, m_arrTitles[i]);
        m_arrValueRects[i] = CalcSummaryTextRect(pDC, pValueFont, m_arrValues[i]);
        m_arrExtraRects[i] = CalcSummaryTextRect(pDC, pValueFont, m_arrExtras[i]);
    }
    pDC->SetBkMode(TRANSPARENT);
    CLayout l;
    l.rcBounds = rcBounds;
    l.L = rcBounds.left;
    l.T = rcBounds.top;
    const CRect rcWide = CalcSummaryTextRect(pDC, pTitleFont, kWideChar);
    const CRect rcParen = CalcSummaryTextRect(pDC, pValueFont, "(");
    l.cw = rcWide.Width();
    l.pw = rcParen.Width();
    const int G = m_nGroups;
    l.w = l.rcBounds.Width() / G;
    l.R = N / G;
    l.bValues = !m_bNoValues;
    l.bExtras = !m_bNoExtras;
    auto widest = [&](const CArray<CRect, const CRect&>& rects, int g) {
        if (l.R <= 1)
            return g < N ? rects[g] : CRect(0, 0, 0, 0);
        CRect rcWidest(0, 0, 0, 0);
        for (int i = g * l.R; i < (g + 1) * l.R && i < N; ++i)
            if (rects[i].Width() > rcWidest.Width())
                rcWidest = rects[i];
        return rcWidest;
    };
    for (int g = 0; g < 3 && g < G; ++g) {
        m_arrTitleCols[g] = widest(m_arrTitleRects, g);
        m_arrValueCols[g] = widest(m_arrValueRects, g);
        m_arrExtraCols[g] = widest(m_arrExtraRects, g);
        l.wt[g] = m_arrTitleCols[g].Width();
        l.wv[g] = m_arrValueCols[g].Width();
        l.we[g] = m_arrExtraCols[g].Width();
    }
    // The row is as high as group 1's widest title or what stands beside it.
    const CRect& rcBeside = l.bValues ? m_arrValueCols[0] : l.bExtras ? m_arrExtraCols[0] : m_arrTitleCols[0];
    l.rowH = std::max(m_arrTitleCols[0].Height(), rcBeside.Height());
    if (l.rowH <= 0)
        l.rowH = rcWide.Height();
    const int cw = l.cw;
    const int pw = l.pw;
    const int nVC = std::max(m_nValueCols, 1);
    l.rcTitle.SetRect(l.L, l.T, l.L + l.wt[0] + cw, l.T + l.rowH);
    l.rcValue.SetRect(l.rcTitle.right, l.T, l.rcTitle.right, l.T + l.rowH);
    l.rcExtra = l.rcValue;
    const int nShared = (l.w - l.wt[0] - cw - pw * nVC) / nVC;
    if (l.bValues) {
        SetWidth(&l.rcValue, l.bExtras ? nShared : l.w - l.wt[0] - cw - pw);
        KeepWidth(&l.rcValue, l.wv[0]);
    }
    if (l.bExtras) {
        l.rcExtra.left = l.bValues ? l.rcValue.right + pw : l.rcTitle.right;
        SetWidth(&l.rcExtra, l.bValues ? nShared : l.w - l.wt[0] - cw - pw);
        KeepWidth(&l.rcExtra, l.bValues ? l.we[0] + 2 * pw : l.we[0]);
    }
    const int nLater = 2 * cw + l.we[0] + l.wt[1] + l.wv[1] + l.we[1] + l.wt[2] + l.wv[2] + l.we[2];
    const int need11 = 11 * pw + nLater;
    const int need8 = 8 * pw + nLater;
    const int nRight = l.rcBounds.right;
    m_nGap2 = 0;
    m_nGap3 = 0;
    for (int j = 0; j < N; ++j) {
        if (j < l.R) {
            if (l.bValues && l.bExtras) {
                if (l.rcValue.Width() > l.wv[0] && nRight - l.rcValue.right < need11) {
                    l.rcValue.right = std::max(nRight - need11, static_cast<int>(l.rcValue.left) + l.wv[0]);
                    l.rcExtra.left = l.rcValue.right + pw;
                    SetWidth(&l.rcExtra, l.we[0] + 2 * pw);
                }
            } else if (l.bValues) {
                const int nNeed = need11 - 9 * pw - l.we[1] - l.we[2];
                if (l.rcValue.Width() > l.wv[0] && nRight - l.rcValue.right < nNeed)
                    l.rcValue.right = std::max(nRight - nNeed, static_cast<int>(l.rcValue.left) + l.wv[0]);
            }
            if (l.bExtras) {
                const int nMin = l.bValues ? l.we[0] + 2 * pw : l.we[0];
                const int nNeed = l.bValues ? need8 - l.we[0] : need8 - l.we[0] - 6 * pw;
                if (l.rcExtra.Width() > nMin && nRight - l.rcExtra.right < nNeed)
                    l.rcExtra.right = std::max(nRight - nNeed, static_cast<int>(l.rcExtra.left) + nMin);
            }
        }
        if (l.R > 0 && (j == l.R || j == 2 * l.R)) {
            const int nKind = j == l.R ? 2 : 3;
            SetWidth(&l.rcTitle, l.wt[nKind - 1] + cw);
            LayoutGroup(l, nKind);
            if (l.bValues && l.bExtras) {
                l.rcTitle.OffsetRect(1, 0);
            } else if (l.R > 1) {
                l.rcTitle.OffsetRect(-1, 0);
                l.rcValue.OffsetRect(-1, 0);
                l.rcExtra.OffsetRect(-1, 0);
            }
        }
        if (j == 5 && N <= 6) {
            for (CRect* pRect : {&l.rcTitle, &l.rcColon, &l.rcValue, &l.rcExtra})
                pRect->OffsetRect(0, 1);
        }
        l.rcColon.SetRect(l.rcTitle.left + m_arrTitleRects[j].Width(), l.rcTitle.top,
            l.rcTitle.left + m_arrTitleRects[j].Width() + cw, l.rcTitle.bottom);
        DrawItem(l.rcBounds, pDC, pTitleFont, pValueFont, &l.rcTitle, &l.rcColon, &l.rcValue, &l.rcExtra, rcParen,
            rcWide, j);
        if (l.R > 1) {
            for (CRect* pRect : {&l.rcTitle, &l.rcColon, &l.rcValue, &l.rcExtra})
                pRect->OffsetRect(0, l.rowH);
        }
    }
    return TRUE;
}

void CSummaryTable::LayoutGroup(CLayout& l, int nKind)
{
    const int k = nKind - 1;
    const int cw = l.cw;
    const int pw = l.pw;
    const int nRight = l.rcBounds.right;
    const int nVC = std::max(m_nValueCols, 1);
    const int nTop = l.T;
    // The previous group's last column: the value column with values alone.
    const int nPrevRight = l.bValues && !l.bExtras ? l.rcValue.right : l.rcExtra.right;
    const int nPlainLeft = nKind == 2 ? l.L + l.wt[0] + cw : l.L + l.wt[0] + m_nGap2 + l.wt[1] + 2 * cw;
    auto gap = [&]() {
        const int nGap = l.bValues || l.bExtras ? l.rcTitle.left - nPrevRight : l.rcTitle.left - nPlainLeft;
        (nKind == 2 ? m_nGap2 : m_nGap3) = std::max(nGap, 0);
    };
    l.rcTitle.OffsetRect(l.w, 0);
    l.rcTitle.MoveToY(nTop);
    gap();
    if (l.bExtras) {
        if (l.rcTitle.left > nPrevRight + pw)
            l.rcTitle.MoveToX(nPrevRight + pw);
    } else if (l.bValues) {
        const int nNeed = nKind == 2 ? (l.wt[1] + l.wv[1] + cw + pw) + m_nGap3 + (l.wt[2] + l.wv[2] + cw)
                                     : l.wt[2] + l.wv[2] + cw;
        if (l.rcTitle.left > nPrevRight + pw && l.rcTitle.left + nNeed > nRight)
            l.rcTitle.MoveToX(nRight - nNeed);
    } else if (l.rcTitle.left > nPlainLeft) {
        const int nLimit = nKind == 2 ? nRight - m_nGap2 - l.wt[2] - cw : nRight;
        if (l.rcTitle.right > nLimit)
            l.rcTitle.OffsetRect(nLimit - l.rcTitle.right, 0);
    }
    const int nFloor = l.bValues || l.bExtras ? nPrevRight + pw : nPlainLeft;
    if (l.rcTitle.left < nFloor)
        l.rcTitle.MoveToX(nFloor);
    SetWidth(&l.rcTitle, l.wt[k] + cw);
    gap();
    const int nShared = (l.w - l.wt[k] - cw - pw * nVC) / nVC;
    if (l.bValues) {
        l.rcValue.SetRect(l.rcTitle.right, nTop, l.rcTitle.right, nTop + l.rowH);
        if (nKind == 2)
            SetWidth(&l.rcValue, nShared);
        else if (!l.bExtras)
            l.rcValue.right = nRight;
        else
            SetWidth(&l.rcValue, (l.w - l.wt[2] - cw - pw) / nVC);
        if (nKind == 2 && l.rcValue.Width() > l.wv[1]) {
            const int nKeep = l.bExtras ? 7 * pw + cw + l.we[1] + l.wt[2] + l.wv[2] + l.we[2]
                                        : cw + l.wt[2] + l.wv[2] + pw;
            if (nRight - l.rcValue.right < nKeep)
                l.rcValue.right = nRight - nKeep;
        }
        if (nKind == 3 && l.bExtras && l.rcValue.Width() > l.wv[2])
            l.rcValue.right = std::min(static_cast<int>(l.rcValue.right), nRight - 3 * pw - l.we[2]);
        KeepWidth(&l.rcValue, l.wv[k]);
    }
    if (l.bExtras) {
        const int nLeft = l.bValues ? l.rcValue.right + pw : l.rcTitle.right;
        l.rcExtra.SetRect(nLeft, nTop, nLeft, nTop + l.rowH);
        if (nKind == 2)
            SetWidth(&l.rcExtra, nShared);
        else if (!l.bValues)
            l.rcExtra.right = nRight;
        else
            SetWidth(&l.rcExtra, (l.w - l.wt[2] - cw) / nVC);
        if (nKind == 2) {
            const int nMin = l.bValues ? l.we[1] + 2 * pw : l.we[1];
            const int nKeep = l.bValues ? 4 * pw + cw + l.wt[2] + l.wv[2] + l.we[2] : cw + l.wt[2] + l.we[2] + pw;
            if (l.rcExtra.Width() > nMin && nRight - l.rcExtra.right < nKeep)
                l.rcExtra.right = nRight - nKeep;
        }
        KeepWidth(&l.rcExtra, l.bValues ? l.we[k] + 2 * pw : l.we[k]);
    }
}

BOOL CSummaryTable::DrawItem(const CRect& rcBounds, CDC* pDC, CFont* pTitleFont, CFont* pValueFont, CRect* prcTitle,
    CRect* prcColon, CRect* prcValue, CRect* prcExtra, const CRect&, const CRect& rcWide, int nItem)
{
    if (pDC == NULL || nItem < 0 || nItem >= m_arrTitles.GetSize())
        return TRUE;
    pDC->SetTextColor(m_arrColors[nItem]);
    const int cw = rcWide.Width();
    const UINT nLine = DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER | DT_NOPREFIX;
    // The room from the part's left edge to the panel's right, or -1 when the part is not drawn.
    auto room = [&](CRect* pRect, const CString& strText) {
        pRect->right = std::min(pRect->right, rcBounds.right);
        if (pRect->left >= rcBounds.right || pRect->bottom > rcBounds.bottom || strText.IsEmpty())
            return -1;
        return static_cast<int>(rcBounds.right - pRect->left);
    };
    auto draw = [&](CFont* pFont, const CString& strText, CRect rc, UINT nAlign) {
        CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
        pDC->DrawText(strText, &rc, nLine | nAlign);
        if (pOld != NULL)
            pDC->SelectObject(pOld);
    };
    const CString& strTitle = m_arrTitles[nItem];
    int a = room(prcTitle, strTitle);
    if (a > cw && a <= 2 * cw)
        draw(pTitleFont, ".", *prcTitle, DT_RIGHT);
    else if (a > cw)
        draw(pTitleFont, strTitle, *prcTitle, DT_LEFT);
    a = room(prcColon, strTitle);
    if (a >= 0)
        draw(pTitleFont, a - cw < cw - 2 ? "." : ":", *prcColon, a - cw < cw - 2 ? DT_RIGHT : DT_CENTER);
    const BOOL bValues = !m_bNoValues;
    const CString& strValue = m_arrValues[nItem];
    a = bValues ? room(prcValue, strValue) : -1;
    if (a >= 0) {
        const UINT nAlign = m_bNoExtras ? DT_LEFT : DT_RIGHT;
        if (m_arrValueRects[nItem].Width() < 3 * cw) {
            if (a > cw - 2 && a <= cw)
                draw(pValueFont, ".", *prcValue, DT_RIGHT);
            else if (a > cw - 2)
                draw(pValueFont, strValue, *prcValue, nAlign);
        } else if (a > 2 * cw && a < 4 * cw) {
            draw(pValueFont, "..", *prcValue, DT_RIGHT);
        } else if (a > cw - 2 && a <= 2 * cw) {
            draw(pValueFont, ".", *prcValue, DT_RIGHT);
        } else if (a > cw - 2) {
            draw(pValueFont, strValue, *prcValue, nAlign);
        }
    }
    const CString& strExtra = m_arrExtras[nItem];
    a = !m_bNoExtras ? room(prcExtra, strExtra) : -1;
    if (a >= 0) {
        const BOOL bDot = bValues ? a > cw - 2 && a <= cw : a > cw - 2 && a < cw;
        if (bDot)
            draw(pValueFont, ".", *prcExtra, DT_RIGHT);
        else if (a > cw - 2)
            draw(pValueFont, bValues ? "(" + strExtra + ")" : strExtra, *prcExtra, DT_LEFT);
    }
    return TRUE;
}
