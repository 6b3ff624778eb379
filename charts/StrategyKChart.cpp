/*
 * Shows a stock key's K-line chart in a tool pane, laid out and drawn by m_mini over the bars in
 * m_chart. Quote notifications, size changes and the frequency menu either reload the bars or
 * merge new ones in, then invalidate what changed; painting loads nothing itself. The drawing
 * tools reach the chart through the sub-chart and coordinate methods, which rely on the areas and
 * bar offset of the last layout and scaling. The key is held in the pool from creation to
 * destruction and looked up by symbol at each use.
 */
#include "charts/StrategyKChart.h"

#include "base/AppContext.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kNotifyMessage = 0x464;
constexpr UINT kFirstFreqCommand = 8602;
constexpr UINT kLastFreqCommand = 8615;

// The symbol takes at most the record's first 20 bytes and may fill them without a terminator, so
// the length is bounded by strnlen.
CString RecordSymbol(const void* pRecord)
{
    const char* psz = static_cast<const char*>(pRecord);
    return CString(psz, static_cast<int>(strnlen(psz, 20)));
}

// Copied byte by byte, as a record offset need not be aligned for the type; RecordInt does the
// same.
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

CStrategyKChart::CStrategyKChart() : m_mini(&m_chart), m_strSymbol("TSE.TW") {}

CStockKey* CStrategyKChart::GetStockKey() const
{
    return StockMgr()->GetPoolStockKey(m_strSymbol);
}

// The frequency to load and draw with, which can differ from the chosen one in m_modeData. While
// the key has no adjusted data, an adjusted kind is replaced by the one 3 below it; the choice
// itself stays, so it takes effect once adjusted data is available.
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
    // Keeps the pane's painting from drawing over its child windows, such as the frequency button.
    cs.style |= WS_CLIPCHILDREN;
    return CToolPaneBase::PreCreateWindow(cs);
}

int CStrategyKChart::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolPaneBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_mini.CreateControls(this))
        return -1;
    m_chart.SetModeData(&m_modeData);
    StockMgr()->AddNotifyWnd(GetSafeHwnd());
    // The hold comes before the lookup below, which finds the key by the same symbol. OnDestroy
    // undoes both this and the notification entry.
    StockMgr()->AddPoolStockKey(m_strSymbol, 0);
    if (CStockKey* pKey = GetStockKey())
        CMiniKChart::RequestTicks(pKey, GetCurrentFreq());
    return 0;
}

void CStrategyKChart::OnDestroy()
{
    // Done before the base class handler, while the window handle is still valid for the removal.
    StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
    // The index's hold goes with the window that took it, so that no key
    // outlives the trade side's pool.
    StockMgr()->DelPoolStockKey(m_strSymbol);
    CToolPaneBase::OnDestroy();
}

// Loads the newest bars and scales them, without invalidating, which is left to the caller. FALSE
// without a key or when the load failed.
BOOL CStrategyKChart::RecalcChart(int nFreq)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    // A key just pooled has no quote until the hub's next round, and the
    // price range is taken from it.
    if (!pKey->IsQuoteValid())
        pKey->LoadSnapshot();
    return m_mini.Reload(this, pKey, &m_modeData, GetColorSetOf(this), nFreq);
}

