#include "charts/StrategyKChart.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "app/util/FontRef.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr UINT kNotifyMessage = 0x464;
constexpr UINT kFreqMenu = 8600;
constexpr UINT kFirstFreqCommand = 8602;
constexpr UINT kLastFreqCommand = 8615;
constexpr UINT kAdjustedCommands[] = {8613, 8614, 8615};
constexpr UINT kIconNormal = 9564;
constexpr UINT kIconActive = 9565;
constexpr int kIconSize = 16;
constexpr int kSubChartIndicator = 2001;

int MinuteOrTickList(int nFreq)
{
    return CFrequencyUtility::IsMin(nFreq) ? 51 : 1;
}

CString RecordSymbol(const void* pRecord)
{
    const char* psz = static_cast<const char*>(pRecord);
    return CString(psz, static_cast<int>(strnlen(psz, 20)));
}

short RecordShort(const void* pRecord, size_t nOffset)
{
    short n = 0;
    std::memcpy(&n, static_cast<const BYTE*>(pRecord) + nOffset, sizeof(n));
    return n;
}

int RecordInt(const void* pRecord, size_t nOffset)
{
    int n = 0;
    std::memcpy(&n, static_cast<const BYTE*>(pRecord) + nOffset, sizeof(n));
    return n;
}

} // namespace

IMPLEMENT_DYNCREATE(CStrategyKChart, CToolPaneBase)

BEGIN_MESSAGE_MAP(CStrategyKChart, CToolPaneBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_DESTROY()
    ON_COMMAND(CStrategyKChart::FREQ_BUTTON_ID, OnFreqMenu)
    ON_COMMAND_RANGE(kFirstFreqCommand, kLastFreqCommand, OnFreqCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstFreqCommand, kLastFreqCommand, OnUpdateFreqCommand)
    ON_MESSAGE(kNotifyMessage, OnStockNotify)
END_MESSAGE_MAP()

CStrategyKChart::CStrategyKChart() : m_strSymbol("TSE.TW")
{
    m_cursor.nSubChart = 0;
}

int CStrategyKChart::SlotsFor(int nWidth)
{
    return std::max(1, (nWidth + SLOT_WIDTH / 2) / SLOT_WIDTH);
}

CStockKey* CStrategyKChart::GetStockKey() const
{
    return StockMgr()->GetPoolStockKey(m_strSymbol);
}

int CStrategyKChart::GetCurrentFreq() const
{
    const int nFreq = const_cast<CStrategyKChartModeData&>(m_modeData).GetFreq();
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL && !pKey->IsAdjustDataAvailable() && CFrequencyUtility::IsAdjustDWM(nFreq))
        return nFreq - 3;
    return nFreq;
}

BOOL CStrategyKChart::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CToolPaneBase::PreCreateWindow(cs);
}

int CStrategyKChart::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolPaneBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndValue.Create(this, LABEL_ID) || !m_wndTime.Create(this, LABEL_ID)
        || !m_btnFreq.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), this, FREQ_BUTTON_ID))
        return -1;
    m_chart.SetModeData(&m_modeData);
    const UINT nBitmaps[] = {kIconNormal, kIconActive};
    for (size_t i = 0; i < m_images.size(); ++i) {
        if (!m_images[i].Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 1, 1))
            return -1;
        CBitmap bitmap;
        if (bitmap.LoadBitmap(nBitmaps[i]))
            m_images[i].Add(&bitmap, RGB(127, 127, 127));
    }
    const CSize size(kIconSize, kIconSize);
    m_btnFreq.SetActiveIcon(size, m_images[1].ExtractIcon(0), size, m_images[0].ExtractIcon(0));
    m_btnFreq.SetBitmap(kIconNormal, kIconSize, kIconSize, 0, RGB(127, 127, 127));
    m_btnFreq.SetStyle(2, FALSE);
    m_btnFreq.SetUseActiveIcon(TRUE);
    StockMgr()->AddNotifyWnd(GetSafeHwnd());
    StockMgr()->AddPoolStockKey(m_strSymbol, 0);
    if (CStockKey* pKey = GetStockKey())
        RequestTicks(pKey, GetCurrentFreq());
    return 0;
}

void CStrategyKChart::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
    // The index's hold goes with the window that took it, so that no key
    // outlives the trade side's pool.
    StockMgr()->DelPoolStockKey(m_strSymbol);
    CToolPaneBase::OnDestroy();
}

