#include "panes/tick/TickTSOddWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/OddLotNotice.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickTSOddWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickTSOddWnd, CTickChildWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_ERASEBKGND()
ON_COMMAND_RANGE(TSODD_BUTTON_DEALS, TSODD_BUTTON_SIMULATE, OnSeriesButton)
END_MESSAGE_MAP()

namespace {

const int kColorText = 22;
const UINT kTitleSuffix = 64817;
const UINT kButtonCaptions[2] = {64801, 64816};

} // namespace

CTickTSOddWnd::CTickTSOddWnd()
{
    const int fields[2][TS_MAX_COLUMNS] = {
        {MU_FIELD_TIME, MU_FIELD_BID, MU_FIELD_ASK, MU_FIELD_LAST, MU_FIELD_ODDDIF, MU_FIELD_TICKVOL, MU_FIELD_TOTALVOL},
        {MU_FIELD_TIME, MU_FIELD_BID, MU_FIELD_ASK, MU_FIELD_LAST, MU_FIELD_ODDDIF, MU_FIELD_TICKVOL, 0}};
    std::copy(&fields[0][0], &fields[0][0] + 2 * TS_MAX_COLUMNS, &m_anColumnField[0][0]);
    m_anColumnWidth.assign(TS_MAX_COLUMNS, 0);
}

CTickTSOddWnd::~CTickTSOddWnd() = default;

BOOL CTickTSOddWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickTSOddWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CColorSet* pColors = GetColorSet()) {
        m_brButtonBack.CreateSolidBrush(pColors->GetColor(TS_COLOR_BACK));
        m_brButtonWhite.CreateSolidBrush(RGB(255, 255, 255));
    }
    m_nLayout = GetLayout();
    MeasureHeights();
    const DWORD styles[2] = {WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON};
    for (size_t i = 0; i < m_btnSeries.size(); ++i) {
        CString strCaption;
        strCaption.LoadString(kButtonCaptions[i]);
        if (!m_btnSeries[i].Create(strCaption, styles[i], CRect(), this, TSODD_BUTTON_DEALS + static_cast<UINT>(i)))
            return -1;
    }
    CTickModeData* pData = GetModeData();
    m_bSimulate = pData != NULL && pData->GetOddTSSimulate();
    m_nLayout = GetLayout();
    m_btnSeries[m_bSimulate ? 1 : 0].SetCheck(BST_CHECKED);
    return 0;
}

void CTickTSOddWnd::MeasureHeights()
{
    CClientDC dc(this);
    m_nHeaderHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
    m_nRowHeight = std::max(GetTextHeight(&dc, 0, TRUE, TRUE), GetTextHeight(&dc, 1, TRUE, TRUE));
}

BOOL CTickTSOddWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

HBRUSH CTickTSOddWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    const int nID = pWnd != NULL ? pWnd->GetDlgCtrlID() : 0;
    if ((nID == TSODD_BUTTON_DEALS || nID == TSODD_BUTTON_SIMULATE) && pDC != NULL) {
        pDC->SetBkMode(TRANSPARENT);
        if (CColorSet* pColors = GetColorSet()) {
            pDC->SetTextColor(pColors->GetColor(kColorText));
            return static_cast<HBRUSH>(m_brButtonBack.GetSafeHandle());
        }
    }
    return static_cast<HBRUSH>(m_brButtonWhite.GetSafeHandle());
}

void CTickTSOddWnd::OnSeriesButton(UINT nID)
{
    m_bSimulate = nID == TSODD_BUTTON_SIMULATE;
    if (CTickModeData* pData = GetModeData())
        pData->SetOddTSSimulate(m_bSimulate);
    m_nLayout = GetLayout();
    for (size_t i = 0; i < m_btnSeries.size(); ++i)
        if (::IsWindow(m_btnSeries[i].GetSafeHwnd()))
            m_btnSeries[i].SetCheck((i == 1) == (m_bSimulate != FALSE) ? BST_CHECKED : BST_UNCHECKED);
    if (CTickPaneWnd* pPane = GetTickPaneOf(NULL))
        pPane->SetFocus();
    OnRefresh();
}

void CTickTSOddWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CalcLayout(cx, cy);
    RecalcColumnWidths();
    CClientDC dc(this);
    LayoutButtons(&dc);
    Invalidate(TRUE);
}

void CTickTSOddWnd::CalcLayout(int cx, int cy)
{
    m_rcClient = CRect(0, 0, cx, cy);
    m_rcClient.DeflateRect(1, 1);
    const int H = m_nHeaderHeight;
    const int U = H / 3;
    m_rcTitle = m_rcClient;
    m_rcTitle.bottom = m_rcTitle.top + std::min(m_rcClient.Height(), H);
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CStockKey* pKey = GetStockKey();
    CString strTitle;
    if (pKey != NULL) {
        CString strID;
        pKey->GetID(strID, 1);
        CString strSuffix;
        strSuffix.LoadString(kTitleSuffix);
        strTitle.Format("%s(%s) %s", pKey->GetName().GetString(), strID.GetString(), strSuffix.GetString());
    }
    CClientDC dc(this);
    const int nText = strTitle.IsEmpty() ? 0 : GetTextWidth(&dc, 0, strTitle, FALSE);
    m_rcButtons = m_rcTitle;
    m_rcButtons.left = std::min<int>(m_rcTitle.right, m_rcTitle.left + nText + 3 * m_rcTitle.Height());
    m_rcTitle.right = m_rcButtons.left;
    m_rcHeader = CRect(m_rcClient.left, m_rcTitle.bottom + U, m_rcClient.right, m_rcTitle.bottom + U + H);
    if (H >= m_rcClient.bottom - m_rcTitle.bottom)
        m_rcHeader.bottom = m_rcClient.bottom;
    m_rcList = CRect(m_rcClient.left, m_rcHeader.bottom + U, m_rcClient.right, m_rcClient.bottom);
    m_rcList.NormalizeRect();
}

void CTickTSOddWnd::ShowButtons(BOOL bShow)
{
    for (CButton& button : m_btnSeries)
        if (::IsWindow(button.GetSafeHwnd()) && (button.IsWindowVisible() != FALSE) != (bShow != FALSE))
            button.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CTickTSOddWnd::LayoutButtons(CDC* pDC)
{
    const int H = m_nHeaderHeight;
    if (m_rcButtons.Height() < H) {
        ShowButtons(FALSE);
        return;
    }
    CTickModeData* pData = GetModeData();
    if (pData == NULL || GetColorSet() == NULL || pDC == NULL)
        return;
    const int g = GetTextWidth(pDC, 0, "國", FALSE);
    int w[2] = {};
    for (size_t i = 0; i < m_btnSeries.size(); ++i) {
        CString strCaption;
        m_btnSeries[i].GetWindowText(strCaption);
        w[i] = GetTextWidth(pDC, 0, strCaption, FALSE);
    }
    const int nTotal = (2 * g + w[0]) + 20 + (2 * g + w[1] + 20);
    int r = m_rcButtons.left;
    if (nTotal < m_rcButtons.Width())
        r = m_rcButtons.right - nTotal;
    const CRect rects[2] = {CRect(r, m_rcButtons.top, r + 2 * g + w[0], m_rcButtons.bottom),
        CRect(r + 2 * g + w[0] + 20, m_rcButtons.top, r + 2 * g + w[0] + 20 + 2 * g + w[1] + 20, m_rcButtons.bottom)};
    for (size_t i = 0; i < m_btnSeries.size(); ++i) {
        CButton& button = m_btnSeries[i];
        if (!::IsWindow(button.GetSafeHwnd()))
            continue;
        if (rects[i].right > m_rcButtons.right) {
            button.ShowWindow(SW_HIDE);
            continue;
        }
        button.MoveWindow(&rects[i], FALSE);
        button.SetFont(pData->GetFont(0), FALSE);
        button.ShowWindow(SW_SHOWNA);
        button.Invalidate();
    }
}

int CTickTSOddWnd::GetTickCount()
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickCurrentIndex(GetTickSeries()) : 0;
}

