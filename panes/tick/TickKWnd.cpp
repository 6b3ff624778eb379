/*
 * Keeps a mini K-line chart in step with the symbol, the settings, the window size and the feed.
 * Most paths ask GetFrequency what to show and pass the answer to ReloadChart, which loads the
 * bars through m_mini; DrawChart later paints from that state. Feed records take this full route
 * or, for a change to the symbol or a tick, the narrower UpdateIncremental. A tool on the window
 * is tied to a bar, so several of these paths then move it to the newest one with ReanchorTool.
 * While redraws are deferred, feed updates mark the pane instead of painting.
 */
#include "panes/tick/TickKWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/TABaseWnd.h"
#include "charts/TAObj.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/DirectoryExchAuthUtil.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "charts/tools/ChartTools.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kFirstFreqCommand = ID_FREQUENCY_FIRST;
constexpr UINT kLastFreqCommand = ID_FREQUENCY_LAST;
constexpr int kEntitlementField = 714;
constexpr int kWarrantExchange = 7;
constexpr int kWarrantType = 16;
constexpr CMiniKChart::Style kStyle = {TRUE, 1, TRUE};

short RecordShort(const void* pRecord, size_t nOffset)
{
    short n = 0;
    // Copying the bytes reads the field whatever its alignment; the caller vouches that the record
    // has two bytes at nOffset.
    std::memcpy(&n, static_cast<const BYTE*>(pRecord) + nOffset, sizeof(n));
    return n;
}

} // namespace

IMPLEMENT_DYNCREATE(CTickKWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickKWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_SHOWWINDOW()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_COMMAND(CMiniKChart::FREQ_BUTTON_ID, OnFreqMenu)
    ON_COMMAND_RANGE(kFirstFreqCommand, kLastFreqCommand, OnFreqCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstFreqCommand, kLastFreqCommand, OnUpdateFreqCommand)
END_MESSAGE_MAP()

CTickKWnd::CTickKWnd() : m_pChart(std::make_unique<CTAObj>()), m_mini(m_pChart.get()) {}

// Defined here, where CTAObj is a complete type, because the header only declares it and
// unique_ptr has to delete it. Members are destroyed in reverse order of declaration, so m_mini,
// which was given the raw chart pointer, goes before m_pChart; keep them declared in that order.
CTickKWnd::~CTickKWnd() = default;

BOOL CTickKWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps this window's painting off the frequency button, which is its child.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickKWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1 || !m_mini.CreateControls(this))
        return -1;
    m_pChart->SetModeData(GetModeData());
    return 0;
}

// Works out the frequency to show without touching the setting, so the user's choice comes back
// with a symbol that supports it. A NULL key gets the setting itself, or days if that is invalid,
// which lets callers ask before they have checked the key.
int CTickKWnd::GetFrequency(CStockKey* pKey, CTickModeData* pData)
{
    if (pData == NULL)
        return FREQ_DAY;
    // A frequency the settings do not know falls back to days.
    int nFreq = CFrequencyUtility::IsValid(pData->GetFreq()) ? pData->GetFreq() : FREQ_DAY;
    if (pKey == NULL)
        return nFreq;
    // Relies on adjusted day, week and month frequencies being numbered three above their plain
    // kinds: an adjusted value n becomes n - 3.
    if (!pKey->IsAdjustDataAvailable() && CFrequencyUtility::IsAdjustDWM(nFreq))
        nFreq -= 3;
    CString strID;
    pKey->GetID(strID, 0);
    BOOL bAuthorized = FALSE;
    if (CFrequencyUtility::IsTick(nFreq) && pKey->GetExchID() == kWarrantExchange
        && pKey->GetSymbolType() == kWarrantType && !CDirectoryExchAuthUtil::IsRT(kWarrantExchange)
        && g_pStockMgr != NULL && g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized))
        return FREQ_DAY;
    return nFreq;
}

BOOL CTickKWnd::IsChartAvailable()
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return TRUE;
    // The test uses the frequency shown, so a tick setting that has fallen back to days passes as
    // available.
    const int nFreq = GetFrequency(pKey, pData);
    return !(CExchAuthUtil::IsEOD(pKey->GetExchID(), pKey->GetField(kEntitlementField))
        && (CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq)));
}