void CStrategyKChart::RequestTicks(CStockKey* pKey, int nFreq) const
{
    MUMinTick* pTicks = NULL;
    pKey->GetNewMinTickData(MinuteOrTickList(nFreq), nFreq, pTicks, TRUE);
    ::operator delete(pTicks);
}

CFontRef* CStrategyKChart::DigitFontRef() const
{
    return m_modeData.GetFontSetting().GetSmallerFont(1, 1, FALSE);
}

void CStrategyKChart::Layout(const CRect& rcClient)
{
    if (rcClient.IsRectEmpty())
        return;
    CSize text(48, 12);
    if (CFontRef* pFont = DigitFontRef(); pFont != NULL && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        text = pFont->DoCalcTextSize(&dc, "999999.");
    }
    const int w = text.cx;
    const int h = text.cy;
    CRect r = rcClient;
    r.DeflateRect(2, 2);
    m_rcValueAxis.SetRect(r.right - w, r.top, r.right, r.bottom);
    m_rcTimeAxis.SetRect(r.left, r.bottom - h - h / 2 - 2, r.right, r.bottom);
    m_rcChart.SetRect(r.left, r.top + h / 2, r.right - w - 2, r.bottom - h - h / 2 - 2);
    if (m_rcChart.Width() > kIconSize)
        m_rcButton.SetRect(m_rcChart.left + 2, m_rcChart.top + 2, m_rcChart.left + 2 + kIconSize,
            m_rcChart.top + 2 + kIconSize);
    else
        m_rcButton.SetRectEmpty();
    if (m_rcChart.IsRectEmpty()) {
        m_rcSub[0].SetRectEmpty();
        m_rcSub[1].SetRectEmpty();
        return;
    }
    const int nHeight = m_rcChart.Height();
    m_rcSub[0].SetRect(m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.top + nHeight - nHeight / 4);
    m_rcSub[1].SetRect(m_rcChart.left, m_rcSub[0].bottom, m_rcChart.right, m_rcChart.bottom);
}

void CStrategyKChart::CalcBarOffset()
{
    if (m_chart.GetBarCount() < m_nVisible)
        m_nBarOffset = SLOT_WIDTH;
    else
        m_nBarOffset = std::max(0, m_rcChart.Width() - (m_nLast - m_nFirst + 1) * SLOT_WIDTH - 2);
}

int CStrategyKChart::BarsShown(int nBars) const
{
    return m_nLast >= nBars ? m_nVisible - (m_nLast - nBars + 1) : m_nVisible;
}

int CStrategyKChart::LookBack() const
{
    return std::max(std::min(m_nFirst, 1), std::min(m_nFirst, m_chart.GetMaxIndicatorParam() - 1));
}

BOOL CStrategyKChart::RecalcChart(int nFreq)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    // A key just pooled has no quote until the hub's next round, and the
    // price range is taken from it.
    if (!pKey->IsQuoteValid())
        pKey->LoadSnapshot();
    CRect rcClient;
    if (GetSafeHwnd() != NULL)
        GetClientRect(&rcClient);
    Layout(rcClient);
    m_nRightMargin = 2;
    m_nVisible = rcClient.Width() > 0 && rcClient.Height() > 0 ? SlotsFor(m_rcChart.Width()) : 200;
    if (m_nVisible <= 2)
        m_nRightMargin = std::max(0, m_nVisible - 1);
    else if (CFrequencyUtility::IsTick(nFreq))
        m_nRightMargin = m_nVisible / 5;
    if (!m_chart.InitBarData(GetColorSetOf(this), pKey, m_nVisible, FALSE, FALSE) || !m_chart.BuildIndicators(pKey))
        return FALSE;
    const int n = m_chart.GetBarCount();
    const int nLast = m_nVisible > n ? m_nVisible - 1 : n + m_nRightMargin - 1;
    const int nFirst = m_nVisible == 0 ? nLast : std::max(0, nLast - m_nVisible + 1);
    const int nSavedFirst = m_nFirst;
    const int nSavedLast = m_nLast;
    m_nFirst = nFirst;
    m_nLast = nLast;
    if (!m_chart.LoadBarData(pKey, m_nVisible, BarsShown(n), LookBack(), 0, nLast >= n)) {
        m_nFirst = nSavedFirst;
        m_nLast = nSavedLast;
        return FALSE;
    }
    BOOL bChanged = FALSE;
    if (CalcScales(&bChanged) && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        m_chart.CalcTimeLabels(&dc, pKey, &m_modeData, m_rcChart, m_rcTimeAxis.right, m_nBarOffset, TRUE);
    }
    return TRUE;
}