void CTickTSOddWnd::GetVisibleRange(int* pnFirst, int* pnLast)
{
    const int n = GetTickCount();
    const int nRows = m_nRowHeight > 0 ? m_rcList.Height() / m_nRowHeight : 0;
    if (n <= 0 || nRows <= 0) {
        *pnFirst = *pnLast = -1;
        return;
    }
    *pnLast = n - 1;
    *pnFirst = std::max(0, n - nRows);
}

CString CTickTSOddWnd::GetColumnTitle(int nField)
{
    UINT nID = 0;
    switch (nField) {
    case MU_FIELD_TIME: nID = 39003; break;
    case MU_FIELD_LAST: nID = 39001; break;
    case MU_FIELD_BID: nID = 39007; break;
    case MU_FIELD_ASK: nID = 39008; break;
    case MU_FIELD_TICKVOL: nID = m_bSimulate ? 64819 : 37588; break;
    case MU_FIELD_TOTALVOL: nID = 64818; break;
    case MU_FIELD_ODDDIF: nID = 40050; break;
    default: break;
    }
    CString strTitle;
    if (nID != 0)
        strTitle.LoadString(nID);
    return strTitle;
}

CString CTickTSOddWnd::InsertDigitGroups(const CString& strText)
{
    const int nDot = strText.ReverseFind('.');
    const int nEnd = nDot >= 0 ? nDot : strText.GetLength();
    int nStart = 0;
    while (nStart < nEnd && !(strText[nStart] >= '0' && strText[nStart] <= '9'))
        ++nStart;
    int nDigitsEnd = nStart;
    while (nDigitsEnd < nEnd && strText[nDigitsEnd] >= '0' && strText[nDigitsEnd] <= '9')
        ++nDigitsEnd;
    CString strDigits = strText.Mid(nStart, nDigitsEnd - nStart);
    CString strGrouped;
    for (int i = 0; i < strDigits.GetLength(); ++i) {
        if (i > 0 && (strDigits.GetLength() - i) % 3 == 0)
            strGrouped += ',';
        strGrouped += strDigits[i];
    }
    return strText.Left(nStart) + strGrouped + strText.Mid(nDigitsEnd);
}

CString CTickTSOddWnd::GetCellText(CStockKey* pKey, int nIndex, int nField, int* pnText, int* pnBack)
{
    const int nSeries = GetTickSeries();
    *pnText = TS_COLOR_EVEN;
    *pnBack = TS_COLOR_BACK;
    CString strText;
    const int nValue = pKey->GetTickFieldString(nSeries, nIndex, nField, strText, 0);
    switch (nField) {
    case MU_FIELD_BID:
    case MU_FIELD_ASK:
    case MU_FIELD_LAST:
        if (nValue == TS_MARKET_PRICE && nField == MU_FIELD_LAST)
            break;
        // Every index is bounded by its series: a shorter list reads no value past its end.
        CTickTSColumns::GetPriceColors(pKey, nValue, nField != MU_FIELD_LAST, &strText, pnText, pnBack,
            MU_FIELD_ODDREF, MU_FIELD_ODDLIMITUP, MU_FIELD_ODDLIMITDOWN);
        if (nValue == MU_NOVALUE || nValue <= 0)
            strText.LoadString(39128);
        break;
    case MU_FIELD_TICKVOL:
    case MU_FIELD_TOTALVOL:
        if (nValue != MU_NOVALUE) {
            CString strID;
            pKey->GetID(strID, 0);
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText,
                static_cast<double>(nValue), nField, pKey->GetField(MU_FIELD_SCALE), 1, NULL, FALSE);
            strText = InsertDigitGroups(strText);
        }
        if (nField == MU_FIELD_TICKVOL) {
            const int nSide = pKey->GetTickField(nSeries, nIndex, MU_FIELD_SIDE);
            *pnText = nSide == '1' ? TS_COLOR_DOWN : nSide == '2' ? TS_COLOR_UP : TS_COLOR_EVEN;
        }
        break;
    default:
        break;
    }
    return strText;
}

