#include "panes/tick/TickDerivedOrdersWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSColumns.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstring>
#include <numeric>

IMPLEMENT_DYNCREATE(CTickDerivedOrdersWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickDerivedOrdersWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

const int kFutureType = 6;
// Class 1 (futures): the derived bid's volume and price, the derived ask's price and volume.
const int kColumns[2][DERIVED_MAX_COLUMNS] = {
    {0},
    {MU_FIELD_DERIVEDBIDVOL, MU_FIELD_DERIVEDBID, MU_FIELD_DERIVEDASK, MU_FIELD_DERIVEDASKVOL},
};
const int kColumnCounts[2] = {0, 4};
const UINT kCaptions[4] = {39142, 39143, 39144, 39145};
const int kRecordSymbolSize = 20;

BOOL IsVolumeField(int nField)
{
    return nField == MU_FIELD_DERIVEDBIDVOL || nField == MU_FIELD_DERIVEDASKVOL;
}

UINT CaptionOf(int nField)
{
    switch (nField) {
    case MU_FIELD_DERIVEDBIDVOL: return kCaptions[0];
    case MU_FIELD_DERIVEDBID: return kCaptions[1];
    case MU_FIELD_DERIVEDASK: return kCaptions[2];
    default: return kCaptions[3];
    }
}

} // namespace

BOOL CTickDerivedOrdersWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickDerivedOrdersWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pColorSet = GetColorSetOf(this);
    m_nColorStyle = m_pColorSet != NULL ? m_pColorSet->GetStyle() : 0;
    if (!m_ScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, DERIVED_SCROLLBAR_ID,
            0, m_nColorStyle))
        return -1;
    return 0;
}

int CTickDerivedOrdersWnd::GetColumnField(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_nColumnCount ? kColumns[m_nClass][nColumn] : 0;
}

void CTickDerivedOrdersWnd::TakeKeyClass()
{
    m_pModeData = GetModeData();
    m_pStockKey = GetStockKey();
    if (m_pStockKey == NULL)
        return;
    m_nClass = m_pStockKey->GetSymbolType() == kFutureType ? 1 : 0;
    m_nColumnCount = kColumnCounts[m_nClass];
}

void CTickDerivedOrdersWnd::ClearWidths()
{
    std::fill(std::begin(m_aColumnWidths), std::end(m_aColumnWidths), 0);
}

CRect CTickDerivedOrdersWnd::GetRowRect(CDC* pDC, BOOL bTitle, BOOL bScrollBar)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1, 1, bTitle ? 0 : 1);
    const int nTitle = GetTextHeight(pDC, 0, FALSE, TRUE);
    if (bTitle)
        rc.bottom = std::min(rc.bottom, rc.top + nTitle);
    else
        rc.top = std::min(rc.bottom, rc.top + nTitle);
    if (bScrollBar)
        rc.right -= GetModeData() != NULL && !IsBorderlessFullScreenOf(this) ? 18 : 2;
    return rc;
}

CRect CTickDerivedOrdersWnd::GetScrollBarRect()
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(0, 1, 1, 1);
    rc.left = std::max(rc.left, rc.right - 16);
    return rc;
}

CString CTickDerivedOrdersWnd::GetValueText(int nField, int* pnText, int* pnBack)
{
    *pnText = TS_COLOR_EVEN;
    *pnBack = TS_COLOR_BACK;
    CString strText;
    CStockKey* pKey = m_pStockKey != NULL ? m_pStockKey : GetStockKey();
    if (pKey == NULL)
        return strText;
    const int nValue = pKey->GetFieldString(nField, strText, 0);
    if (nValue == 0 || nValue == MU_NOVALUE)
        return "--";
    if (IsVolumeField(nField)) {
        FormatKeyFieldValue(pKey, &strText, nValue, nField, NULL, TRUE);
        return strText;
    }
    const int nRef = pKey->GetField(MU_FIELD_REF);
    CString strUnused;
    CTickTSColumns::GetPriceColors(pKey, nValue, FALSE, &strUnused, pnText, pnBack);
    // A limit colours the price whatever the reference; without a reference no other colour does.
    if (*pnBack == TS_COLOR_BACK && nRef <= 0)
        *pnText = TS_COLOR_EVEN;
    return strText;
}