BOOL CStrategyKChart::CalcScales(BOOL* pChanged)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_nFirst > m_nLast)
        return FALSE;
    m_chart.ResetIndicatorValues();
    if (!m_chart.CalcMainChartTA(pKey, m_nFirst, m_nLast) || !m_chart.CalcSubChartTA(pKey, m_nFirst, m_nLast))
        return FALSE;
    CalcBarOffset();
    const CRect& rcMain = m_rcSub[0];
    m_chart.CalcMABackInfo(rcMain.left, rcMain.top, rcMain.right, rcMain.bottom, m_nBarOffset);
    // The index's integer prices pass 100000000 (four decimals), so the
    // lowest starts above any price the market can give.
    double dHigh = -100000000.0;
    double dLow = std::numeric_limits<double>::max();
    m_chart.CalcMainChartHighLow(pKey, &m_modeData, rcMain, &dHigh, &dLow, TRUE, FALSE, FALSE);
    BOOL bChanged = dHigh > m_dHigh[0] || dLow < m_dLow[0];
    m_dHigh[0] = dHigh;
    m_dLow[0] = dLow;
    if (GetSafeHwnd() == NULL) {
        *pChanged = bChanged;
        return TRUE;
    }
    CClientDC dc(this);
    double dSubHigh = -1000000000.0;
    double dSubLow = 1000000000.0;
    int nExtra = 0;
    m_chart.CalcSubChartHighLow(&dc, pKey, &m_modeData, 1, m_rcSub[1], pKey->GetDecimalPt(), &dSubHigh, &dSubLow,
        &nExtra);
    bChanged |= dSubHigh > m_dHigh[1] || dSubLow < m_dLow[1] || nExtra != m_nRangeExtra[1];
    m_dHigh[1] = dSubHigh;
    m_dLow[1] = dSubLow;
    m_nRangeExtra[1] = nExtra;
    CRect rcTitle = rcMain;
    rcTitle.left += m_rcButton.Width() + 2;
    m_chart.CalcMainChartTATitle(&dc, pKey, &m_modeData, &rcTitle, pKey->GetDecimalPt(), pKey->GetSymbolType(),
        &m_rcTitle[0]);
    m_chart.CalcSubChartTATitleRect(&dc, pKey, &m_modeData, m_rcSub[1], 1, pKey->GetDecimalPt(),
        pKey->GetSymbolType(), &m_rcTitle[1]);
    *pChanged = bChanged;
    return TRUE;
}

void CStrategyKChart::Refresh(BOOL bRecalc)
{
    if (bRecalc && RecalcChart(GetCurrentFreq()) && GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CStrategyKChart::RefreshTools()
{
    if (CToolMgr* pMgr = GetToolMgr()) {
        if (pMgr->IsToolWnd(this)) {
            ReleaseTool();
            AttachTool();
            SetToolAnchor(TRUE);
        }
        int nClose = 0;
        int nDate = 0;
        int nTimeKey = 0;
        if (RecalcChart(GetCurrentFreq()) && pMgr->IsToolWnd(this)
            && m_chart.GetInstantBarInfo(GetStockKey(), &nClose, &nDate, &nTimeKey, TRUE)) {
            RepositionTool(TRUE, FALSE, nClose, nDate, nTimeKey);
            FinishToolOperation(TRUE, FALSE);
        }
    }
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CStrategyKChart::Relayout()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    Layout(rcClient);
    m_btnFreq.MoveWindow(&m_rcButton);
    RecalcChart(GetCurrentFreq());
    Invalidate(FALSE);
}

void CStrategyKChart::OnSize(UINT nType, int cx, int cy)
{
    CToolPaneBase::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    Layout(CRect(0, 0, cx, cy));
    if (cx != m_lastSize.cx) {
        RecalcChart(GetCurrentFreq());
    } else {
        BOOL bChanged = FALSE;
        if (!CalcScales(&bChanged))
            return;
    }
    m_btnFreq.MoveWindow(&m_rcButton);
    m_lastSize = CSize(cx, cy);
    Invalidate(FALSE);
}

void CStrategyKChart::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CToolPaneBase::OnShowWindow(bShow, nStatus);
}

BOOL CStrategyKChart::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == &m_btnFreq) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CStrategyKChart::OnLButtonDown(UINT nFlags, CPoint point) { CWnd::OnLButtonDown(nFlags, point); }
void CStrategyKChart::OnLButtonUp(UINT nFlags, CPoint point) { CWnd::OnLButtonUp(nFlags, point); }
void CStrategyKChart::OnLButtonDblClk(UINT nFlags, CPoint point) { CWnd::OnLButtonDblClk(nFlags, point); }
void CStrategyKChart::OnRButtonDown(UINT nFlags, CPoint point) { CWnd::OnRButtonDown(nFlags, point); }
void CStrategyKChart::OnRButtonUp(UINT nFlags, CPoint point) { CWnd::OnRButtonUp(nFlags, point); }
void CStrategyKChart::OnMouseMove(UINT nFlags, CPoint point) { CWnd::OnMouseMove(nFlags, point); }
void CStrategyKChart::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CWnd::OnKeyDown(nChar, nRepCnt, nFlags); }
void CStrategyKChart::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { CWnd::OnKeyUp(nChar, nRepCnt, nFlags); }
void CStrategyKChart::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { CWnd::OnChar(nChar, nRepCnt, nFlags); }