void CTickTSOddWnd::RecalcColumnWidths()
{
    CStockKey* pKey = GetStockKey();
    m_anColumnWidth.assign(TS_MAX_COLUMNS, 0);
    CClientDC dc(this);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(&nFirst, &nLast);
    for (int c = 0; c < GetColumnCount(); ++c) {
        const int nField = GetColumnFields()[c];
        int w = GetTextWidth(&dc, 0, GetColumnTitle(nField), FALSE);
        for (int i = nFirst; pKey != NULL && i >= 0 && i <= nLast; ++i) {
            int nText = 0;
            int nBack = 0;
            w = std::max(w, GetTextWidth(&dc, 1, GetCellText(pKey, i, nField, &nText, &nBack), TRUE));
        }
        m_anColumnWidth[static_cast<size_t>(c)] = w;
    }
}

CRect CTickTSOddWnd::GetCellRect(int nColumn, int nRow)
{
    const int n = GetColumnCount();
    if (nColumn < 0 || nColumn >= n)
        return CRect();
    const int nGap = CTickTSColumns::GetColumnGap(m_rcList.Width(), m_anColumnWidth.data(), n);
    int nTotal = (n - 1) * nGap;
    for (int c = 0; c < n; ++c)
        nTotal += m_anColumnWidth[static_cast<size_t>(c)];
    int x = m_rcList.left + std::max(0, (m_rcList.Width() - nTotal) / 2);
    for (int c = 0; c < nColumn; ++c)
        x += m_anColumnWidth[static_cast<size_t>(c)] + nGap;
    const CRect& rcBand = nRow < 0 ? m_rcHeader : m_rcList;
    const int nTop = nRow < 0 ? rcBand.top : rcBand.top + nRow * m_nRowHeight;
    const int nHeight = nRow < 0 ? rcBand.Height() : m_nRowHeight;
    return CRect(x, nTop, x + m_anColumnWidth[static_cast<size_t>(nColumn)], nTop + nHeight);
}

BOOL CTickTSOddWnd::DrawMarketNotice(CDC* pDC, CStockKey* pKey, const CRect& rc)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pKey == NULL || pPane == NULL)
        return FALSE;
    if (HasOddTradeTime(pKey))
        return FALSE;
    if (GetColorSet() == NULL || pData == NULL || pData->GetFont(0) == NULL)
        return FALSE;
    ShowButtons(FALSE);
    DrawOddLotNotice(this, pDC, pData);
    return TRUE;
}

void CTickTSOddWnd::DrawTitle(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pData->GetFont(0) == NULL || m_rcTitle.IsRectEmpty())
        return;
    pDC->FillSolidRect(&m_rcTitle, GetSetColor(TS_COLOR_BACK));
    CString strText;
    if (pKey != NULL) {
        CString strID;
        pKey->GetID(strID, 1);
        CString strSuffix;
        strSuffix.LoadString(kTitleSuffix);
        strText.Format("%s(%s) %s", pKey->GetName().GetString(), strID.GetString(), strSuffix.GetString());
    }
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    pDC->SetTextColor(GetSetColor(TS_COLOR_TITLE));
    CRect rc = m_rcTitle;
    CTickTSColumns::FitText(pDC, strText, rc, FALSE);
    pDC->DrawText(strText, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SelectObject(pOld);
}

void CTickTSOddWnd::DrawHeader(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const CRect rc = GetCellRect(c, -1);
        if (rc.Height() < m_nHeaderHeight)
            break;
        CTickTSColumns::DrawCellText(pDC, pData->GetFont(0), rc, m_rcHeader.right, GetColumnTitle(GetColumnFields()[c]),
            GetSetColor(TS_COLOR_TITLE), GetSetColor(TS_COLOR_BACK), FALSE, FALSE);
    }
}