BOOL CTickKWnd::DrawUnavailableNotice(CDC* pDC, CRect rcClient)
{
    CColorSet* pColors = GetColorSet() != NULL ? GetColorSet() : GetColorSetOf(this);
    CTickModeData* pData = GetModeData();
    if (IsChartAvailable() || pDC == NULL || pColors == NULL)
        return FALSE;
    CTABaseWnd::DrawIntradayNotice(pDC, rcClient, pColors, pData != NULL ? pData->GetFont(0) : NULL);
    return TRUE;
}

void CTickKWnd::CalcLayout(CRect rcClient)
{
    m_mini.Layout(this, GetModeData(), rcClient);
}

// Returns FALSE without a key or settings, which is why several callers pass on GetStockKey's
// result unchecked.
BOOL CTickKWnd::ReloadChart(CStockKey* pKey, int nFreq)
{
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    m_pChart->SetModeData(pData);
    return m_mini.Reload(this, pKey, pData, GetColorSet() != NULL ? GetColorSet() : GetColorSetOf(this), nFreq);
}

void CTickKWnd::RedrawAfterReload()
{
    if (IsRedrawDeferred())
        SetPaneDirty(TRUE);
    else
        Invalidate(TRUE);
}

void CTickKWnd::DrawContent(CDC* pDC)
{
    DrawChart(pDC, TRUE);
}

void CTickKWnd::DrawChart(CDC* pDC, BOOL bNotice)
{
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pData == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // A tick repaints the newest column and the titles: only they are drawn and copied.
    CRect rcClip;
    // Without a usable clip box the whole client area is drawn and copied.
    if (::GetClipBox(pDC->GetSafeHdc(), &rcClip) == NULLREGION || rcClip.IsRectEmpty())
        rcClip = rcClient;
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    CRgn rgnClip;
    // The clip holds drawing in the buffer to the part that will be copied. Windows copies a
    // region on selection, so rgnClip may go out of scope, but the clip itself has to come off at
    // the end or later drawing through the buffer would stay confined.
    const BOOL bClipped = pBuffer != NULL && rgnClip.CreateRectRgnIndirect(&rcClip);
    if (bClipped)
        pBuffer->SelectClipRgn(&rgnClip);
    // Decided apart from the notice, so the button can stay up beside it and another frequency can
    // be chosen. SW_SHOWNA shows it without activating it.
    m_mini.GetButton().ShowWindow(m_mini.IsDrawable(pDraw, pData) ? SW_SHOWNA : SW_HIDE);
    if (!bNotice || !DrawUnavailableNotice(pDraw, rcClient)) {
        CColorSet* pColors = GetColorSet() != NULL ? GetColorSet() : GetColorSetOf(this);
        m_mini.Draw(pDraw, GetStockKey(), pData, pColors, rcClient, kStyle, pData->GetLineWidth());
        DrawPlacedChartTools(this, pDraw, GetFrequency(GetStockKey(), pData), 2);
        DrawCurrentTool(pDraw);
    }
    CopyFromBuffer(pDC, pBuffer, rcClip);
    if (bClipped)
        pBuffer->SelectClipRgn(NULL);
}

void CTickKWnd::Print(CDC* pDC, int nScale)
{
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pData == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CColorSet* pColors = GetColorSet() != NULL ? GetColorSet() : GetColorSetOf(this);
    m_mini.Draw(pDC, GetStockKey(), pData, pColors, rcClient, kStyle, pData->GetLineWidth());
    if (!m_mini.IsDrawable(pDC, pData))
        return;
    const CRect& rcButton = m_mini.GetButtonRect();
    // The origin moves to the button's scaled corner so that the icon lands there: with an old x
    // of 100, a left edge of 10 and nScale 4, x becomes 140. Afterwards the old origin is put back
    // for whatever prints next.
    CPoint ptOld;
    ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
    ::SetViewportOrgEx(pDC->GetSafeHdc(), ptOld.x + rcButton.left * nScale, ptOld.y + rcButton.top * nScale, NULL);
    m_mini.GetButton().Printing(pDC, CMiniKChart::ICON_NORMAL, CMiniKChart::ICON_SIZE, CMiniKChart::ICON_SIZE, 0);
    ::SetViewportOrgEx(pDC->GetSafeHdc(), ptOld.x, ptOld.y, NULL);
}