void CStrategyKChart::Refresh(BOOL bRecalc)
{
    if (bRecalc && RecalcChart(GetCurrentFreq()) && GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CStrategyKChart::RefreshTools()
{
    if (CToolMgr* pMgr = GetToolMgr()) {
        // A tool on this window is released and attached again before the reload, then moved to
        // the newest bar's close, date and time key. Ownership is asked for again below, since the
        // steps between may have changed it.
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

// Unlike OnSize, this reloads the bars even at an unchanged width, for changes that alter the
// layout without altering the window size.
void CStrategyKChart::Relayout()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    m_mini.Layout(this, &m_modeData, rcClient);
    m_mini.GetButton().MoveWindow(&m_mini.GetButtonRect());
    RecalcChart(GetCurrentFreq());
    Invalidate(FALSE);
}

void CStrategyKChart::OnSize(UINT nType, int cx, int cy)
{
    CToolPaneBase::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout and m_lastSize, so restoring it to the
    // same width doesn't reload the bars.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    m_mini.Layout(this, &m_modeData, CRect(0, 0, cx, cy));
    // The width decides how many bars fit, at 8 pixels a slot: 400 pixels of chart hold 50. A new
    // width therefore needs a reload, while a new height only needs the indicators and scales
    // worked out again for the bars already shown.
    if (cx != m_lastSize.cx) {
        RecalcChart(GetCurrentFreq());
    } else {
        BOOL bChanged = FALSE;
        if (!m_mini.CalcIndicators(GetStockKey(), m_mini.GetFirst(), m_mini.GetLast())
            || !m_mini.RecalcScales(this, GetStockKey(), &m_modeData, &bChanged))
            return;
    }
    m_mini.GetButton().MoveWindow(&m_mini.GetButtonRect());
    m_lastSize = CSize(cx, cy);
    Invalidate(FALSE);
}

void CStrategyKChart::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CToolPaneBase::OnShowWindow(bShow, nStatus);
}

BOOL CStrategyKChart::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Over the button the arrow is set and the message ends here, so no other cursor replaces it.
    if (pWnd == &m_mini.GetButton()) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// These input handlers call CWnd directly, so any handling in CToolPaneBase is passed over for
// this window.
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
    // Drawing goes to a memory bitmap and is copied over in one step to avoid flicker. Without
    // one, the same calls draw straight to the window.
    CDC* pMem = m_memDC.GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pMem != NULL ? pMem : pDC;
    // Each paint decides the button's visibility anew, by the same test that decides whether more
    // than frames is drawn. SW_SHOWNA shows it without activating it.
    m_mini.GetButton().ShowWindow(m_mini.IsDrawable(pDraw, &m_modeData) ? SW_SHOWNA : SW_HIDE);
    m_mini.Draw(pDraw, GetStockKey(), &m_modeData, GetColorSetOf(this), rcClient, {FALSE, 2, FALSE},
        m_modeData.GetLineWidth());
    if (pMem != NULL)
        pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pMem, 0, 0, SRCCOPY);
}

LRESULT CStrategyKChart::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    return OnQuoteNotify(static_cast<UINT>(wParam), reinterpret_cast<const void*>(lParam), m_strSymbol);
}

// Sorts a notification by kind into a full reload, a merge of new ticks or nothing. The symbol
// passed in must equal the key's own ID exactly, or the message is ignored.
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
    const int nList = CMiniKChart::ListOf(nFreq);
    // Kinds 3 to 6 are handled only when their record starts with this key's symbol, compared
    // without regard to case. For other kinds the record isn't read as a symbol.
    const BOOL bOwnRecord = nKind >= 3 && nKind <= 6 && pRecord != NULL
        && RecordSymbol(pRecord).CompareNoCase(strID) == 0;
    BOOL bRecalc = FALSE;
    BOOL bUpdateNow = FALSE;
    switch (nKind) {
    case 1:
    case 2:
        CMiniKChart::RequestTicks(pKey, nFreq);
        bRecalc = TRUE;
        break;
    case 3:
        bRecalc = bOwnRecord;
        break;
    case 4:
    case 5:
        if (bOwnRecord) {
            // The count at offset 20 is held to 0 to 25, which bounds the reads below: the last
            // possible entry, i = 24, lies at 24 + 48 = 72.
            const int nCount = std::clamp(RecordInt(pRecord, 20), 0, 25);
            // A count of 0 names no list and is taken to concern this chart too. Otherwise one of
            // the entries must be the list that the current bars follow.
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
        // Kinds 9 and 10 are matched by frequency alone, at offset 22 for one and 20 for the
        // other. Only kind 10 also repaints at once instead of waiting for the next paint message.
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

// The cheap path for a tick. A widened range or an added bar repaints everything, since the scale
// or the bar positions may have moved; otherwise the newest column and the price labels are
// enough.
void CStrategyKChart::UpdateWithNewTicks(CStockKey* pKey, int nFreq)
{
    BOOL bChanged = FALSE;
    const int nAdded = m_mini.MergeNewBars(this, pKey, &m_modeData, nFreq, &bChanged);
    if (nAdded < 0)
        return;
    if (bChanged || nAdded > 0) {
        Invalidate(FALSE);
        return;
    }
    const CRect rcColumn = m_mini.GetNewestColumn();
    InvalidateRect(&rcColumn, FALSE);
    const CRect& rcAxis = m_mini.GetValueAxis();
    for (size_t i = 0; i < m_rcValueLabel.size(); ++i) {
        const CRect& rcSub = m_mini.GetSubRect(static_cast<int>(i));
        CRect rcNew(rcAxis.left, rcSub.top, rcAxis.right, rcSub.bottom);
        CRect rcUnion;
        // The strip repainted last time is included, so that labels drawn there are erased when
        // the areas have moved since. The new strip is then kept for the next tick.
        rcUnion.UnionRect(&m_rcValueLabel[i], &rcNew);
        m_rcValueLabel[i] = rcNew;
        InvalidateRect(&rcUnion, FALSE);
    }
    UpdateWindow();
}

void CStrategyKChart::OnFreqMenu()
{
    m_mini.TrackFreqMenu(this, GetStockKey(), GetCurrentFreq());
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}

void CStrategyKChart::OnFreqCommand(UINT nID)
{
    CStockKey* pKey = GetStockKey();
    const int nFreq = CFrequencyUtility::SwitchFrequencyType(nID);
    // Compared with the stored choice, not with GetCurrentFreq. When an adjusted kind is stored
    // but shown as its plain one, picking the plain one still counts as a change and is stored.
    if (pKey == NULL || nFreq == m_modeData.GetFreq())
        return;
    m_modeData.SetFreq(nFreq);
    // The frequency is asked for again after SetFreq, because an adjusted choice may map to its
    // plain kind for this key.
    CMiniKChart::RequestTicks(pKey, GetCurrentFreq());
    RecalcChart(GetCurrentFreq());
    Invalidate(FALSE);
}

void CStrategyKChart::OnUpdateFreqCommand(CCmdUI* pCmdUI)
{
    CMiniKChart::UpdateFreqCommand(pCmdUI, GetStockKey(), m_modeData.GetFreq());
}

BOOL CStrategyKChart::GetChartRect(CRect* pRect, int)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // Lays the areas out again from the present client size, so the answer doesn't depend on an
    // earlier size message.
    m_mini.Layout(this, &m_modeData, rcClient);
    if (pRect != NULL)
        *pRect = m_mini.GetChartRect();
    return TRUE;
}

BOOL CStrategyKChart::GetSubChartName(int nSubChart, CString* pName)
{
    if (pName == NULL)
        return FALSE;
    CMiniKChart::GetSubChartName(nSubChart, pName);
    return TRUE;
}

int CStrategyKChart::FindSubChart(LPCSTR pszName, BOOL)
{
    return CMiniKChart::FindSubChart(pszName);
}

void CStrategyKChart::NormalizeSubChartName(CString* pName)
{
    CMiniKChart::NormalizeSubChartName(pName);
}

int CStrategyKChart::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    const int nHit = pPt != NULL ? m_mini.HitTest(*pPt) : -1;
    // A hit whose scale can't be given counts as a miss, so a caller that passes an area never
    // gets an index without its scale.
    if (nHit >= 0 && pArea != NULL && !GetSubChartScale(nHit, pArea))
        return -1;
    return nHit;
}

