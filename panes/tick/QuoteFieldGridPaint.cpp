#include "panes/tick/QuoteFieldGrid.h"

#include "base/ColorSet.h"
#include "base/AppContext.h"
#include "base/FontRef.h"
#include "base/SysParam.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/ModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/tick/TickChildWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>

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
constexpr COLORREF kGridLineColor = RGB(0x77, 0x78, 0x7B);
// A header narrower than this shows its title as "..." alone.
constexpr char kNarrowHeaderSample[] = "國...";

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
        nWidth = width(strText) + width(GetSelectionMarker()) + z + (GetIKWSymbolAlertMgr() != NULL ? 4 * z : 0);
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
    CModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pColors == NULL || pColumn == NULL || pFont == NULL || pRect->IsRectEmpty())
        return;
    CFont* pOldFont = pDC->SelectObject(pFont);
    const CFontRef* pFontRef = CFontRef::FromFont(pFont);
    const int nDigit = pFontRef != NULL ? pFontRef->GetDigitWidth() : pDC->GetTextExtent("0").cx;
    const BOOL bHot = nCol == m_nHotHeaderCol;
    const BOOL bSorted = nCol == m_nSortCol && m_nSortState != 0;
    CRect r = *pRect;
    r.InflateRect(1, 1);
    pDC->FillSolidRect(&r, pColors->GetColor(bHot ? kHotHeaderBack : kHeaderBack));
    CRect rcMark;
    if (pColumn->bPressed) {
        // Held down, the cell looks sunken.
        pDC->Draw3dRect(pRect, pColors->GetColor(kHeaderShadow), pColors->GetColor(kHeaderLight));
        if (bSorted) {
            rcMark.SetRect(r.left, r.top + 2, r.right - 3, r.bottom - 5);
            rcMark.left = rcMark.right - nDigit;
            DrawSortMark(pDC, m_nSortState == 1 ? 0 : 1, rcMark);
            r.right -= rcMark.Width() + 6;
            r.bottom += 1;
        }
    } else {
        if (bHot) {
            r.OffsetRect(-1, -1);
            r.bottom += 1;
            pDC->Draw3dRect(pRect, pColors->GetColor(kHotHeaderLight), pColors->GetColor(kHotHeaderShadow));
        } else {
            pDC->Draw3dRect(pRect, pColors->GetColor(kHeaderLight), pColors->GetColor(kHeaderShadow));
        }
        if (bSorted) {
            rcMark.SetRect(r.left, r.top + 2, r.right - 3, r.bottom - 7);
            rcMark.left = rcMark.right - nDigit;
            if (rcMark.left > r.left)
                DrawSortMark(pDC, m_nSortState == 1 ? 0 : 1, rcMark);
            r.DeflateRect(0, 2, rcMark.Width() + 8, 1);
        }
    }
    // Too narrow for a character and an ellipsis, the title is the ellipsis alone.
    const CString strTitle = r.Width() < pDC->GetTextExtent(kNarrowHeaderSample).cx ? CString("...") : pColumn->strTitle;
    CRect rcText = r;
    rcText.DeflateRect(kCellMargin, 0);
    const int nField = nCol < m_arrFields.GetSize() ? static_cast<int>(m_arrFields[nCol]) : 0;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    pDC->DrawText(strTitle, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (IsTextField(nField) ? 0 : DT_RIGHT));
    pDC->SetTextColor(pColors->GetColor(kBackColor));
    pDC->SetBkMode(OPAQUE);
    pDC->SelectObject(pOldFont);
}