BOOL CTickKWnd::IsNotifyForChart(int nKind, const char* pData)
{
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pKey == NULL || !IsRecordOfKey(pData))
        return FALSE;
    const int nList = CMiniKChart::ListOf(GetFrequency(pKey, GetModeData()));
    switch (nKind) {
    case ZNS_SymbolDayStart:
    case ZNS_DBDataChange:
        return TRUE;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
        return RecordNamesList(nKind, pData, nList);
    default:
        return FALSE;
    }
}

void CTickKWnd::OnZNDataNotify(int nKind, void* pData, BOOL bForSymbol)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pSettings = GetModeData();
    if (pKey == NULL || pSettings == NULL)
        return;
    const int nFreq = GetFrequency(pKey, pSettings);
    const auto* pRecord = static_cast<const char*>(pData);
    // Cases that break go on to the full reload at the end; those that return have done their own
    // update or found nothing for this chart.
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (!bForSymbol)
            return;
        // The cache is cleared before the request and the reload, so that neither builds on ticks
        // from before the change.
        pKey->ClearMinTickCache();
        CMiniKChart::RequestTicks(pKey, nFreq);
        break;
    case ZNS_SymbolDayStart:
    case ZNS_SymbolTickListChange:
        if (!IsNotifyForChart(nKind, pRecord))
            return;
        pKey->ClearMinTickCache();
        break;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
        if (IsNotifyForChart(nKind, pRecord))
            UpdateIncremental(pKey, nFreq);
        return;
    case ZNS_DBDataChange:
        if (!IsNotifyForChart(nKind, pRecord))
            return;
        break;
    case ZNS_TADataChange:
        // The record's frequency is at offset 22 here and at 20 in the history record below; both
        // are compared with beta_From's value, not with nFreq itself.
        if (pRecord == NULL || RecordShort(pRecord, 22) != CTAStockKey::beta_From(nFreq))
            return;
        break;
    case ZNS_HistDataChange:
        if (pRecord == NULL || RecordShort(pRecord, 20) != CTAStockKey::beta_From(nFreq))
            return;
        ReloadChart(pKey, nFreq);
        if (IsRedrawDeferred()) {
            SetPaneDirty(TRUE);
            return;
        }
        Invalidate(TRUE);
        UpdateWindow();
        ReanchorTool(TRUE);
        return;
    default:
        return;
    }
    ReloadChart(pKey, nFreq);
    RedrawAfterReload();
}

void CTickKWnd::UpdateIncremental(CStockKey* pKey, int nFreq)
{
    CTickModeData* pData = GetModeData();
    BOOL bChanged = FALSE;
    // Read before the merge, which may move the titles; the old areas are needed below to erase
    // them.
    const std::array<CRect, 2> oldTitles = {m_mini.GetTitleRect(0), m_mini.GetTitleRect(1)};
    const int nAdded = m_mini.MergeNewBars(this, pKey, pData, nFreq, &bChanged);
    if (nAdded < 0)
        return;
    if (IsRedrawDeferred()) {
        SetPaneDirty(TRUE);
        return;
    }
    // An added bar or a set bChanged repaints the whole window, since the areas below cover just
    // the newest column and the titles.
    if (bChanged || nAdded > 0) {
        Invalidate(FALSE);
    } else {
        // Only the newest bars' column and the two title lines change.
        CRect rcClient;
        GetClientRect(&rcClient);
        const CRect rcColumn = m_mini.GetNewestColumn();
        InvalidateRect(&rcColumn, FALSE);
        for (int i = 0; i < 2; ++i) {
            CRect rcNew;
            m_pChart->GetTitleRect(&rcNew, this, i);
            CRect rcBoth;
            // The union covers a title that moved, and the full width covers one whose text
            // changed length. A title at 0 to 12 before and 2 to 14 after gives one strip from 0
            // to 14.
            rcBoth.UnionRect(&oldTitles[static_cast<size_t>(i)], &rcNew);
            rcBoth.left = rcClient.left;
            rcBoth.right = rcClient.right;
            InvalidateRect(&rcBoth, FALSE);
        }
        UpdateWindow();
    }
    ReanchorTool(TRUE);
}