void CStrategyKChart::OnPaint()
{
    CPaintDC dc(this);
    DrawChart(&dc);
}

void CStrategyKChart::DrawChart(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pMem = m_memDC.GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pMem != NULL ? pMem : pDC;
    CFont* pDigit = m_modeData.GetSmallerFont(1);
    int nDigit = 12;
    if (CFontRef* pRef = DigitFontRef())
        nDigit = pRef->DoCalcTextSize(pDraw, "9").cy;
    const BOOL bDrawable = m_rcSub[0].Height() >= nDigit && m_rcChart.Width() >= kIconSize;
    m_btnFreq.ShowWindow(bDrawable ? SW_SHOWNA : SW_HIDE);
    CColorSet* pColors = GetColorSetOf(this);
    const COLORREF crFrame = pColors != NULL ? pColors->GetColor(70) : RGB(128, 128, 128);
    pDraw->FillSolidRect(&rcClient, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
    pDraw->FillSolidRect(&m_rcChart, pColors != NULL ? pColors->GetColor(41) : RGB(0, 0, 0));
    CalcBarOffset();
    CStockKey* pKey = GetStockKey();
    int nHalf = nDigit / 2;
    if (CFontRef* pText = m_modeData.GetFontSetting().GetSmallerFont(1, 0, FALSE))
        nHalf = pText->DoCalcTextSize(pDraw, "9").cy / 2;
    if (bDrawable && pKey != NULL) {
        const CRect rcStrip(m_rcValueAxis.left, m_rcSub[0].top - nHalf, m_rcValueAxis.right, m_rcSub[0].bottom - nHalf);
        m_chart.DrawMainChart(pDraw, pKey, &m_modeData, m_rcSub[0], rcStrip, rcClient, FALSE, TRUE, 2, m_nBarOffset,
            m_nFirst, m_nLast, crFrame, pDigit, m_modeData.GetLineWidth(), FALSE, FALSE, FALSE, FALSE);
        const CRect rcSubStrip(m_rcValueAxis.left, m_rcSub[1].top - nHalf, m_rcValueAxis.right,
            m_rcSub[1].bottom - nHalf);
        m_chart.DrawSubChart(pDraw, pKey, &m_modeData, m_rcSub[1], rcSubStrip, rcClient, FALSE, TRUE, m_nBarOffset,
            kSubChartIndicator, 0, m_nFirst, m_nLast, crFrame, m_modeData.GetLineWidth(), FALSE);
        m_chart.DrawTimeAxis(pDraw, m_rcTimeAxis.left, m_rcTimeAxis.top, m_rcTimeAxis.right, m_rcTimeAxis.bottom,
            m_nBarOffset, m_nFirst, m_nLast, pColors != NULL ? pColors->GetColor(74) : RGB(192, 192, 192), pDigit);
    } else {
        for (const CRect& rc : m_rcSub)
            if (!rc.IsRectEmpty())
                pDraw->Draw3dRect(&rc, crFrame, crFrame);
    }
    if (pMem != NULL)
        pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pMem, 0, 0, SRCCOPY);
}