void CQuoteFieldGrid::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    if (pColors == NULL || m_symbols.empty() || nRow < 0 || nRow >= GetRowsInView() || m_nTopRow < 0
        || m_nTopRow + nRow >= m_nRowCount)
        return;
    pDC->FillSolidRect(pRowRect, pColors->GetColor(nRow % 2 == 0 ? kEvenRowBack : kOddRowBack));
    if (GetGridLineType() == 1) {
        if (nRow == 0)
            pDC->FillSolidRect(pRowRect->left, pRowRect->top, pRowRect->Width(), 1, kGridLineColor);
        pDC->FillSolidRect(pRowRect->left, std::max(0, static_cast<int>(pRowRect->bottom) - 1), pRowRect->Width(), 1,
            kGridLineColor);
    }
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CQuoteFieldGrid::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    const int nPos = m_nTopRow + nRow;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (pColors == NULL || pRect->right > rcClient.right || nCol >= m_arrFields.GetSize()
        || (pRect->left == 0 && pRect->right <= 1))
        return;
    CModeData* pData = GetModeData();
    const int nField = static_cast<int>(m_arrFields[nCol]);
    CFont* pFont = pData != NULL ? pData->GetFont(IsTextField(nField) ? 0 : 1) : NULL;
    if (pFont == NULL)
        return;
    const int nLines = GetGridLineType();
    const BOOL bLastCol = nCol == GetColumnCount() - 1;
    if (nLines == 1 || nLines == 2) {
        const int x = nCol == 0 ? pRect->left : (bLastCol ? pRect->right - 1 : pRect->right);
        pDC->FillSolidRect(x, pRect->top, 1, pRect->Height(), kGridLineColor);
    }
    if (nPos < 0 || nPos >= m_nRowCount)
        return;
    const int nDataIndex = GetRowDataIndex(nPos);
    if (nDataIndex < 0 || nDataIndex >= static_cast<int>(m_symbols.size()))
        return;
    CFont* pOldFont = pDC->SelectObject(pFont);
    // Texts lie over the row's background: a row drawn alone on a client
    // DC would otherwise show them in boxes of the DC's own background.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // The cell inside its grid lines.
    CRect rcCell = *pRect;
    rcCell.DeflateRect(1, nRow == 0 || nLines != 1 ? 1 : 0, bLastCol ? 1 : 0, 1);
    if (m_pService != NULL) {
        const int nChanged = m_pService->GetFieldChanged(nDataIndex, nField);
        const int nHighlight = m_pService->GetFieldHighlight(nDataIndex, nField);
        if (nChanged != static_cast<int>(CCalcFieldCell::kNoValue) && (nChanged != 0 || nHighlight != 0))
            pDC->FillSolidRect(&rcCell, kUpdateBack);
    }
    CRect rcInner = *pRect;
    rcInner.DeflateRect(CTableWndBase::kCellMargin, 0);
    if (nCol == 0) {
        const CString strMarker = GetSelectionMarker();
        const int nMarker = strMarker.IsEmpty() ? 0 : pDC->GetTextExtent(strMarker).cx;
        if (nRow == m_nCurSel && nMarker > 0) {
            pDC->SetTextColor(pColors->GetColor(kMarkerColor));
            CRect rcMarker(rcInner.left, rcInner.top, rcInner.left + nMarker, rcInner.bottom);
            pDC->DrawText(strMarker, &rcMarker, DT_VCENTER | DT_SINGLELINE);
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
        CRect rcFill = rcCell;
        if (nField == 2 && IsAlertMarkEnabled()) {
            // The name gives way to the alert mark at the cell's right end.
            CRect rcMark = rcCell;
            rcMark.DeflateRect(1, 0, 1, 0);
            rcMark.left = std::max(static_cast<int>(rcMark.right - rcMark.Height()), static_cast<int>(rcInner.left));
            if (DrawAlertMark(m_symbols[static_cast<size_t>(nDataIndex)], &rcMark, pDC, 0)) {
                const int nMarkLeft = rcMark.right - rcMark.Height();
                rcInner.right = nMarkLeft - 2 > rcInner.left ? nMarkLeft - 2 : nMarkLeft;
                rcFill.right = nMarkLeft;
            }
        }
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
        args.rcFill = rcFill;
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
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

CString CQuoteFieldGrid::GetSelectionMarker() const
{
    return IsBorderlessFullScreenOf(const_cast<CQuoteFieldGrid*>(this)) ? CString() : CString(kSelectionMarker);
}

int CQuoteFieldGrid::GetGridLineType()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetGridLineType() : 0;
}