void CTickKWnd::ReanchorTool(BOOL bAnchored)
{
    CToolMgr* pMgr = GetToolMgr();
    // With bAnchored, as on feed updates, a tool that does not follow new bars stays where it is;
    // a symbol or frequency change passes FALSE and moves it regardless.
    if (pMgr == NULL || !pMgr->IsToolWnd(this) || (bAnchored && !HasToolAnchor()))
        return;
    int nClose = 0;
    int nDate = 0;
    int nTimeKey = 0;
    if (!m_pChart->GetInstantBarInfo(GetStockKey(), &nClose, &nDate, &nTimeKey, TRUE))
        return;
    RepositionTool(TRUE, FALSE, nClose, nDate, nTimeKey);
    FinishToolOperation(TRUE, FALSE);
}

void CTickKWnd::OnSymbolChange()
{
    CToolMgr* pMgr = GetToolMgr();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return;
    // Noted before ReleaseTool, because it decides after the reload whether to attach again.
    const BOOL bAttached = pMgr != NULL && pMgr->IsToolWnd(this);
    if (bAttached)
        ReleaseTool();
    ReloadChart(pKey, GetFrequency(pKey, GetModeData()));
    Invalidate(FALSE);
    if (pMgr == NULL)
        return;
    if (bAttached)
        AttachTool();
    // Has to follow AttachTool: ReanchorTool does nothing unless the manager names this window as
    // the tool's.
    ReanchorTool(FALSE);
    SetToolAnchor(TRUE);
    Invalidate(FALSE);
}

void CTickKWnd::OnChangeFontSize()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // Layout comes first, as the font size can shift the areas and the button, and the reload then
    // works with the new ones.
    CalcLayout(rcClient);
    m_mini.GetButton().MoveWindow(&m_mini.GetButtonRect());
    CStockKey* pKey = GetStockKey();
    ReloadChart(pKey, GetFrequency(pKey, GetModeData()));
    Invalidate(FALSE);
}

void CTickKWnd::OnWindowStatus(BOOL bShown)
{
    CStockKey* pKey = GetStockKey();
    if (bShown && ReloadChart(pKey, GetFrequency(pKey, GetModeData())))
        RedrawAfterReload();
}

void CTickKWnd::OnRefresh()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr != NULL) {
        if (pMgr->IsToolWnd(this)) {
            ReleaseTool();
            AttachTool();
            SetToolAnchor(TRUE);
        }
        CStockKey* pKey = GetStockKey();
        ReloadChart(pKey, GetFrequency(pKey, GetModeData()));
        ReanchorTool(FALSE);
    }
    Invalidate(FALSE);
}

BOOL CTickKWnd::IsCursorInWindow()
{
    CPoint pt;
    CRect rc;
    ::GetCursorPos(&pt);
    GetWindowRect(&rc);
    return rc.PtInRect(pt);
}

void CTickKWnd::EnableDrawTool(BOOL bOn)
{
    if (!bOn || GetModeData() == NULL)
        return;
    ReleaseTool();
    int nClose = 0;
    int nDate = 0;
    int nTimeKey = 0;
    // The tool starts on the newest bar of sub-chart 0; for another sub-chart, or without bar
    // data, it stays released.
    if (GetToolSubChart() != 0 || !m_pChart->GetInstantBarInfo(GetStockKey(), &nClose, &nDate, &nTimeKey, TRUE))
        return;
    AttachTool();
    RepositionTool(TRUE, TRUE, nClose, nDate, nTimeKey);
    FinishToolOperation(TRUE, TRUE);
    SetToolAnchor(TRUE);
}

void CTickKWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    // m_lastSize is left alone here, so a window restored from minimized to its old width needs no
    // reload.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || pKey == NULL || pData == NULL)
        return;
    const int nFreq = GetFrequency(pKey, pData);
    CalcLayout(CRect(0, 0, cx, cy));
    // Only the width decides on a reload: from 400x200 to 400x300 RecalcScales is enough, from
    // 400x300 to 500x300 the bars are loaded again.
    if (cx != m_lastSize.cx) {
        ReloadChart(pKey, nFreq);
        RedrawAfterReload();
    } else {
        BOOL bChanged = FALSE;
        if (!m_mini.RecalcScales(this, pKey, pData, &bChanged))
            return;
    }
    m_mini.GetButton().MoveWindow(&m_mini.GetButtonRect());
    m_lastSize = CSize(cx, cy);
    Invalidate(FALSE);
}

void CTickKWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CToolMgr* pMgr = GetToolMgr();
    CWnd* pChild = NULL;
    CTickPaneWnd* pPane = GetTickPaneOf(&pChild);
    if (pMgr == NULL || pPane == NULL)
        return;
    CToolPaneBase* pActive = pPane->GetActiveToolChild();
    if (pActive != this && pActive != NULL && ::IsWindow(pActive->GetSafeHwnd()) && pMgr->IsToolWnd(pActive)) {
        pActive->Invalidate(FALSE);
        pActive->UpdateWindow();
    }
    // Set before the base handles the press, because OnMouseMove passes moves to the tool base
    // only for the pane's active tool child.
    pPane->SetActiveToolChild(this);
    CToolPaneBase::OnLButtonDown(nFlags, point);
}

void CTickKWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (CTickPaneWnd* pPane = GetTickPaneOf(NULL))
        pPane->OnToolChildShow(this, bShow);
    if (!bShow)
        m_mini.HideCursorLabels();
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}

void CTickKWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsChartAvailable())
        return;
    CTickChildWnd::OnMouseMove(nFlags, point);
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane != NULL && pPane->GetActiveToolChild() == this)
        CToolPaneBase::OnMouseMove(nFlags, point);
}

BOOL CTickKWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The button's default handling offers WM_SETCURSOR to its parent first, so the arrow is set
    // here, and TRUE keeps the button from changing it.
    if (pWnd == &m_mini.GetButton()) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        Default();
        return TRUE;
    }
    return CTickChildWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CTickKWnd::OnFreqMenu()
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    m_mini.TrackFreqMenu(this, pKey, GetFrequency(pKey, pData));
    if (CWnd* pOwner = GetOwnerPane())
        pOwner->SetFocus();
}

void CTickKWnd::OnFreqCommand(UINT nID)
{
    // FALSE, TRUE: the choice is compared with the stored setting, so with adjusted days stored
    // but plain days shown, picking plain days still changes the setting, and the feed is asked
    // for ticks.
    if (!SwitchFrequency(nID, FALSE, TRUE))
        return;
    SetToolAnchor(TRUE);
    Invalidate(FALSE);
}

BOOL CTickKWnd::SwitchFrequency(UINT nID, BOOL bAgainstShown, BOOL bRequestTicks)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CToolMgr* pMgr = GetToolMgr();
    if (pKey == NULL || pData == NULL || pMgr == NULL)
        return FALSE;
    const BOOL bAttached = pMgr->IsToolWnd(this);
    if (bAttached)
        ReleaseTool();
    const int nFreq = CFrequencyUtility::SwitchFrequencyType(nID);
    if (nFreq == (bAgainstShown ? GetFrequency(pKey, pData) : pData->GetFreq()))
        return FALSE;
    // Stored before GetFrequency is asked again, so that the request and the reload both use the
    // new choice after its fallbacks. Adjusted days chosen for a key without adjusted data are
    // requested and loaded as plain days.
    pData->SetFreqType(nFreq);
    if (bRequestTicks)
        CMiniKChart::RequestTicks(pKey, GetFrequency(pKey, pData));
    ReloadChart(pKey, GetFrequency(pKey, pData));
    if (bAttached)
        AttachTool();
    ReanchorTool(FALSE);
    return TRUE;
}

void CTickKWnd::OnUpdateFreqCommand(CCmdUI* pCmdUI)
{
    CTickModeData* pData = GetModeData();
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    // Without an active page layout the command keeps the state it came with.
    if (pData == NULL || pView == NULL || pView->GetActivePageLayout() == NULL)
        return;
    CMiniKChart::UpdateFreqCommand(pCmdUI, GetStockKey(), pData->GetFreq());
}
