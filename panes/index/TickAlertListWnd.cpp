#include "panes/index/TickAlertListWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/QuoteFieldColors.h"
#include "outside/muGraphic/DrawFunc.h"
#include "panes/index/TickAlertRecords.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTickAlertListWnd, CGridTableWnd)
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

const int kNoValue = ZN_NOVALUE;
const UINT kHoverPeriod = 600;

bool IsTextField(int nField)
{
    return nField == 1 || nField == 2 || nField == 164 || nField == 155 || nField == 156 || nField == 157;
}

} // namespace

CTickAlertListWnd::~CTickAlertListWnd()
{
    delete m_pTextFont;
    delete m_pDigitFont;
}

int CTickAlertListWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    if (!CGridTableWnd::Create(pParent, rect, nID))
        return -1;
    SetTimer(TICKALERT_HOVER_TIMER, kHoverPeriod, NULL);
    EnableColumnResize(FALSE);
    return 0;
}

RUVPaneWnd* CTickAlertListWnd::GetPane() const
{
    return dynamic_cast<RUVPaneWnd*>(GetParent());
}

RUVModeData* CTickAlertListWnd::GetModeData() const
{
    RUVPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetTSModeData() : NULL;
}

void CTickAlertListWnd::RecalcFonts()
{
    RUVModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    delete m_pTextFont;
    delete m_pDigitFont;
    m_pTextFont = pData->GetFontSetting().GetFontUncached(0, FALSE);
    m_pDigitFont = pData->GetFontSetting().GetFontUncached(1, FALSE);
    if (GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    if (m_pTextFont != NULL)
        SetRowHeight(m_pTextFont->DoCalcTextSize(&dc, "國").cy);
    if (m_pDigitFont != NULL) {
        m_cxDigit = m_pDigitFont->DoCalcTextSize(&dc, "8").cx;
        m_cxDigitEllipsis = m_pDigitFont->DoCalcTextSize(&dc, "8...").cx;
        m_cxTextEllipsis = m_pDigitFont->DoCalcTextSize(&dc, "國8...").cx;
    }
}

int CTickAlertListWnd::SlotOfRow(int nRow) const
{
    if (m_pRows == nullptr || nRow < 0)
        return -1;
    const INT_PTR nEntry = nRow + static_cast<INT_PTR>(m_nPage) * RowFromY(0);
    return nEntry < m_pRows->GetSize() ? m_pRows->GetAt(nEntry) : -1;
}

void CTickAlertListWnd::SetHighlight(int nRow, BOOL bRedraw)
{
    if (bRedraw && m_bHighlight && m_nHighlightRow != nRow)
        InvalidateRow(m_nHighlightRow, TRUE);
    m_bHighlight = TRUE;
    m_nHighlightRow = nRow;
    if (bRedraw)
        InvalidateRow(nRow, TRUE);
}

void CTickAlertListWnd::ClearHighlight(BOOL bRedraw)
{
    if (bRedraw && m_bHighlight)
        InvalidateRow(m_nHighlightRow, TRUE);
    m_bHighlight = FALSE;
    m_nHighlightRow = -1;
}

void CTickAlertListWnd::InvalidateRow(int nRow, BOOL)
{
    CRect rc;
    if (GetSafeHwnd() == NULL || !GetRowRect(nRow, &rc))
        return;
    CClientDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
    DrawRowCells(nRow, &rc, &dc);
}

int CTickAlertListWnd::GetTextHeight()
{
    return GetModeData() != NULL && m_pTextFont != NULL ? m_pTextFont->GetHeight() : 16;
}

void CTickAlertListWnd::DrawBackground(CDC* pDC, const RECT* pClip)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const int nHeader = GetHeaderHeight();
    CRect rcMeet;
    const CRect rcClip = pClip != NULL ? CRect(*pClip) : client;
    const CRect rcHeader(0, 0, client.Width(), nHeader);
    if (rcMeet.IntersectRect(rcHeader, rcClip))
        pDC->FillSolidRect(&rcHeader, pColors->GetColor(50));
    const CRect rcBody(0, nHeader, client.Width(), client.bottom);
    if (rcMeet.IntersectRect(rcBody, rcClip))
        pDC->FillSolidRect(&rcBody, pColors->GetColor(20));
}

void CTickAlertListWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    RUVPaneWnd* pPane = GetPane();
    CColorSet* pColors = GetColorSetOf(this);
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pPane == NULL || pColors == NULL || pColumn == NULL || pPane->GetColumnCode(nCol) == kNoValue)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(56));
    CRect rcFill = *pRect;
    rcFill.DeflateRect(1, 1);
    pDC->FillSolidRect(&rcFill, pColors->GetColor(50));
    pDC->Draw3dRect(pRect, pColors->GetColor(52), pColors->GetColor(53));
    CFont* pOldFont = m_pTextFont != NULL ? pDC->SelectObject(m_pTextFont->GetFont()) : NULL;
    CRect rcText = *pRect;
    rcText.InflateRect(1, 1);
    CString strTitle = pColumn->strTitle;
    if (m_pTextFont != NULL && rcText.Width() <= m_pTextFont->DoCalcTextSize(pDC, "國...").cx)
        strTitle = "...";
    const int nCode = pPane->GetColumnCode(nCol);
    const UINT nAlign = nCode == 0 || nCode == 1 || nCode == 11 ? DT_NOPREFIX : DT_RIGHT;
    pDC->DrawText(strTitle, &rcText, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | nAlign);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CTickAlertListWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    if (m_pRing == nullptr || m_pRows == nullptr || m_pRows->GetSize() == 0)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    auto color = [&](int n) { return pColors != NULL ? pColors->GetColor(n) : RGB(0, 0, 0); };
    const INT_PTR nEntry = nRow + static_cast<INT_PTR>(m_nPage) * RowFromY(0);
    if (nEntry >= m_pRows->GetSize()) {
        pDC->FillSolidRect(pRowRect, color(20));
        return;
    }
    if (m_bHighlight && nRow == m_nHighlightRow)
        pDC->FillSolidRect(pRowRect, color(35));
    else if (nRow % 2 == 0)
        pDC->FillSolidRect(pRowRect, color(58));
    const int nSlot = m_pRows->GetAt(nEntry);
    if (nSlot < 0 || nSlot > m_pRing->GetCapacity())
        return;
    m_rowPaint = CRowPaint();
    m_rowPaint.nRow = nRow;
    m_rowPaint.pPane = GetPane();
    m_rowPaint.pColors = pColors;
    m_rowPaint.nSlot = nSlot;
    CGridTableWnd::DrawRowCells(nRow, pRowRect, pDC);
    m_rowPaint = CRowPaint();
}

COLORREF CTickAlertListWnd::RowSymbolColor(int nKey)
{
    if (m_rowPaint.nRow < 0)
        return SymbolColor(nKey);
    if (!m_rowPaint.bSymbolColor) {
        m_rowPaint.crSymbol = SymbolColor(nKey);
        m_rowPaint.bSymbolColor = TRUE;
    }
    return m_rowPaint.crSymbol;
}

COLORREF CTickAlertListWnd::SymbolColor(int nKey) const
{
    RUVPaneWnd* pPane = GetPane();
    CStockListHolder* pSource = pPane != NULL ? pPane->GetListHolder() : NULL;
    CString strSymbol;
    if (pSource == NULL || !pSource->GetSymbol(nKey, strSymbol))
        return RGB(255, 255, 255);
    return GetSymbolColor2(strSymbol, GetColorSetOf(const_cast<CTickAlertListWnd*>(this)));
}

void CTickAlertListWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    const BOOL bRow = m_rowPaint.nRow == nRow;
    RUVPaneWnd* pPane = bRow ? m_rowPaint.pPane : GetPane();
    CColorSet* pColors = bRow ? m_rowPaint.pColors : GetColorSetOf(this);
    const int nSlot = bRow ? m_rowPaint.nSlot : SlotOfRow(nRow);
    const CTickAlertItem* pItem = m_pRing != nullptr ? m_pRing->RecordAt(nSlot) : NULL;
    if (pPane == NULL || pColors == NULL || pPane->GetTSModeData() == NULL || pPane->GetListHolder() == NULL || pItem == NULL)
        return;
    const int nField = pPane->GetColumnField(nCol);
    if (nField == kNoValue || (nField >= -9 && nField <= -1))
        return;
    auto color = [&](int n) { return pColors->GetColor(n); };
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(color(21));
    CRect rc = *pRect;
    rc.DeflateRect(1, 1);
    const BOOL bTextFont = nField == 2 || nField == 112 || nField == 164 || nField == 155 || nField == 156 || nField == 157;
    CFontRef* pFont = bTextFont ? m_pTextFont : m_pDigitFont;
    const int nMinWidth = bTextFont ? m_cxTextEllipsis : m_cxDigitEllipsis;
    if (pFont == NULL) {
        pDC->SetBkMode(nOldMode);
        return;
    }
    CFont* pOldFont = pDC->SelectObject(pFont->GetFont());
    auto priceColor = [&](int v) {
        if (v >= 1 && v == pItem->nLimitUp) {
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(color(31));
            return color(347);
        }
        if (v >= 1 && v == pItem->nLimitDown) {
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(color(33));
            return color(348);
        }
        if (pItem->nRefPrice >= 1 && v > pItem->nRefPrice)
            return color(28);
        if (pItem->nRefPrice >= 1 && v < pItem->nRefPrice)
            return color(29);
        return color(27);
    };
    auto volumeText = [&](int v, int nFieldID) {
        if (v == kNoValue || v < 0)
            return CString("--");
        if (v == 0)
            return CString("0");
        CString text;
        FormatQuoteFieldValue(pItem->strSymbol, pItem->nSymbolType, pItem->nSubType, &text, v, nFieldID, 30000,
            pItem->nField186, NULL, FALSE);
        return text;
    };
    CString text;
    COLORREF cr = color(21);
    switch (nField) {
    case 1: text = SymbolWithoutExchange(pItem->strSymbol), cr = RowSymbolColor(pItem->nKey); break;
    case 2: text = pItem->strName; break;
    case 164: text = pItem->strField164; break;
    case 155: text = pItem->strField155; break;
    case 156: text = pItem->strField156; break;
    case 157: text = pItem->strField157; break;
    case 6: cr = color(27); break;
    case 47: text = pItem->strTime, cr = color(27); break;
    case 48:
        text = IsValidPrice(pItem->nPrice, pItem->nSymbolType, pItem->nSubType) ? pItem->strPrice : CString("--");
        cr = priceColor(pItem->nPrice);
        break;
    case 49:
    case 50:
    case 150: {
        const int v = nField == 49 ? pItem->nBid : nField == 50 ? pItem->nAsk : pItem->nSidePrice;
        text = v < 1 ? CString("--") : nField == 49 ? pItem->strBid : nField == 50 ? pItem->strAsk : pItem->strSidePrice;
        if (v != kNoValue)
            cr = priceColor(v);
        break;
    }
    case 51:
        text = pItem->nSymbolType == 12 ? pItem->strVolume : volumeText(pItem->nVolume, 51);
        if (pItem->nVolume != kNoValue) {
            const int nType = pItem->nSymbolType;
            if (nType == 2 || nType == 3 || nType == 4 || nType == 11) {
                cr = 0 < pItem->nField82 && pItem->nField82 < pItem->nVolume   ? color(28)
                    : 0 < pItem->nVolume && pItem->nVolume < pItem->nField82 ? color(29)
                                                                             : color(27);
            } else {
                const int nSide = atoi(pItem->strField53);
                cr = nSide == 1 ? color(29) : nSide == 2 ? color(28) : nSide == 0 ? color(27) : cr;
            }
        }
        break;
    case 52: text = pItem->nSymbolType == 12 ? pItem->strVolume2 : volumeText(pItem->nVolume2, 52), cr = color(27); break;
    case 78: text = pItem->nChange == kNoValue ? CString("--") : pItem->strChange; break;
    case 79:
        text = pItem->nChange == kNoValue ? CString("--") : pItem->strChangePct;
        cr = pItem->nChange != kNoValue && pItem->nChange > 0 ? color(28)
            : pItem->nChange != kNoValue && pItem->nChange < 0 ? color(29)
                                                               : cr;
        break;
    case 112: text = pItem->nExchange == kNoValue ? CString("--") : pItem->strExchange; break;
    default: break;
    }
    if (IsTextField(nField)) {
        if (text.IsEmpty())
            text = SymbolWithoutExchange(pItem->strSymbol);
        cr = RowSymbolColor(pItem->nKey);
    }
    if (nField == 78 && pItem->nChange != kNoValue) {
        const int nWide = rc.Width();
        const int nTextWidth = pFont->DoCalcTextSize(pDC, text).cx;
        const int nHeight = pFont->GetHeight();
        CRect box(0, rc.top + nHeight / 5, 0, rc.top + nHeight - 2);
        box.left = std::max(static_cast<int>(rc.right - (nTextWidth + 1.8 * m_cxDigit)), static_cast<int>(rc.left));
        box.right = box.left + static_cast<int>(1.5 * m_cxDigit);
        if (box.right > rc.right)
            box.SetRectEmpty();
        else
            rc.left = box.right;
        if (pItem->nChange != 0) {
            const BOOL bUp = pItem->nChange > 0;
            cr = color(bUp ? 28 : 29);
            RUVModeData* pData = GetModeData();
            if (!box.IsRectEmpty() && pData->GetShowUpDownSymbol() != 0)
                CDrawFunc::DrawTriangle(pDC, box, cr, bUp);
        }
        if (nWide < nMinWidth)
            text = "...";
    } else if (rc.Width() <= nMinWidth && pFont->DoCalcTextSize(pDC, text).cx > nMinWidth) {
        text = "...";
    }
    pDC->SetTextColor(cr);
    if (IsTextField(nField) || nField == 112) {
        if (IsTextField(nField) && nRow == m_nHoverRow && nCol == m_nHoverCol) {
            CRect rcCalc = rc;
            pDC->DrawText(text, &rcCalc, DT_CALCRECT | DT_SINGLELINE);
            pDC->FillSolidRect(rc.left, rc.bottom - 1, std::min(rcCalc.Width(), rc.Width()), 1, cr);
        }
        pDC->DrawText(text, &rc, DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE);
    } else {
        pDC->DrawText(text, &rc, DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE | DT_RIGHT);
    }
    pDC->SetTextColor(color(20));
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