LRESULT CStrategyKChart::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    return OnQuoteNotify(static_cast<UINT>(wParam), reinterpret_cast<const void*>(lParam), m_strSymbol);
}

LRESULT CStrategyKChart::OnQuoteNotify(UINT nKind, const void* pRecord, LPCTSTR lpszSymbol)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || lpszSymbol == NULL)
        return 0;
    CString strID;
    pKey->GetID(strID, 0);
    if (strID != lpszSymbol)
        return 0;
    const int nFreq = GetCurrentFreq();
    const int nList = MinuteOrTickList(nFreq);
    const BOOL bOwnRecord = nKind >= 3 && nKind <= 6 && pRecord != NULL
        && RecordSymbol(pRecord).CompareNoCase(strID) == 0;
    BOOL bRecalc = FALSE;
    BOOL bUpdateNow = FALSE;
    switch (nKind) {
    case 1:
    case 2:
        RequestTicks(pKey, nFreq);
        bRecalc = TRUE;
        break;
    case 3:
        bRecalc = bOwnRecord;
        break;
    case 4:
    case 5:
        if (bOwnRecord) {
            const int nCount = std::clamp(RecordInt(pRecord, 20), 0, 25);
            BOOL bListed = nCount == 0;
            for (int i = 0; !bListed && i < nCount; ++i)
                bListed = RecordShort(pRecord, 24 + 2 * static_cast<size_t>(i)) == nList;
            if (bListed)
                UpdateWithNewTicks(pKey, nFreq);
        }
        break;
    case 6:
        bRecalc = bOwnRecord && RecordShort(pRecord, 20) == nList;
        break;
    case 8:
        bRecalc = TRUE;
        break;
    case 9:
        bRecalc = pRecord != NULL && RecordShort(pRecord, 22) == CTAStockKey::beta_From(nFreq);
        break;
    case 10:
        bRecalc = pRecord != NULL && RecordShort(pRecord, 20) == CTAStockKey::beta_From(nFreq);
        bUpdateNow = bRecalc;
        break;
    default:
        break;
    }
    if (bRecalc) {
        RecalcChart(nFreq);
        Invalidate(FALSE);
        if (bUpdateNow)
            UpdateWindow();
    }
    return 0;
}

void CStrategyKChart::UpdateWithNewTicks(CStockKey* pKey, int nFreq)
{
    const int nAdded = m_chart.InstantDataUpdate(pKey, FALSE);
    const int n = m_chart.GetBarCount();
    if (m_nVisible < n) {
        if ((CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq)) && nAdded > 0) {
            m_nRightMargin -= nAdded;
            if (m_nRightMargin < 0) {
                if (m_nVisible <= 2)
                    m_nRightMargin = std::max(0, m_nVisible - 1);
                else
                    m_nRightMargin = CFrequencyUtility::IsTick(nFreq) ? m_nVisible / 5 : 2;
                if (m_nLast <= n) {
                    m_nLast = n + m_nRightMargin - 1;
                    m_nFirst = std::max(0, m_nLast - m_nVisible + 1);
                }
            }
        } else {
            m_nFirst += nAdded;
            m_nLast += nAdded;
        }
    }
    BOOL bChanged = FALSE;
    if (!m_chart.UpdateWindowByInstant(pKey, nAdded, m_nVisible, BarsShown(n), LookBack()) || !CalcScales(&bChanged))
        return;
    CClientDC dc(this);
    m_chart.CalcTimeLabels(&dc, pKey, &m_modeData, m_rcChart, m_rcTimeAxis.right, m_nBarOffset, FALSE);
    if (bChanged || nAdded > 0) {
        Invalidate(FALSE);
        return;
    }
    CRect rcBar;
    m_chart.GetLastBarRect(&rcBar);
    InvalidateRect(CRect(rcBar.left, m_rcChart.top, rcBar.right, m_rcChart.bottom), FALSE);
    for (size_t i = 0; i < m_rcValueLabel.size(); ++i) {
        CRect rcNew(m_rcValueAxis.left, m_rcSub[i].top, m_rcValueAxis.right, m_rcSub[i].bottom);
        CRect rcUnion;
        rcUnion.UnionRect(&m_rcValueLabel[i], &rcNew);
        m_rcValueLabel[i] = rcNew;
        InvalidateRect(&rcUnion, FALSE);
    }
    UpdateWindow();
}