void CTickTSOddWnd::DrawRows(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pDigits = pData != NULL ? pData->GetSmallerFont(1) : NULL;
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(&nFirst, &nLast);
    if (pKey == NULL || pDigits == NULL || nFirst < 0)
        return;
    for (int i = nFirst; i <= nLast; ++i) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            int nText = 0;
            int nBack = 0;
            const CString strText = GetCellText(pKey, i, GetColumnFields()[c], &nText, &nBack);
            CTickTSColumns::DrawCellText(pDC, pDigits, GetCellRect(c, i - nFirst), m_rcList.right, strText,
                GetSetColor(nText), GetSetColor(nBack), nBack != TS_COLOR_BACK, TRUE);
        }
    }
}

void CTickTSOddWnd::Paint(CDC* pDC, const CRect& rc)
{
    if (pDC == NULL)
        return;
    CTickTSColumns::PaintBuffered(this, pDC, rc, [this](CDC* pDraw) {
        if (DrawMarketNotice(pDraw, GetStockKey(), m_rcClient))
            return;
        DrawTitle(pDraw);
        DrawHeader(pDraw);
        DrawRows(pDraw);
    });
}

void CTickTSOddWnd::DrawContent(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    Paint(pDC, rc);
}

void CTickTSOddWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    if (GetColorSet() != NULL)
        pDC->FillSolidRect(&rc, GetSetColor(TS_COLOR_BACK));
    if (DrawMarketNotice(pDC, GetStockKey(), m_rcClient))
        return;
    DrawTitle(pDC);
    DrawHeader(pDC);
    DrawRows(pDC);
}

void CTickTSOddWnd::UpdateTicks(CStockKey* pKey)
{
    if (pKey == NULL)
        return;
    pKey->UpdateTick(MU_TICKLIST_ODDMATCH, 0, 0);
    pKey->UpdateTick(MU_TICKLIST_ODDSIMULATE, 0, 0);
}

void CTickTSOddWnd::OnSymbolChange()
{
    m_nLayout = GetLayout();
    UpdateTicks(GetStockKey());
    OnRefresh();
}

void CTickTSOddWnd::OnWindowStatus(BOOL bShown)
{
    MeasureHeights();
    if (bShown) {
        OnSymbolChange();
        return;
    }
    if (CStockKey* pKey = GetStockKey()) {
        pKey->RemoveTickID(MU_TICKLIST_ODDMATCH);
        pKey->RemoveTickID(MU_TICKLIST_ODDSIMULATE);
    }
}

void CTickTSOddWnd::OnRefresh()
{
    CRect rc;
    GetClientRect(&rc);
    CalcLayout(rc.Width(), rc.Height());
    RecalcColumnWidths();
    CClientDC dc(this);
    LayoutButtons(&dc);
    Invalidate(TRUE);
}

void CTickTSOddWnd::OnChangeFontSize()
{
    MeasureHeights();
    OnRefresh();
}

void CTickTSOddWnd::OnColorSetChange()
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return;
    if (m_brButtonBack.GetSafeHandle() != NULL)
        m_brButtonBack.DeleteObject();
    m_brButtonBack.CreateSolidBrush(pColors->GetColor(TS_COLOR_BACK));
    OnRefresh();
}

void CTickTSOddWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    BOOL bChanged = FALSE;
    if (pKey == NULL) {
        bChanged = TRUE;
    } else if (nKind == 1 || nKind == 2) {
        bChanged = bRedraw;
    } else if (nKind >= 3 && nKind <= 6) {
        const CTickNotifyRecord record(nKind, pData);
        bChanged = record.IsValid() && record.IsForKey(pKey)
            && (nKind == 3 || nKind == 6 || bRedraw || record.NamesList(GetTickSeries()));
        if (bChanged && nKind == 6)
            UpdateTicks(pKey);
    }
    if (!bChanged)
        return;
    RecalcColumnWidths();
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        InvalidateOrDefer(NULL);
}