BOOL CStrategyKChart::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    return pArea != NULL && m_mini.GetSubChartScale(nSubChart, pArea, GetCurrentFreq());
}

// Together with ToolPointToPixel this converts between pixels and a bar and value. Both use the
// same sub-chart rectangle and bar offset, which must come from the same layout or drawn tools
// would shift against the bars.
BOOL CStrategyKChart::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    // Only indexes 0 and 1 exist, and the index goes unchecked into the two-element rectangle
    // array behind GetSubRect.
    if (nSubChart < 0 || nSubChart > 1 || pPoint == NULL || pTool == NULL)
        return FALSE;
    return m_chart.PointToAnchor(GetStockKey(), nSubChart, m_mini.GetSubRect(nSubChart),
        static_cast<UINT>(m_mini.GetBarOffset()), *pPoint, pTool, FALSE);
}

BOOL CStrategyKChart::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    if (nSubChart < 0 || nSubChart > 1 || pPoint == NULL || pTool == NULL)
        return FALSE;
    return m_chart.AnchorToPoint(nSubChart, m_mini.GetSubRect(nSubChart), static_cast<UINT>(m_mini.GetBarOffset()),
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
    // A zeroed bar with just the date and time filled in stands in for a real one, so a tool point
    // gets the same text form as a bar at this frequency.
    MUHistData bar{};
    bar.lDate = pPt->nDate;
    bar.lTime = pPt->nTime;
    *pText = CTAObj::BarDateText(&bar, GetCurrentFreq());
}

void CStrategyKChart::ShowCursorInfo(double, int nSubChart, const CToolPoint& pt, BOOL bShow)
{
    // The last cursor state is kept in m_cursor, also when the labels are being hidden.
    m_cursor.nSubChart = nSubChart;
    m_cursor.tool = pt;
    m_cursor.bShow = bShow;
    m_mini.PlaceCursorLabels(this, GetStockKey(), &m_modeData, GetColorSetOf(this), nSubChart, pt, bShow);
}