void CStrategyKChart::OnFreqMenu()
{
    CStockKey* pKey = GetStockKey();
    CMenu menu;
    if (pKey == NULL || !menu.LoadMenu(kFreqMenu))
        return;
    CMenu* pTop = menu.GetSubMenu(0);
    CMenu* pFreq = pTop != NULL ? pTop->GetSubMenu(0) : NULL;
    if (pFreq == NULL)
        return;
    if (!pKey->IsAdjustDataAvailable())
        for (const UINT nID : kAdjustedCommands)
            pFreq->DeleteMenu(nID, MF_BYCOMMAND);
    pFreq->CheckMenuItem(CFrequencyUtility::SwitchKChartPopupID(GetCurrentFreq()), MF_BYCOMMAND | MF_CHECKED);
    CRect rc;
    m_btnFreq.GetWindowRect(&rc);
    CXTPCommandBars::TrackPopupMenu(pFreq, 2, rc.left, rc.top, this);
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}

void CStrategyKChart::OnFreqCommand(UINT nID)
{
    CStockKey* pKey = GetStockKey();
    const int nFreq = CFrequencyUtility::SwitchFrequencyType(nID);
    if (pKey == NULL || nFreq == m_modeData.GetFreq())
        return;
    m_modeData.SetFreq(nFreq);
    RequestTicks(pKey, GetCurrentFreq());
    RecalcChart(GetCurrentFreq());
    Invalidate(FALSE);
}

void CStrategyKChart::OnUpdateFreqCommand(CCmdUI* pCmdUI)
{
    CStockKey* pKey = GetStockKey();
    const int nFreq = CFrequencyUtility::SwitchFrequencyType(pCmdUI->m_nID);
    const BOOL bAdjusted = pKey != NULL && pKey->IsAdjustDataAvailable();
    pCmdUI->Enable(bAdjusted || (!CFrequencyUtility::IsAdjustDWM(nFreq) && !CFrequencyUtility::IsQHY(nFreq)));
    pCmdUI->SetCheck(nFreq == m_modeData.GetFreq() ? 1 : 0);
}

BOOL CStrategyKChart::GetChartRect(CRect* pRect, int)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    Layout(rcClient);
    if (pRect != NULL)
        *pRect = m_rcChart;
    return TRUE;
}

BOOL CStrategyKChart::GetSubChartName(int nSubChart, CString* pName)
{
    if (pName == NULL)
        return FALSE;
    if (nSubChart == 0)
        *pName = "2";
    else
        pName->Format("%d,%d,%d,%d,%d", kSubChartIndicator, 5, 10, 2, nSubChart);
    return TRUE;
}

int CStrategyKChart::FindSubChart(LPCSTR pszName, BOOL)
{
    if (pszName == NULL)
        return 0;
    const CString strName(pszName);
    if (strName.CompareNoCase("2") == 0)
        return 0;
    const int nLength = strName.GetLength();
    if (std::count(pszName, pszName + nLength, ',') == 4 && nLength > 0) {
        const char c = strName[nLength - 1];
        return c >= '0' && c <= '9' ? c - '0' : 0;
    }
    return 0;
}

void CStrategyKChart::NormalizeSubChartName(CString* pName)
{
    if (pName != NULL && pName->CompareNoCase("2") != 0)
        *pName = pName->Left(std::max(0, pName->GetLength() - 2));
}

int CStrategyKChart::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    if (pPt == NULL)
        return -1;
    int nHit = -1;
    for (int i = 0; i < 2 && nHit < 0; ++i) {
        CRect rc = m_rcSub[static_cast<size_t>(i)];
        rc.right += 1;
        rc.bottom += 1;
        if (!m_rcSub[static_cast<size_t>(i)].IsRectEmpty() && rc.PtInRect(*pPt))
            nHit = i;
    }
    if (nHit > 0 && m_rcSub[0].IsRectEmpty())
        --nHit;
    if (nHit >= 0 && pArea != NULL && !GetSubChartScale(nHit, pArea))
        return -1;
    return nHit;
}

