#include "panes/tick/QuoteFieldGrid.h"

#include "app/muApp.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/ModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/tick/TickChildWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellDraw.h"

namespace {

constexpr int kBackColor = 20;
constexpr int kTextColor = 21;
constexpr int kHeaderBack = 50;
constexpr int kHotHeaderBack = 51;
constexpr int kHeaderLight = 52;
constexpr int kHeaderShadow = 53;
constexpr int kHotHeaderLight = 54;
constexpr int kHotHeaderShadow = 55;
constexpr int kHeaderText = 56;
constexpr int kMarkerColor = 57;
constexpr int kEvenRowBack = 58;
constexpr int kOddRowBack = 59;
// The background of a value that changed a moment ago.
constexpr COLORREF kUpdateBack = RGB(0x20, 0x30, 0x80);

} // namespace

CColorSet* CQuoteFieldGrid::GetColors() const
{
    if (auto* pOwner = dynamic_cast<CTickChildWnd*>(GetParent()))
        return pOwner->GetColorSet();
    return GetColorSetOf(const_cast<CQuoteFieldGrid*>(this));
}

void CQuoteFieldGrid::DrawBackground(CDC* pDC, const RECT* pRect)
{
    if (CColorSet* pColors = GetColors())
        pDC->FillSolidRect(pRect, pColors->GetColor(kBackColor));
}

int CQuoteFieldGrid::GetHeaderTextHeight()
{
    CModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    return pFont != NULL ? pFont->GetHeight() : 0;
}

int CQuoteFieldGrid::CalcColumnWidth(int nField, const CString& strText)
{
    CModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(1)) : NULL;
    if (pFont == NULL || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont->GetFont());
    const int z = pFont->CalcTextSizeCached(&dc, "0").cx;
    const auto width = [&](const CString& str) { return static_cast<int>(pFont->DoCalcTextSize(&dc, str).cx); };
    int nWidth = 0;
    switch (nField) {
    case 2:
        nWidth = width(strText) + width(kSelectionMarker) + z + (GetIKWSymbolAlertMgr() != NULL ? 4 * z : 0);
        break;
    case 47:
        nWidth = pFont->CalcTextSizeCached(&dc, "00:00:000").cx;
        break;
    case 48:
    case 78:
        nWidth = width(strText) + 2 * z;
        break;
    case 51:
    case 52:
    case 121:
        nWidth = width(strText) + z;
        break;
    case 79:
        nWidth = width(strText) + static_cast<int>(z * 0.8);
        break;
    default:
        break;
    }
    dc.SelectObject(pOld);
    return nWidth;
}

void CQuoteFieldGrid::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pColors == NULL || pColumn == NULL || pRect->IsRectEmpty())
        return;
    CModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const BOOL bHot = nCol == m_nHotHeaderCol;
    pDC->FillSolidRect(pRect, pColors->GetColor(bHot ? kHotHeaderBack : kHeaderBack));
    pDC->Draw3dRect(pRect, pColors->GetColor(bHot ? kHotHeaderLight : kHeaderLight),
        pColors->GetColor(bHot ? kHotHeaderShadow : kHeaderShadow));
    CRect rcText = *pRect;
    rcText.DeflateRect(2, 0);
    if (nCol == m_nSortCol && m_nSortState != 0) {
        const int nMark = pDC->GetTextExtent("0").cx;
        CRect rcMark(rcText.right - nMark, rcText.top + 3, rcText.right, rcText.bottom - 4);
        if (rcMark.left > rcText.left) {
            DrawSortMark(pDC, m_nSortState == 1 ? 0 : 1, rcMark);
            rcText.right = rcMark.left - 2;
        }
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    pDC->DrawText(pColumn->strTitle, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkMode(OPAQUE);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

void CQuoteFieldGrid::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    if (CColorSet* pColors = GetColors())
        pDC->FillSolidRect(pRowRect, pColors->GetColor(nRow % 2 == 0 ? kEvenRowBack : kOddRowBack));
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rcCell;
        if (IsColumnVisible(nCol) && GetCellRect(nRow, nCol, &rcCell))
            DrawCell(nRow, nCol, &rcCell, pDC);
    }
}

void CQuoteFieldGrid::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    const int nPos = m_nTopRow + nRow;
    if (pColors == NULL || nPos < 0 || nPos >= m_nRowCount || nCol >= m_arrFields.GetSize())
        return;
    const int nDataIndex = GetRowDataIndex(nPos);
    if (nDataIndex < 0 || nDataIndex >= static_cast<int>(m_symbols.size()))
        return;
    CModeData* pData = GetModeData();
    const int nField = static_cast<int>(m_arrFields[nCol]);
    CFont* pFont = pData != NULL ? pData->GetFont(IsTextField(nField) ? 0 : 1) : NULL;
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    // Texts lie over the row's background: a row drawn alone on a client
    // DC would otherwise show them in boxes of the DC's own background.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (m_pService != NULL) {
        const int nChanged = m_pService->GetFieldChanged(nDataIndex, nField);
        const int nHighlight = m_pService->GetFieldHighlight(nDataIndex, nField);
        if (nChanged != static_cast<int>(CCalcFieldCell::kNoValue) && (nChanged != 0 || nHighlight != 0))
            pDC->FillSolidRect(pRect, kUpdateBack);
    }
    CRect rcInner = *pRect;
    rcInner.DeflateRect(CTableWndBase::kCellMargin, 0);
    if (nCol == 0) {
        const int nMarker = pDC->GetTextExtent(kSelectionMarker).cx;
        if (nRow == m_nCurSel) {
            pDC->SetTextColor(pColors->GetColor(kMarkerColor));
            CRect rcMarker(rcInner.left, rcInner.top, rcInner.left + nMarker, rcInner.bottom);
            pDC->DrawText(kSelectionMarker, &rcMarker, DT_VCENTER | DT_SINGLELINE);
        }
        rcInner.left += nMarker;
    }
    CStockKey* pKey = KeyOfDataIndex(nDataIndex);
    if (pKey == NULL) {
        if (nCol == 0) {
            pDC->SetTextColor(pColors->GetColor(kTextColor));
            pDC->DrawText(m_symbols[static_cast<size_t>(nDataIndex)], &rcInner,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    } else {
        CString strDrawn;
        CQuoteCellArgs args;
        args.pWnd = this;
        args.pDC = pDC;
        args.pColorSet = pColors;
        args.nField = nField;
        args.nItem = nDataIndex;
        args.pKey = pKey;
        args.rcText = rcInner;
        args.pFont = pFont;
        args.rcFill = *pRect;
        args.nCol = nCol;
        args.nRow = nRow;
        args.pDrawn = &strDrawn;
        args.pCells = m_pService;
        args.bShowMarks = FALSE;
        DrawQuoteCell(args);
        if (nPos == m_nHoverRow && nCol == FindColumnOfField(2) && !strDrawn.IsEmpty()) {
            COLORREF crName = pColors->GetColor(kTextColor);
            CString strIgnored;
            GetQuoteCellText(args, &strIgnored, &crName);
            pDC->FillSolidRect(rcInner.left, rcInner.bottom - 2, pDC->GetTextExtent(strDrawn).cx, 1, crName);
        }
        if (nField == 2 && IsAlertMarkEnabled())
            DrawAlertMark(m_symbols[static_cast<size_t>(nDataIndex)], pRect, pDC, 0);
    }
    pDC->SetBkMode(nOldMode);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}