BOOL CTickDerivedOrdersWnd::RecalcColumnWidths(BOOL bTitles, BOOL bValues)
{
    if (m_pStockKey == NULL || m_nColumnCount < 1)
        return FALSE;
    CClientDC dc(this);
    BOOL bMeasured = FALSE;
    for (int i = 0; i < m_nColumnCount; ++i) {
        const int nField = kColumns[m_nClass][i];
        if (bTitles) {
            const CString strCaption = LoadResString(CaptionOf(nField));
            if (!strCaption.IsEmpty()) {
                m_aColumnWidths[i] = std::max(m_aColumnWidths[i], GetTextWidth(&dc, 0, strCaption, FALSE));
                bMeasured = TRUE;
            }
        }
        if (bValues) {
            int nText = 0;
            int nBack = 0;
            const CString strValue = GetValueText(nField, &nText, &nBack);
            if (!strValue.IsEmpty()) {
                m_aColumnWidths[i] = std::max(m_aColumnWidths[i], GetTextWidth(&dc, 1, strValue, TRUE));
                bMeasured = TRUE;
            }
        }
    }
    return bMeasured;
}

void CTickDerivedOrdersWnd::CalcGap(const CRect& rcTitle, int* pnGap, int* pnIndent)
{
    const int nSum = std::accumulate(m_aColumnWidths, m_aColumnWidths + m_nColumnCount, 0);
    *pnGap = CTickTSColumns::GetColumnGap(rcTitle.Width(), m_aColumnWidths, m_nColumnCount);
    *pnIndent = 0;
    const int nUsed = (m_nColumnCount - 1) * *pnGap + nSum;
    if (nUsed < rcTitle.Width())
        *pnIndent = (rcTitle.Width() - nUsed) / 2;
}

void CTickDerivedOrdersWnd::UpdateScrollBar(int)
{
    if (m_ScrollBar.GetSafeHwnd() == NULL)
        return;
    // One row never scrolls: the bar is cleared and out of sight.
    SCROLLINFO none = {sizeof(none), SIF_ALL, 0, 0, 0, 0, 0};
    m_ScrollBar.SetScrollInfo(&none, FALSE);
    m_ScrollBar.ShowWindow(SW_HIDE);
}

BOOL CTickDerivedOrdersWnd::IsMyNotify(int nKind, const char* pData)
{
    if (GetStockKey() == NULL || pData == NULL || nKind < 3 || nKind > 6)
        return FALSE;
    char szSymbol[kRecordSymbolSize + 1] = {};
    strncpy(szSymbol, pData, kRecordSymbolSize);
    return IsRecordOfKey(szSymbol);
}

void CTickDerivedOrdersWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0) {
        if (m_ScrollBar.GetSafeHwnd() != NULL)
            m_ScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    UpdateScrollBar(4);
    RecalcColumnWidths(FALSE, TRUE);
}

void CTickDerivedOrdersWnd::OnSymbolChange()
{
    m_nRowCount = -1;
    ClearWidths();
    UpdateScrollBar(1);
    RecalcColumnWidths(TRUE, TRUE);
    m_ScrollBar.ColorSetChange(m_nColorStyle);
    Invalidate();
}

void CTickDerivedOrdersWnd::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    if (GetStockKey() == NULL) {
        Invalidate();
        return;
    }
    if (!IsMyNotify(nKind, static_cast<const char*>(pData)))
        return;
    UpdateScrollBar(3);
    if (nKind == 3) {
        m_nRowCount = -1;
        RecalcColumnWidths(TRUE, TRUE);
    } else {
        RecalcColumnWidths(FALSE, TRUE);
    }
    InvalidateOrDefer();
}

void CTickDerivedOrdersWnd::OnChangeFontSize()
{
    m_pModeData = GetModeData();
    UpdateScrollBar(2);
    ClearWidths();
    RecalcColumnWidths(TRUE, TRUE);
    Invalidate();
}

void CTickDerivedOrdersWnd::OnColorSetChange()
{
    m_ScrollBar.ColorSetChange(m_nColorStyle);
    Invalidate();
}

void CTickDerivedOrdersWnd::OnWindowStatus(BOOL bShown)
{
    TakeKeyClass();
    if (bShown)
        OnSymbolChange();
}

void CTickDerivedOrdersWnd::SetWindowStatus(BOOL bShown)
{
    OnWindowStatus(bShown);
}

void CTickDerivedOrdersWnd::OnRefresh()
{
    ClearWidths();
    UpdateScrollBar(5);
    RecalcColumnWidths(TRUE, TRUE);
    Invalidate();
    UpdateWindow();
}

void CTickDerivedOrdersWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_ScrollBar.GetSafeHwnd()));
}

void CTickDerivedOrdersWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_ScrollBar.GetScrollInfo(&si, SIF_ALL);
    const int nPos = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nPos == si.nPos)
        return;
    si.fMask = SIF_POS;
    si.nPos = nPos;
    m_ScrollBar.SetScrollInfo(&si, FALSE);
    if (RecalcColumnWidths(FALSE, TRUE)) {
        Invalidate();
        return;
    }
    CClientDC dc(this);
    const CRect rcValues = GetRowRect(&dc, FALSE, TRUE);
    InvalidateRect(&rcValues);
    UpdateWindow();
}

void CTickDerivedOrdersWnd::PaintTable(CDC* pDC, const CRect& rcClip)
{
    CStockKey* pKey = m_pStockKey != NULL ? m_pStockKey : GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || m_nColumnCount < 1)
        return;
    CRect rcTitle = GetRowRect(pDC, TRUE, FALSE);
    CRect rcValues = GetRowRect(pDC, FALSE, FALSE);
    int nGap = 0;
    int nIndent = 0;
    CalcGap(rcTitle, &nGap, &nIndent);
    rcTitle.DeflateRect(nIndent, 0);
    rcValues.DeflateRect(nIndent, 0);
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rcTitle, &rcClip)) {
        int x = rcTitle.left;
        for (int i = 0; i < m_nColumnCount; x += m_aColumnWidths[i] + nGap, ++i) {
            if (x > rcTitle.right)
                break;
            const CRect rcCell(x, rcTitle.top, x + m_aColumnWidths[i], rcTitle.bottom);
            CTickTSColumns::DrawCellText(pDC, pData->GetFont(0), rcCell, rcTitle.right,
                LoadResString(CaptionOf(kColumns[m_nClass][i])), GetSetColor(TS_COLOR_TITLE),
                GetSetColor(TS_COLOR_BACK), FALSE, FALSE);
        }
    }
    const int nRowHeight = GetTextHeight(pDC, 1, TRUE, TRUE);
    rcValues.bottom = std::min(rcValues.bottom, rcValues.top + nRowHeight);
    int x = rcValues.left;
    for (int i = 0; i < m_nColumnCount; x += m_aColumnWidths[i] + nGap, ++i) {
        if (x > rcValues.right)
            break;
        const CRect rcCell(x, rcValues.top, x + m_aColumnWidths[i], rcValues.bottom);
        if (!rcMeet.IntersectRect(&rcCell, &rcClip))
            continue;
        int nText = TS_COLOR_EVEN;
        int nBack = TS_COLOR_BACK;
        const CString strValue = GetValueText(kColumns[m_nClass][i], &nText, &nBack);
        CTickTSColumns::DrawCellText(pDC, pData->GetSmallerFont(1), rcCell, rcValues.right, strValue,
            GetSetColor(nText), GetSetColor(nBack), nBack != TS_COLOR_BACK, TRUE);
    }
}

void CTickDerivedOrdersWnd::DrawContent(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    CDC* pBuffer = NULL;
    CDC* pDraw = CTickTSColumns::BeginClipPaint(this, pDC, &rcClip, &pBuffer);
    if (pDraw == NULL)
        return;
    CRect rcInner = rcClient;
    rcInner.DeflateRect(1, 1);
    CRect rcMeet;
    if (IsPaneReady() && rcMeet.IntersectRect(&rcInner, &rcClip))
        PaintTable(pDraw, rcClip);
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

void CTickDerivedOrdersWnd::Print(CDC* pDC, int nScale)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, GetSetColor(TS_COLOR_BACK));
    if (!IsPaneReady())
        return;
    PaintTable(pDC, rcClient);
    CStockKey* pKey = GetStockKey();
    const int nRowHeight = GetTextHeight(pDC, 1, TRUE, TRUE);
    const CRect rcValues = GetRowRect(pDC, FALSE, TRUE);
    if (pKey == NULL || nRowHeight <= 0 || rcValues.Height() < nRowHeight
        || pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) <= rcValues.Height() / nRowHeight)
        return;
    const CRect rcBar = GetScrollBarRect();
    POINT ptOld = {0, 0};
    ::OffsetViewportOrgEx(pDC->GetSafeHdc(), nScale * rcBar.left, nScale * rcBar.top, &ptOld);
    m_ScrollBar.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