BOOL CStrategyKChart::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    if (nSubChart < 0 || nSubChart > 1 || m_rcSub[static_cast<size_t>(nSubChart)].IsRectEmpty() || pArea == NULL)
        return FALSE;
    pArea->m_rcArea = m_rcSub[static_cast<size_t>(nSubChart)];
    pArea->m_rcData = CTAObj::CalcPlotRect(pArea->m_rcArea, static_cast<UINT>(m_nBarOffset));
    pArea->m_nFrequency = GetCurrentFreq();
    pArea->m_bValid = TRUE;
    return TRUE;
}

BOOL CStrategyKChart::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    if (nSubChart < 0 || nSubChart > 1 || pPoint == NULL || pTool == NULL)
        return FALSE;
    return m_chart.PointToAnchor(GetStockKey(), nSubChart, m_rcSub[static_cast<size_t>(nSubChart)],
        static_cast<UINT>(m_nBarOffset), *pPoint, pTool, FALSE);
}

BOOL CStrategyKChart::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    if (nSubChart < 0 || nSubChart > 1 || pPoint == NULL || pTool == NULL)
        return FALSE;
    return m_chart.AnchorToPoint(nSubChart, m_rcSub[static_cast<size_t>(nSubChart)], static_cast<UINT>(m_nBarOffset),
        pPoint, pTool, FALSE);
}

BOOL CStrategyKChart::FormatValue(int nSubChart, double dValue, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pText == NULL)
        return FALSE;
    m_chart.FormatChartValue(pKey, nSubChart, dValue, *pText);
    return TRUE;
}

void CStrategyKChart::FormatTimeLabel(int, CToolPoint* pPt, CString* pText)
{
    if (pPt == NULL || pText == NULL)
        return;
    MUHistData bar{};
    bar.lDate = pPt->nDate;
    bar.lTime = pPt->nTime;
    *pText = CTAObj::BarDateText(&bar, GetCurrentFreq());
}

void CStrategyKChart::ShowCursorInfo(double dValue, int nSubChart, const CToolPoint& pt, BOOL bShow)
{
    m_cursor.dValue = dValue;
    m_cursor.nSubChart = nSubChart;
    m_cursor.tool = pt;
    m_cursor.bShow = bShow;
    PlaceCursorLabels();
}

void CStrategyKChart::PlaceCursorLabels()
{
    if (!m_cursor.bShow) {
        if (m_wndValue.GetSafeHwnd() != NULL && m_wndValue.IsWindowVisible())
            m_wndValue.Hide(NULL);
        if (m_wndTime.GetSafeHwnd() != NULL && m_wndTime.IsWindowVisible())
            m_wndTime.Hide(NULL);
        return;
    }
    CStockKey* pKey = GetStockKey();
    if (m_cursor.nSubChart < 0 || m_cursor.nSubChart > 1 || pKey == NULL || m_wndValue.GetSafeHwnd() == NULL)
        return;
    CString strValue;
    CString strTime;
    CPoint at;
    if (!m_chart.CalcToolLabels(pKey, m_cursor.nSubChart, m_rcSub[static_cast<size_t>(m_cursor.nSubChart)],
            static_cast<UINT>(m_nBarOffset), m_cursor.tool, FALSE, &strValue, &strTime, &at))
        return;
    m_cursor.pt = at;
    CFont* pFont = m_modeData.GetSmallerFont(1);
    CColorSet* pColors = GetColorSetOf(this);
    const COLORREF crText = pColors != NULL ? pColors->GetColor(74) : RGB(255, 255, 255);
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(41) : RGB(0, 0, 0);
    CClientDC dc(this);
    const BOOL bValueChanged = m_wndValue.UpdateLayout(strValue, pFont, crText, crBack);
    const CSize szValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    const CRect rcValue(m_rcValueAxis.left, at.y - szValue.cy / 2, m_rcValueAxis.left + szValue.cx,
        at.y - szValue.cy / 2 + szValue.cy);
    m_wndValue.ShowAt(rcValue, bValueChanged, NULL);
    const BOOL bTimeChanged = m_wndTime.UpdateLayout(strTime, pFont, crText, crBack);
    const CSize szTime = CToolYValueWnd::CalcWindowSize(&dc, pFont, strTime);
    CRect rcTime(at.x, at.y + szValue.cy / 2, at.x + szTime.cx, at.y + szValue.cy / 2 + szTime.cy);
    if (rcTime.right > m_rcValueAxis.right)
        rcTime.OffsetRect(m_rcValueAxis.right - rcTime.right, 0);
    m_wndTime.ShowAt(rcTime, bTimeChanged, NULL);
}
