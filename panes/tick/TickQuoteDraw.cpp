#include "panes/tick/TickQuoteWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "quotedata/SideVolumeBar.h"

namespace {

constexpr UINT IDS_SIDE1 = 39120;
constexpr UINT IDS_SIDE2 = 39121;
const int kLevelRows = 6;

HFONT FontHandle(CFont* pFont)
{
    return pFont != NULL ? static_cast<HFONT>(pFont->GetSafeHandle()) : NULL;
}

void DrawBarText(CDC* pDC, CFont* pFont, const CString& strText, CRect rc, COLORREF crText, COLORREF crBack,
                 UINT nAlign)
{
    if (rc.IsRectEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crOldText = pDC->SetTextColor(crText);
    pDC->FillSolidRect(&rc, crBack);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, &rc, nAlign | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

} // namespace

int CTickQuoteWnd::GetLevelCount()
{
    if (m_nLevelCount == -1) {
        m_nLevelCount = GetExtAttrV1(8, GetStockKey(), &m_strLevelAttr);
        if (m_strLevelAttr.IsEmpty() || m_nLevelCount < 0)
            m_nLevelCount = 5;
    }
    return m_nLevelCount;
}

void CTickQuoteWnd::DrawQDT1(CDC* pDC, CRect, CStockAttr* pAttr)
{
    const int nType = pAttr->GetSymbolType();
    DrawFieldGridFrom(pDC, 0, m_aQDTCount[nType][0], m_cells.m_rcUpper, m_aQDTField[nType], TRUE);
}

void CTickQuoteWnd::DrawQDT3(CDC* pDC, CRect, CStockAttr* pAttr)
{
    const int nRow = GetTemplateRow(pAttr);
    DrawFieldGridFrom(pDC, 0, m_aQDTCount[nRow][0], m_cells.m_rcUpper, m_aQDTField[nRow], TRUE);
    DrawBar(pDC, m_cells.m_rcBar);
    DrawFieldGridFrom(pDC, QDT_LOWER_FIRST, m_aQDTCount[nRow][1], m_cells.m_rcLower, m_aQDTField[nRow], FALSE);
}

void CTickQuoteWnd::DrawQDTParts(CDC* pDC, CRect, CStockAttr* pAttr)
{
    int nCount = 0;
    const int* pFields = GetTemplate4Fields(pAttr->GetSymbolType(), &nCount);
    if (pFields == NULL)
        return;
    DrawFieldGridFrom(pDC, 0, nCount, m_cells.m_rcUpper, pFields, TRUE);
    DrawBar(pDC, m_cells.m_rcBar);
    DrawLevelRows(pDC, m_cells.m_rcLower, pAttr->GetSymbolType() == 6 ? GetLevelCount() + 1 : kLevelRows);
}

void CTickQuoteWnd::DoDrawQDT_123(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    DrawQDTParts(pDC, rc, pAttr);
}

void CTickQuoteWnd::DrawQDT5(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    DrawQDT1(pDC, rc, pAttr);
}

void CTickQuoteWnd::DrawQDT6(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    DrawPlainRows(pDC, rc, m_aQDTField[pAttr->GetSymbolType()], m_aQDTCount[pAttr->GetSymbolType()][0]);
}

void CTickQuoteWnd::DrawQDT7(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    DrawPlainRows(pDC, rc, m_aQDTField[pAttr->GetSymbolType()], m_aQDTCount[pAttr->GetSymbolType()][0]);
}

void CTickQuoteWnd::DrawPlainRows(CDC* pDC, CRect rc, const int* pFields, int nCount)
{
    const int h = GetRowHeight();
    const int w = rc.Width() / 4;
    const int nRows = nCount / 2;
    for (int i = 0; i < nRows && h > 0 && rc.top + (i + 1) * h <= rc.bottom + 1; ++i) {
        const int nTop = rc.top + i * h;
        for (int side = 0; side < 2; ++side) {
            const int nField = pFields[side * nRows + i];
            const int x = rc.left + side * 2 * w;
            DrawFieldTitle(pDC, CRect(x, nTop, x + w, nTop + h), rc, nField, 2, 0, FALSE);
            DrawFieldValue(pDC, CRect(x + w, nTop, side == 0 ? x + 2 * w : rc.right, nTop + h), rc, nField, 2);
        }
    }
}

void CTickQuoteWnd::GetBarTexts(CString* pLeft, CString* pRight)
{
    CTickModeData* pData = GetModeData();
    if (pData != NULL)
        DrawSideVolumeCell(NULL, m_pBoardColorSet, CRect(), GetStockKey(), FontHandle(pData->GetFont(1)), pLeft,
                           pRight, GetBarValues());
}

void CTickQuoteWnd::DrawBar(CDC* pDC, CRect rcBar)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CRect rcClient;
    GetClientRect(&rcClient);
    if (pKey == NULL || pData == NULL || m_pBoardColorSet == NULL || rcClient.bottom < rcBar.bottom + 1)
        return;
    CFont* pText = pData->GetFont(0);
    CFont* pDigit = pData->GetFont(1);
    CString strLeft;
    CString strRight;
    GetBarTexts(&strLeft, &strRight);
    CArray<int, int>* pBarValues = GetBarValues();
    const int d = GetTextWidthCached(pDC, 1, "0", FALSE);
    const int v = std::max(GetTextWidthCached(pDC, 1, strLeft, FALSE), GetTextWidthCached(pDC, 1, strRight, FALSE));
    CString strSide1;
    CString strSide2;
    strSide1.LoadString(IDS_SIDE1);
    strSide2.LoadString(IDS_SIDE2);
    const int l = GetTextWidthCached(pDC, 0, strSide1, FALSE);
    const int r = GetTextWidthCached(pDC, 0, strSide2, FALSE);
    const int nKept = d / 3 + l + v + 3 * d / 2;
    const COLORREF crBack = m_pBoardColorSet->GetColor(20);
    const int nBarRight = std::max(static_cast<int>(rcBar.left) + l + v + 3 * d / 2 + d / 3 + 30,
                                   static_cast<int>(rcBar.right) - nKept);
    // Left label and share, the bar, then the right label and share, each
    // while it starts within the row.
    const struct {
        CFont* pFont;
        const CString* pText;
        int nWidth;
        int nColor;
        UINT nAlign;
    } texts[] = {{pText, &strSide1, l + d / 3, 29, DT_LEFT}, {pDigit, &strLeft, v + 3 * d / 2, 27, DT_LEFT},
                 {pText, &strSide2, r + d / 3, 28, DT_RIGHT}, {pDigit, &strRight, v + 3 * d / 2, 27, DT_RIGHT}};
    int x = rcBar.left;
    for (int i = 0; i < 4; ++i) {
        if (x > rcBar.right)
            return;
        if (i == 2) {
            DrawSideVolumeCell(pDC, m_pBoardColorSet, CRect(x, rcBar.top + 2, nBarRight, rcBar.top + m_szText.cy),
                               pKey, FontHandle(pDigit), NULL, NULL, pBarValues);
            x = nBarRight + d / 3;
        }
        if (x > rcBar.right)
            return;
        const CRect rc(x, rcBar.top, std::min(static_cast<int>(rcBar.right), x + texts[i].nWidth), rcBar.bottom);
        DrawBarText(pDC, texts[i].pFont, *texts[i].pText, rc, m_pBoardColorSet->GetColor(texts[i].nColor), crBack,
                    texts[i].nAlign);
        x = rc.right;
    }
}