BOOL CTickAlertListWnd::HitSymbol(CPoint point, int* pRow, int* pCol, CRect* pCell, CString* pSymbol, BOOL bInCell)
{
    RUVPaneWnd* pPane = GetPane();
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (pPane == NULL || m_pRing == nullptr || m_pRows == nullptr || m_pRows->GetSize() == 0
        || !HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell))
        return FALSE;
    const int nField = pPane->GetColumnField(nCol);
    const int nSlot = SlotOfRow(nRow);
    if (!IsTextField(nField) || nSlot < 0 || m_pTextFont == NULL)
        return FALSE;
    if (bInCell && !rcCell.PtInRect(point))
        return FALSE;
    CString text;
    m_pRing->GetFieldText(nSlot, nField, &text, 1);
    CClientDC dc(this);
    if (point.x - rcCell.left > m_pTextFont->DoCalcTextSize(&dc, text).cx)
        return FALSE;
    m_pRing->GetFieldText(nSlot, 1, pSymbol, 1);
    *pRow = nRow;
    *pCol = nCol;
    *pCell = rcCell;
    return TRUE;
}

void CTickAlertListWnd::SetHover(int nRow, int nCol)
{
    if (nRow == m_nHoverRow && nCol == m_nHoverCol)
        return;
    if (m_nHoverRow >= 0)
        InvalidateCell(m_nHoverRow, m_nHoverCol);
    m_nHoverRow = nRow;
    m_nHoverCol = nCol;
    if (nRow >= 0)
        InvalidateCell(nRow, nCol);
}

void CTickAlertListWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nRow = -1, nCol = -1;
    CRect rc;
    CString strSymbol;
    if (HitSymbol(point, &nRow, &nCol, &rc, &strSymbol, FALSE)) {
        RUVPaneWnd* pPane = GetPane();
        pPane->SetLinkSymbol(strSymbol);
        pPane->PublishSymbolToPage(CString());
        pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    }
    int nCellRow = -1, nCellCol = -1;
    if (!HitTestCell(point.x, point.y, &nCellRow, &nCellCol, &rc))
        nCellRow = nCellCol = -1;
    SetHover(nCellRow, nCellCol);
    CGridTableWnd::OnLButtonDown(nFlags, point);
}

void CTickAlertListWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nRow = -1, nCol = -1;
    CRect rc;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rc))
        nRow = nCol = -1;
    SetHover(nRow, nCol);
    CString strSymbol;
    if (HitSymbol(point, &nRow, &nCol, &rc, &strSymbol, FALSE)) {
        RUVPaneWnd* pPane = GetPane();
        pPane->SetLinkSymbol(strSymbol);
        pPane->BroadcastSymbol(&strSymbol, 1, TRUE, CString(), TRUE, 0);
    }
    CGridTableWnd::OnLButtonDblClk(nFlags, point);
}

void CTickAlertListWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    int nRow = -1, nCol = -1;
    CRect rc;
    CString strSymbol;
    if (HitSymbol(point, &nRow, &nCol, &rc, &strSymbol, TRUE)) {
        GetPane()->SetLinkSymbol(strSymbol);
        SetHover(nRow, nCol);
    } else {
        SetHover(-1, -1);
    }
    Default();
}

BOOL CTickAlertListWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}

void CTickAlertListWnd::OnSize(UINT nType, int cx, int cy)
{
    m_nVisibleRows = RowFromY(0);
    CGridTableWnd::OnSize(nType, cx, cy);
}

void CTickAlertListWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TICKALERT_HOVER_TIMER || m_nHoverRow < 0)
        return;
    RUVPaneWnd* pPane = GetPane();
    CPoint pt;
    ::GetCursorPos(&pt);
    if (pPane != NULL && !pPane->GetFreezeState() && ::WindowFromPoint(pt) != GetSafeHwnd())
        SetHover(-1, -1);
}

void CTickAlertListWnd::OnContextMenu(CWnd*, CPoint point)
{
    RUVPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return;
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    int nRow = -1, nCol = -1;
    CRect rc;
    CString strSymbol;
    if (HitSymbol(ptClient, &nRow, &nCol, &rc, &strSymbol, TRUE)) {
        pPane->SetLinkSymbol(strSymbol);
        SetHover(nRow, nCol);
        const int nSlot = SlotOfRow(nRow);
        if (m_pRing->GetSymbolType(nSlot) >= 0) {
            CPoint ptMenu(rc.left, rc.bottom);
            ClientToScreen(&ptMenu);
            pPane->ShowItemMenu(ptMenu.x, ptMenu.y, m_pRing->GetKey(nSlot));
        }
        return;
    }
    SetHover(-1, -1);
    pPane->ShowPaneMenu(point.x, point.y);
}
