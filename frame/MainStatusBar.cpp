/*
 * Runs the main window's status bar: workspace tabs, connection panes with their own icons, a
 * clock, trade-pane toggles and a timed notice that takes over the message pane. Create has to
 * succeed first, since the other methods look up by ID the panes it adds. A tab click becomes a
 * workspace command to the owner, while connection changes arrive through the Update methods,
 * which change a pane's icon, tooltip and enabled state. One timer decides when the notice is due
 * and a second one plays the connecting animation. Both the notice and the animation are ended
 * before the window is destroyed.
 */
#include "frame/MainStatusBar.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "platform/controls/NotifyHeader.h"
#include "servers/MgrMsg.h"
#include "servers/MsgConn.h"
#include "servers/ServerModules.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>

namespace {
const CMULog s_log;

const UINT_PTR kNoticeTimer = 1;
const UINT_PTR kBlinkTimer = 2;
const UINT kNoticeTick = 1000;
// Four frames at 200 ms each make one round of the animation last 0.8 seconds.
const UINT kBlinkTick = 200;
// Report list instead of toasts.
const int kReportListStyle = 2;
// The frame manager shows or hides its list of order and fill reports.
const UINT kToggleReportList = 0x5CA;

const UINT kPageTabCaption = 37373;
const UINT kTradeTabCaption = 38230;
const UINT kTradeModuleCaption = 47451;
// Base of a run of captions: AddWorkspaceTab adds the tab ID less 2, so IDs 3 to 5 use 47601 to
// 47603.
const UINT kWorkspaceCaption = 47600;
const UINT kLoginText = 38248;
const UINT kConnectText = 38249;
const UINT kMsgServerText = 38250;
const UINT kQuoteConnected = 43778;
const UINT kQuoteDisconnected = 43779;
const UINT kQuoteConnecting = 43780;
const UINT kLoginConnected = 43781;
const UINT kLoginDisconnected = 43782;
const UINT kQuoteServerFormat = 43792;
const UINT kMsgServerTitle = 37173;
const UINT kNoMsgServer = 37377;
const UINT kMsgDisconnected = 38992;
const UINT kMsgConnected = 38993;
const UINT kIconOn = 7025;
const UINT kIconHot = 7026;
const UINT kIconOff = 7027;
// Listed in playing order. BlinkIcon and ShowBlinkFrame both count on exactly four entries.
const UINT kBlinkIcons[] = {159, 160, 161, 162};
const int kIconSize = 16;
// The login information items of the quote server's name.
const int kQuoteServerName = 30;
const int kQuoteServerAltName = 29;

// The current resource module is searched first and the application's own module second. The
// result is null when neither has the icon, so callers must check it.
HICON LoadPackIcon(UINT nID)
{
    HICON hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    return hIcon != nullptr ? hIcon : ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(nID));
}

// The frames of the connecting animation, loaded once for every bar.
HICON BlinkIcon(int nFrame)
{
    // Indexed without a check, so nFrame must be 0 to 3. The handles are shared by later calls and
    // must not be destroyed by the caller.
    static HICON s_icons[4] = {};
    if (s_icons[nFrame] == nullptr)
        s_icons[nFrame] = LoadPackIcon(kBlinkIcons[nFrame]);
    return s_icons[nFrame];
}

// The image manager keeps its own copy of what it is given.
void SetPaneIcon(CXTPImageManager* pIcons, UINT nPaneID, UINT nIconID, XTPImageState state)
{
    HICON hIcon = LoadPackIcon(nIconID);
    if (hIcon == nullptr) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainStatusBar - no icon %u", nIconID);
        return;
    }
    pIcons->SetIcon(hIcon, nPaneID, CSize(kIconSize, kIconSize), state);
    ::DestroyIcon(hIcon);
}

// The pane's normal image becomes the one it keeps for STATE.
void ShowPaneIconState(CXTPImageManager* pIcons, UINT nPaneID, XTPImageState state)
{
    CXTPImageManagerIcon* pIcon = pIcons->GetImage(nPaneID, kIconSize);
    if (pIcon == nullptr || !pIcon->HasIcon(state))
        return;
    // DrawOwnPane draws only the normal and the disabled image, so the checked and hot slots serve
    // as a stock to copy from. A temporary copy is handed over, which leaves the stocked icon
    // usable for the next change.
    HICON hCopy = ::CopyIcon(pIcon->GetIcon(state));
    pIcon->SetIcon(hCopy, xtpImageNormal);
    ::DestroyIcon(hCopy);
}

CString LoginInfo(int nItem)
{
    char szText[128] = {};
    // The size passed is one less than the buffer, so the last byte stays zero and the text is
    // terminated even if the call fills all 127 characters. A failed call gives an empty string.
    if (!MUSGetLoginInfo(nItem, szText, sizeof(szText) - 1))
        return CString();
    return szText;
}
}

namespace {
// An icon pane holds its text and its icon.
void FitIconPane(CXTPStatusBarPane* pPane)
{
    pPane->SetWidth(pPane->GetBestFit() + kIconSize + 2);
}
} // namespace

IMPLEMENT_DYNAMIC(CMainStatusBar, CXTPStatusBar)

BEGIN_MESSAGE_MAP(CMainStatusBar, CXTPStatusBar)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_NOTIFY(TCN_SELCHANGE, ID_STATUS_TABS, OnTabSelChange)
    ON_MESSAGE(WM_ZUL_STATUSNOTICE, OnNoticeMessage)
    ON_COMMAND(ID_STATUS_REPORTLIST, OnReportButton)
    ON_UPDATE_COMMAND_UI(ID_STATUS_TABS, OnUpdateEnabled)
    ON_UPDATE_COMMAND_UI(ID_STATUS_CONNECT, OnUpdateEnabled)
    ON_UPDATE_COMMAND_UI(ID_STATUS_LOGIN, OnUpdateOwnState)
    ON_UPDATE_COMMAND_UI(ID_STATUS_MSGSERVER, OnUpdateOwnState)
    ON_UPDATE_COMMAND_UI(ID_STATUS_CLOCK, OnUpdateEnabled)
    ON_UPDATE_COMMAND_UI(ID_STATUS_TRADETOGGLE, OnUpdateTradePaneToggle)
    ON_UPDATE_COMMAND_UI(ID_STATUS_REPORTLIST, OnUpdateReportButton)
END_MESSAGE_MAP()

CMainStatusBar::CMainStatusBar()
    : m_pIcons(new CXTPImageManager), m_nNoticeStringID(0), m_nNoticePeriod(600), m_nTimer1(0), m_bBlinking(FALSE),
      m_nBlinkFrame(0), m_bSavedCurrentHidden(FALSE), m_bSavedReportHidden(FALSE), m_nSavedReportDock(3),
      m_nSavedCurrentDock(3), m_bToggleShown(TRUE), m_bSelectingTab(FALSE)
{
}

CMainStatusBar::~CMainStatusBar()
{
    // Destroying the window here, while the object is still whole, lets this class's OnDestroy run
    // with its timers, notice marker and panes intact. In the base destructor its handlers and
    // members would already be gone.
    if (m_hWnd != nullptr)
        DestroyWindow();
    // Released last, because hiding the notice during OnDestroy can still repaint panes that draw
    // from these icons.
    m_pIcons->InternalRelease();
}

BOOL CMainStatusBar::Create(CWnd* pParent, int nPageTabs, DWORD dwStyle, UINT nID, CFont* pFont)
{
    // Indices from left to right are tabs 0, message pane 1, login 2, connect 3 and clock 4. Panes
    // inserted later shift them, which is why the rest of the code finds panes by ID.
    static const UINT kIndicators[] = {ID_STATUS_TABS, ID_SEPARATOR, ID_STATUS_LOGIN, ID_STATUS_CONNECT, ID_STATUS_CLOCK};
    // WS_CLIPCHILDREN keeps the bar's own painting from drawing over the tab strip and buttons
    // that sit inside it.
    const BOOL bMade = CXTPStatusBar::Create(pParent, dwStyle | WS_CLIPCHILDREN, nID);
    // Set before any pane exists, so that every width measured below already uses this font. The
    // measuring that OnSetFont triggers here finds no panes and does nothing.
    if (bMade && pFont != nullptr)
        SetFont(pFont, FALSE);
    if (!bMade || !SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainStatusBar::Create() - the bar cannot be created");
        return FALSE;
    }
    if (!CreateTabStrip(nPageTabs)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainStatusBar::Create() - the tab strip cannot be created");
        return FALSE;
    }
    SetPaneStyle(MessagePaneIndex(), SBPS_STRETCH | SBPS_NOBORDERS);
    if (!SetUpIconPane(ID_STATUS_LOGIN, kLoginText, kLoginDisconnected)
        || !SetUpIconPane(ID_STATUS_CONNECT, kConnectText, kQuoteDisconnected))
        return FALSE;
    // The blinking frames overwrite the pane's normal image. This spare copy in the checked slot
    // is what UpdateConnectPane puts back once the connection stands.
    SetPaneIcon(m_pIcons, ID_STATUS_CONNECT, kIconOn, xtpImageChecked);
    // Added before the measuring below, so that the extra pane is sized together with the others.
    if (IsBrokerEdition() && !AddMessageServerPane())
        return FALSE;
    MeasureTextPanes();
    if (!m_wndNotice.Create(nullptr, WS_CHILD, CRect(0, 0, 0, 0), this, 0)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainStatusBar::Create() - the notice marker cannot be created");
        return FALSE;
    }
    // Started only after the notice marker exists, because the first tick may already show a
    // notice.
    m_nTimer1 = SetTimer(kNoticeTimer, kNoticeTick, nullptr);
    EnableToolTips(TRUE);
    return TRUE;
}

void CMainStatusBar::MeasureTextPanes()
{
    // Panes that have not been added are skipped, so this can run at any stage: during Create,
    // after a font change and once the report pane has been added.
    for (UINT nID : {ID_STATUS_LOGIN, ID_STATUS_CONNECT, ID_STATUS_MSGSERVER})
        if (CXTPStatusBarPane* pPane = FindPane(nID))
            FitIconPane(pPane);
    if (CXTPStatusBarPane* pReport = FindPane(ID_STATUS_REPORTLIST))
        pReport->SetWidth(GetTextWidth("國國國國 "));
    // The sample has the same shape as the text UpdateClock writes, blanks included, so the pane
    // need not be resized as the time changes.
    int nClock = CommandToIndex(ID_STATUS_CLOCK);
    if (nClock >= 0)
        SetPaneWidth(nClock, GetTextWidth(" 88:88:88 "));
}

LRESULT CMainStatusBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The base class must take the new font first; otherwise the widths below would be measured
    // with the old one.
    LRESULT lResult = CXTPStatusBar::OnSetFont(wParam, lParam);
    MeasureTextPanes();
    return lResult;
}

BOOL CMainStatusBar::SetUpIconPane(UINT nID, UINT nTextID, UINT nTipID)
{
    CXTPStatusBarPane* pPane = FindPane(nID);
    if (pPane == nullptr)
        return FALSE;
    pPane->SetText(LoadResString(nTextID));
    // The pane ID doubles as the icon index: SetPaneIcon files the images under the same number,
    // and DrawOwnPane looks them up by it.
    pPane->SetIconIndex(static_cast<int>(nID));
    FitIconPane(pPane);
    // The pane starts disabled and therefore shows the off icon until a connection state is
    // reported.
    pPane->SetStyle(pPane->GetStyle() | SBPS_DISABLED);
    // A tip ID of 0 leaves the tooltip unset; the message server pane gets its tip from
    // ShowMessageServers.
    if (nTipID != 0)
        pPane->SetTooltip(LoadResString(nTipID));
    SetPaneIcon(m_pIcons, nID, kIconOn, xtpImageNormal);
    SetPaneIcon(m_pIcons, nID, kIconOff, xtpImageDisabled);
    return TRUE;
}

BOOL CMainStatusBar::AddMessageServerPane()
{
    // A repeated call succeeds without adding a second pane.
    if (FindPane(ID_STATUS_MSGSERVER) != nullptr)
        return TRUE;
    // Inserted directly after the connect pane: with that at index 3 the new pane becomes 4 and
    // the clock moves to 5.
    if (AddIndicator(ID_STATUS_MSGSERVER, CommandToIndex(ID_STATUS_CONNECT) + 1) == nullptr
        || !SetUpIconPane(ID_STATUS_MSGSERVER, kMsgServerText, 0))
        return FALSE;
    // The hot slot holds the icon for some servers connected, and the checked slot the one for all
    // connected. ShowMessageServers copies the fitting one into the normal image.
    SetPaneIcon(m_pIcons, ID_STATUS_MSGSERVER, kIconHot, xtpImageHot);
    SetPaneIcon(m_pIcons, ID_STATUS_MSGSERVER, kIconOn, xtpImageChecked);
    return TRUE;
}

void CMainStatusBar::SetNoticePeriod(UINT nSeconds)
{
    m_nNoticePeriod = nSeconds;
    // The wait restarts from now, so a changed period counts in full and is not measured from the
    // previous notice.
    m_tmNextNotice = CTime::GetCurrentTime() + CTimeSpan(static_cast<time_t>(nSeconds));
}

void CMainStatusBar::CancelNotice()
{
    // Without this check, a mere resize of the bar could push back a notice that has not started
    // yet.
    if (!m_wndNotice.IsShowing())
        return;
    HideNotice();
    PostponeNotice();
}

// Tabs

BOOL CMainStatusBar::CreateTabStrip(int nPageTabs)
{
    // The theme comes from the command bars' own paint manager if there are command bars, else
    // from the library-wide one.
    CXTPPaintManager* pPaint = GetCommandBars() != nullptr ? GetCommandBars()->GetPaintManager() : XTPPaintManager();
    m_wndTabs.SetRibbonItems(pPaint != nullptr && pPaint->GetCurrentTheme() == xtpThemeRibbon);
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | 1, CRect(0, 0, 0, 0), this, ID_STATUS_TABS))
        return FALSE;
    // A single page gets one captioned tab with ID 0. Otherwise IDs count from 0 and captions from
    // 1: three pages give IDs 0, 1 and 2 with the captions \" 1 \", \" 2 \" and \" 3 \".
    if (nPageTabs < 2) {
        m_wndTabs.AddTab(-1, LoadResString(kPageTabCaption), 0, STATUSTAB_KIND_PAGE);
    } else {
        for (int i = 0; i < nPageTabs; ++i) {
            CString strCaption;
            strCaption.Format(" %d ", i + 1);
            m_wndTabs.AddTab(-1, strCaption, i, STATUSTAB_KIND_PAGE);
        }
    }
    m_wndTabs.AddTab(-1, LoadResString(kTradeTabCaption), STATUSTAB_ID_TRADE, STATUSTAB_KIND_TRADE);
    SelectTabByID(0);
    m_wndTabs.SetOwner(this);
    int nIndex = CommandToIndex(ID_STATUS_TABS);
    // The pane is made as wide as the finished strip, so this has to come after all the tabs are
    // added.
    SetPaneInfo(nIndex, ID_STATUS_TABS, SBPS_NOBORDERS, m_wndTabs.CalcStripWidth());
    SetPaneText(nIndex, "");
    // The last argument tells the bar not to delete the control itself: the strip is a member and
    // goes with this object.
    return AddControl(&m_wndTabs, ID_STATUS_TABS, FALSE);
}

void CMainStatusBar::ApplyTabStripWidth()
{
    // Needed after every change to the tabs. The strip is laid out first, then its pane takes the
    // new width, and only then are the controls moved to where their panes now are.
    m_wndTabs.Reposition();
    SetPaneWidth(CommandToIndex(ID_STATUS_TABS), m_wndTabs.CalcStripWidth());
    PositionControls();
}

void CMainStatusBar::SelectFirstTabUnlessPage()
{
    // After tabs have been added or removed the selection falls back to the first tab, unless a
    // page tab already has it. An empty strip is left alone.
    if (m_wndTabs.GetCurTabKind() != STATUSTAB_KIND_PAGE && m_wndTabs.GetTabCount() > 0) {
        m_bSelectingTab = TRUE;
        m_wndTabs.SetCurSel(0);
        m_bSelectingTab = FALSE;
    }
}

BOOL CMainStatusBar::SelectTabByID(int nID)
{
    int nIndex = m_wndTabs.FindTabIndex(nID);
    if (nIndex < 0)
        return FALSE;
    // While the flag is set, OnTabSelChange sends no command. The selection here only follows a
    // state change and must not switch the workspace.
    m_bSelectingTab = TRUE;
    m_wndTabs.SetCurSel(nIndex);
    m_bSelectingTab = FALSE;
    return TRUE;
}

BOOL CMainStatusBar::AddWorkspace1Tab()
{
    IAppContext* pApp = GetAppContext();
    if (pApp == nullptr)
        return FALSE;
    // With trade type 0 the module tab has no place and is taken away. The result is FALSE even
    // then, since TRUE is returned only when the tab has been added.
    if (pApp->GetTradeType() == 0) {
        if (GetTabKindByID(STATUSTAB_ID_TRADEMODULE) == STATUSTAB_KIND_OWNCOLOR) {
            m_wndTabs.RemoveTabsByID(STATUSTAB_ID_TRADEMODULE);
            ApplyTabStripWidth();
        }
        return FALSE;
    }
    // The tab is already there, so nothing changes and the caller learns that from FALSE.
    if (GetTabKindByID(STATUSTAB_ID_TRADEMODULE) == STATUSTAB_KIND_OWNCOLOR)
        return FALSE;
    // Clears a tab that has this ID but another kind, which would otherwise stand beside the new
    // one.
    m_wndTabs.RemoveTabsByID(STATUSTAB_ID_TRADEMODULE);
    // Two page workspaces now: the first is numbered as the others would be.
    m_wndTabs.RemoveTabsByID(0);
    // Explicit positions 0 and 1 put the page tab and the module tab in front of all the others.
    m_wndTabs.AddTab(0, " 1 ", 0, STATUSTAB_KIND_PAGE);
    m_wndTabs.AddTab(1, LoadResString(kTradeModuleCaption), STATUSTAB_ID_TRADEMODULE, STATUSTAB_KIND_OWNCOLOR);
    SelectFirstTabUnlessPage();
    ApplyTabStripWidth();
    return TRUE;
}

BOOL CMainStatusBar::RemoveWorkspace1Tab()
{
    IAppContext* pApp = GetAppContext();
    if (pApp == nullptr || pApp->GetTradeType() == 0)
        return FALSE;
    if (m_wndTabs.RemoveTabsByID(STATUSTAB_ID_TRADEMODULE) == 0)
        return FALSE;
    // A single tab left over is not worth a choice, so the strip is emptied. The selection step
    // below copes with having no tabs.
    if (m_wndTabs.GetTabCount() == 1) {
        m_wndTabs.RemoveAllTabs();
    } else {
        // With the module tab gone the page needs no number, so its caption changes from \" 1 \"
        // back to the plain one.
        int nFirst = m_wndTabs.FindTabIndex(0);
        if (nFirst >= 0)
            m_wndTabs.GetItem(nFirst)->SetCaption(LoadResString(kPageTabCaption));
    }
    SelectFirstTabUnlessPage();
    ApplyTabStripWidth();
    return TRUE;
}

BOOL CMainStatusBar::AddWorkspaceTab(int nID)
{
    // Only IDs 3 to 5 are workspaces of this sort; the caption and the kind are computed from the
    // ID, so other values would give wrong ones.
    if (GetAppContext() == nullptr || nID < 3 || nID > 5)
        return FALSE;
    // Kinds 4 to 6 mean that the workspace tab is already present, and nothing is changed.
    int nKind = GetTabKindByID(nID);
    if (nKind >= 4 && nKind <= 6)
        return FALSE;
    // A tab of another kind can hold the same ID, such as the page tab with ID 3 that
    // CreateTabStrip makes for four or more pages. It is replaced.
    m_wndTabs.RemoveTabsByID(nID);
    // For ID 3 this is caption 47601 and kind 4, for ID 5 caption 47603 and kind 6.
    m_wndTabs.AddTab(-1, LoadResString(kWorkspaceCaption + static_cast<UINT>(nID) - 2), nID, nID + 1);
    SelectFirstTabUnlessPage();
    ApplyTabStripWidth();
    return TRUE;
}

BOOL CMainStatusBar::RemoveWorkspaceTab(int nID)
{
    if (GetAppContext() == nullptr || nID < 3 || nID > 5)
        return FALSE;
    if (m_wndTabs.RemoveTabsByID(nID) == 0)
        return FALSE;
    SelectFirstTabUnlessPage();
    ApplyTabStripWidth();
    return TRUE;
}

void CMainStatusBar::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    int nID = m_wndTabs.GetCurTabID();
    // Selections made by the bar itself and a strip without a current tab send no command.
    if (m_bSelectingTab || nID < 0)
        return;
    // The tab ID is the offset into the range of workspace commands, so a tab with ID 2 sends
    // ID_STATUS_FIRSTWORKSPACE + 2. The owner has handled it by the time this returns.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_COMMAND, static_cast<WPARAM>(ID_STATUS_FIRSTWORKSPACE + nID), 0);
}

// Notice

void CMainStatusBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kBlinkTimer) {
        ShowBlinkFrame();
        return;
    }
    if (nIDEvent != kNoticeTimer) {
        CXTPStatusBar::OnTimer(nIDEvent);
        return;
    }
    CTime now = CTime::GetCurrentTime();
    // The timer ticks once a second whatever the period is; only this comparison decides whether a
    // notice is due.
    if (now < m_tmNextNotice)
        return;
    // A notice still on display when the next one falls due is left to finish, and the next one is
    // put off.
    if (m_wndNotice.IsShowing()) {
        PostponeNotice();
        return;
    }
    // With no text to show, the due time is left in the past, so a notice string set later appears
    // at the next tick.
    CString strNotice = m_nNoticeStringID != 0 ? LoadResString(m_nNoticeStringID) : CString();
    if (strNotice.IsEmpty())
        return;
    ShowNotice(strNotice);
    // The time moves on even if ShowNotice did nothing because the bar was hidden; that turn is
    // simply skipped.
    m_tmNextNotice = now + CTimeSpan(static_cast<time_t>(m_nNoticePeriod));
}

// Never earlier than planned: a notice that ends on time keeps the period.
void CMainStatusBar::PostponeNotice()
{
    // A fifth of the period, but at least 10 seconds: a period of 600 gives 120, while 30 would
    // give 6 and is raised to 10. With the next notice due in 500 seconds a delay of 120 changes
    // nothing; with 50 seconds left the wait becomes 120.
    UINT nDelay = std::max(m_nNoticePeriod / 5, 10u);
    CTime tmLater = CTime::GetCurrentTime() + CTimeSpan(static_cast<time_t>(nDelay));
    if (tmLater > m_tmNextNotice)
        m_tmNextNotice = tmLater;
}

void CMainStatusBar::ShowNotice(const CString& strText)
{
    if (!IsWindowVisible())
        return;
    // A notice still running is ended first, so that the marker always starts from a stopped
    // state.
    HideNotice();
    int nIndex = MessagePaneIndex();
    CRect rcPane;
    GetItemRect(nIndex, &rcPane);
    // The marker gets two positions in bar coordinates, the pane's left edge and one text width
    // further: 100 and 350 for a pane at 100 and a text 250 wide.
    m_wndNotice.Start(strText, rcPane.left, rcPane.left + GetTextWidth(strText));
}

void CMainStatusBar::HideNotice()
{
    // Lets the callers hide without asking first, and keeps the message pane's text untouched when
    // no notice is up.
    if (!m_wndNotice.IsShowing())
        return;
    // Stopped before the idle text is set, because DrawPaneEntry shifts the message pane for as
    // long as the marker is active.
    m_wndNotice.Stop();
    int nIndex = MessagePaneIndex();
    if (nIndex < 0)
        return;
    SetPaneText(nIndex, LoadResString(AFX_IDS_IDLEMESSAGE));
    // Paints at once, so the last position of the notice does not linger until the next paint
    // message.
    UpdateWindow();
}

LRESULT CMainStatusBar::OnNoticeMessage(WPARAM wParam, LPARAM)
{
    // A wParam of 1 ends the notice; any other value asks for the message pane to be redrawn at
    // the marker's present position.
    if (wParam == 1) {
        HideNotice();
        PostponeNotice();
        return 0;
    }
    int nIndex = MessagePaneIndex();
    if (!m_wndNotice.m_bActive || nIndex < 0)
        return 0;
    // The text is set without an update of its own, since the pane is invalidated below anyway,
    // and only when it differs, because these messages come repeatedly.
    if (GetPaneText(nIndex) != m_wndNotice.m_strText)
        SetPaneText(nIndex, m_wndNotice.m_strText, FALSE);
    // Tells OnPaint that the coming paint is for the notice and may be limited to one pane.
    m_wndNotice.m_bPaintRequested = TRUE;
    // Only the message pane paints: the rest of the bar must not be erased.
    CRect rcPane;
    GetItemRect(nIndex, &rcPane);
    InvalidateRect(&rcPane);
    return 0;
}

LRESULT CMainStatusBar::OnSetText(WPARAM wParam, LPARAM lParam)
{
    if (m_wndNotice.IsShowing()) {
        CString strText = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
        // Empty text and the idle message carry no news, so they are refused and the notice goes
        // on. Any other text ends the notice and is shown.
        if (MessagePaneIndex() < 0 || strText.IsEmpty() || strText == LoadResString(AFX_IDS_IDLEMESSAGE))
            return -1;
        HideNotice();
        PostponeNotice();
    }
    return CXTPStatusBar::OnSetText(wParam, lParam);
}

void CMainStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CXTPStatusBar::OnSize(nType, cx, cy);
    // The marker's positions were taken from the pane's old rectangle and no longer fit after a
    // resize.
    CancelNotice();
}

void CMainStatusBar::OnDestroy()
{
    // All of this comes before the base handler, while the window can still stop its timers and
    // change its panes.
    KillTimer(kNoticeTimer);
    m_nTimer1 = 0;
    HideNotice();
    StopBlink();
    CXTPStatusBar::OnDestroy();
}

// Painting

void CMainStatusBar::OnPaint()
{
    if (!m_wndNotice.m_bPaintRequested) {
        CXTPStatusBar::OnPaint();
        return;
    }
    // Cleared before drawing, so that the next ordinary paint goes to the base class again.
    m_wndNotice.m_bPaintRequested = FALSE;
    CPaintDC dc(this);
    int nIndex = MessagePaneIndex();
    CRect rcPane;
    GetItemRect(nIndex, &rcPane);
    // SubtractRect succeeds only if something of the update rectangle lies outside the pane. With
    // a pane from 100 to 500, an update of 100 to 500 leaves nothing and takes the short way
    // below, while 0 to 800 paints the whole bar.
    CRect rcOutside;
    // Whatever else waits to be painted takes the whole bar.
    if (nIndex < 0 || rcOutside.SubtractRect(&dc.m_ps.rcPaint, &rcPane)) {
        DoPaint(&dc);
        return;
    }
    // Drawn off screen and copied over when the buffer goes out of scope, so a moving notice does
    // not flicker. The old font must be selected back before that.
    CXTPBufferDC buffer(dc.m_hDC, rcPane);
    CXTPPaintManager* pPaint = GetCommandBars() != nullptr ? GetCommandBars()->GetPaintManager() : XTPPaintManager();
    pPaint->FillStatusBar(&buffer, this);
    HGDIOBJ hOld = buffer.SelectObject(GetBarFont());
    DrawPaneEntry(&buffer, nIndex, rcPane);
    buffer.SelectObject(hOld);
}

void CMainStatusBar::DrawPaneEntry(CDC* pDC, int nIndex, CRect rcItem)
{
    UINT nID = GetItemID(nIndex);
    // Moving only the left edge makes the base class draw the text at the marker's position, with
    // the pane's usual font and colours.
    if (nIndex == MessagePaneIndex() && m_wndNotice.m_bActive) {
        rcItem.left = m_wndNotice.m_nLeft;
        CXTPStatusBar::DrawPaneEntry(pDC, nIndex, rcItem);
        return;
    }
    // These panes draw their icons from m_pIcons, by the states this class manages, instead of
    // leaving them to the base class.
    if (nID == ID_STATUS_CONNECT || nID == ID_STATUS_LOGIN || nID == ID_STATUS_MSGSERVER) {
        DrawOwnPane(pDC, nIndex, rcItem);
        return;
    }
    CXTPStatusBar::DrawPaneEntry(pDC, nIndex, rcItem);
}

void CMainStatusBar::DrawOwnPane(CDC* pDC, int nIndex, CRect rcItem)
{
    CXTPStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return;
    UINT nStyle = GetPaneStyle(nIndex);
    BOOL bEnabled = (nStyle & SBPS_DISABLED) == 0;
    BOOL bText = bEnabled || GetDrawDisabledText();
    if (pPane->GetBackgroundColor() != COLORREF_NULL) {
        CRect rcFill = rcItem;
        if ((nStyle & SBPS_NOBORDERS) == 0)
            rcFill.InflateRect(1, 1);
        pDC->FillSolidRect(&rcFill, pPane->GetBackgroundColor());
    }
    CRect rcMargins = pPane->GetMargins();
    CRect rc(rcItem.left + rcMargins.left, rcItem.top + rcMargins.top, rcItem.right - rcMargins.right,
        rcItem.bottom - rcMargins.bottom);
    CString strText = pPane->GetText();
    // An icon index of 0 or less means that the pane has no icon.
    CXTPImageManagerIcon* pIcon = pPane->GetIconIndex() > 0
        ? m_pIcons->GetImage(static_cast<UINT>(pPane->GetIconIndex()), kIconSize)
        : nullptr;
    int cxText = strText.IsEmpty() ? 0 : pDC->GetTextExtent(strText).cx;
    // Text and icon are aligned as one block. In a width of 100 from 0, a text of 40 and an icon
    // of 16 plus the gap of 2 make 58: centred it starts at 21, right-aligned at 42. A block that
    // does not fit starts at the left edge.
    if (pPane->GetTextAlignment() != DT_LEFT) {
        int cxIcon = pIcon == nullptr ? 0 : strText.IsEmpty() ? pIcon->GetWidth() : pIcon->GetWidth() + 2;
        int cxAll = cxText + cxIcon;
        if (cxAll < rc.Width())
            rc.left = pPane->GetTextAlignment() == DT_RIGHT ? rc.right - cxAll : (rc.left + rc.right - cxAll) / 2;
    }
    if (bText && !strText.IsEmpty()) {
        pDC->SetBkMode(TRANSPARENT);
        COLORREF clrText = pPane->GetTextColor() != COLORREF_NULL ? pPane->GetTextColor()
            : ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
        pDC->SetTextColor(clrText);
        pDC->DrawText(strText, &rc, DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
        // The icon follows the text after a gap of 2. In the centred case above it lands at 21 +
        // 40 + 2 = 63.
        rc.left += cxText + 2;
    }
    // The icon is left out rather than cut off when the remaining width is too small for it.
    if (pIcon != nullptr && rc.right >= rc.left + pIcon->GetWidth())
        pIcon->Draw(pDC, CPoint(rc.left, (rc.top + rc.bottom - pIcon->GetHeight()) / 2),
            bEnabled ? xtpImageNormal : xtpImageDisabled);
}

INT_PTR CMainStatusBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    INT_PTR nHit = CXTPStatusBar::OnToolHitTest(point, pTI);
    if (nHit != -1) {
        if (pTI == nullptr)
            return nHit;
        // Without the centring flag the tip appears near the pointer and not centred under the
        // whole control.
        pTI->uFlags &= ~static_cast<UINT>(TTF_CENTERTIP);
        // A pane's window of buttons (the trade-pane toggles) is no tool
        // itself: the button under the pointer is.
        const HWND hChild = reinterpret_cast<HWND>(pTI->uId);
        CPoint ptChild = point;
        ::MapWindowPoints(m_hWnd, hChild, &ptChild, 1);
        // The ID is a window handle only when TTF_IDISHWND is set; otherwise no child is searched.
        // Hidden buttons are skipped, so they give no tip.
        const HWND hButton = (pTI->uFlags & TTF_IDISHWND) != 0
            ? ::ChildWindowFromPointEx(hChild, ptChild, CWP_SKIPINVISIBLE) : nullptr;
        // A null result or the control itself means that there is no button under the pointer, and
        // the base class's answer stands.
        if (hButton != nullptr && hButton != hChild) {
            pTI->uId = reinterpret_cast<UINT_PTR>(hButton);
            nHit = ::GetDlgCtrlID(hButton);
        }
        return nHit;
    }
    // The base class found no tool here, so the panes are tested by their rectangles, and the pane
    // ID becomes the hit code.
    for (int i = 0; i < GetPaneCount(); ++i) {
        UINT nID = GetItemID(i);
        CRect rcItem;
        GetItemRect(i, &rcItem);
        // ID 0 is the separator, the message pane, which gets no tip.
        if (nID == 0 || !rcItem.PtInRect(point))
            continue;
        if (pTI != nullptr) {
            pTI->hwnd = m_hWnd;
            pTI->uId = nID;
            pTI->rect = rcItem;
            // The text is asked for when the tip is about to show, so it need not be known here.
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        return nID;
    }
    return -1;
}

// A button's tip is its pane's, else what the button says it does: its
// caption.
BOOL CMainStatusBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    // Only tips for child windows are answered here; pane tips and all other notifications go to
    // the base class.
    if (pInfo == nullptr || pInfo->hdr.code != TTN_NEEDTEXTA || (pInfo->uFlags & TTF_IDISHWND) == 0)
        return CXTPStatusBar::OnNotify(wParam, lParam, pResult);
    const HWND hButton = reinterpret_cast<HWND>(pInfo->hdr.idFrom);
    CXTPStatusBarPane* pPane = FindPane(static_cast<UINT>(::GetDlgCtrlID(hButton)));
    // Kept in a member because the tooltip reads the text after this method has returned. The
    // report button shares its ID with its pane and so finds a tip there.
    m_strButtonTip = pPane != nullptr ? pPane->GetTooltip() : CString();
    if (m_strButtonTip.IsEmpty())
        CWnd::FromHandle(hButton)->GetWindowText(m_strButtonTip);
    if (m_strButtonTip.IsEmpty())
        return CXTPStatusBar::OnNotify(wParam, lParam, pResult);
    pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCTSTR>(m_strButtonTip));
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

// Connection panes

void CMainStatusBar::UpdateLoginPane(int nType)
{
    // The connection types are shared with UpdateConnectPane; those that are not about the login
    // leave this pane as it is.
    CXTPStatusBarPane* pPane = FindPane(ID_STATUS_LOGIN);
    if (pPane == nullptr || (nType != STATUSCONN_LOGGEDIN && nType != STATUSCONN_LOGGEDOUT))
        return;
    pPane->SetTooltip(LoadResString(nType == STATUSCONN_LOGGEDIN ? kLoginConnected : kLoginDisconnected));
    // The enabled state also picks the image: on when logged in, off when logged out.
    pPane->SetEnabled(nType == STATUSCONN_LOGGEDIN);
}

void CMainStatusBar::UpdateConnectPane(int nType, CString* pTipOut)
{
    CXTPStatusBarPane* pPane = FindPane(ID_STATUS_CONNECT);
    if (pPane == nullptr)
        return;
    CString strTip = LoadResString(kQuoteDisconnected);
    switch (nType) {
    case STATUSCONN_CONNECTED: {
        // The animation has to end before the image is set, or its next frame would replace it.
        StopBlink();
        ShowPaneIconState(m_pIcons, ID_STATUS_CONNECT, xtpImageChecked);
        CString strName = LoginInfo(kQuoteServerName);
        CString strAltName = LoginInfo(kQuoteServerAltName);
        // The alternate name stands in when the first one is empty.
        if (strName.IsEmpty())
            strName = strAltName;
        if (strAltName.IsEmpty())
            strTip = LoadResString(kQuoteConnected);
        else
            strTip.Format(LoadResString(kQuoteServerFormat), (LPCTSTR)strName, "",
                (LPCTSTR)LoadResString(kQuoteConnected));
        if (ZNRTGetPullState() != 0)
            strTip += "(HTTP)";
        break;
    }
    case STATUSCONN_DISCONNECTED:
    case STATUSCONN_NONE:
        StopBlink();
        // The off image is copied into the normal slot because the pane is enabled below and would
        // otherwise not show it. The tip stays the disconnected text loaded above.
        ShowPaneIconState(m_pIcons, ID_STATUS_CONNECT, xtpImageDisabled);
        break;
    // The image is left to the animation, which writes its frames into the normal slot.
    case STATUSCONN_CONNECTING:
        StartBlink();
        strTip = LoadResString(kQuoteConnecting);
        break;
    default:
        return;
    }
    // The pane's update handler enables it at every idle update, which the
    // main window does not get while no dialog is open; its state shows in
    // its image, so it is enabled here as well.
    pPane->SetEnabled(TRUE);
    pPane->SetTooltip(strTip);
    pPane->Redraw();
    if (pTipOut != nullptr)
        *pTipOut = strTip;
}

void CMainStatusBar::StartBlink()
{
    // Repeated connecting reports must not throw the running animation back to its first frame.
    if (m_bBlinking)
        return;
    m_nBlinkFrame = 0;
    // The first frame shows immediately instead of after the first 200 ms.
    ShowBlinkFrame();
    SetTimer(kBlinkTimer, kBlinkTick, nullptr);
    m_bBlinking = TRUE;
}

void CMainStatusBar::StopBlink()
{
    if (!m_bBlinking)
        return;
    // The last frame stays in the pane's normal image; UpdateConnectPane replaces it right after
    // this call.
    KillTimer(kBlinkTimer);
    m_bBlinking = FALSE;
    m_nBlinkFrame = 0;
}

void CMainStatusBar::ShowBlinkFrame()
{
    HICON hFrame = BlinkIcon(m_nBlinkFrame);
    if (hFrame != nullptr)
        m_pIcons->SetIcon(hFrame, ID_STATUS_CONNECT, CSize(kIconSize, kIconSize), xtpImageNormal);
    // Runs 0, 1, 2, 3 and back to 0, which keeps the index within BlinkIcon's range.
    m_nBlinkFrame = (m_nBlinkFrame + 1) % 4;
    if (CXTPStatusBarPane* pPane = FindPane(ID_STATUS_CONNECT))
        pPane->Redraw();
}

void CMainStatusBar::UpdateMessageServerPane(CString* pTipOut, int* pStateOut)
{
    // Without a message manager an empty map is passed, so the pane reads as having no servers.
    static const CMapStringToPtr s_none;
    CMgrMsg* pMgrMsg = GetMgrMsg();
    ShowMessageServers(pMgrMsg != nullptr ? pMgrMsg->GetConnMap() : s_none, pTipOut, pStateOut);
}

void CMainStatusBar::ShowMessageServers(const CMapStringToPtr& conns, CString* pTipOut, int* pStateOut)
{
    // Without this pane the method returns early and leaves both output parameters untouched, so
    // callers should set them beforehand.
    CXTPStatusBarPane* pPane = FindPane(ID_STATUS_MSGSERVER);
    if (pPane == nullptr)
        return;
    CString strTip = LoadResString(kMsgServerTitle) + ":";
    // Holds the servers already named in the tip, as name, address and port, for example
    // Main[host:80].
    CStringArray listed;
    int nConnected = 0;
    int nCount = 0;
    POSITION pos = conns.GetStartPosition();
    while (pos != nullptr) {
        CString strName;
        void* p = nullptr;
        conns.GetNextAssoc(pos, strName, p);
        const auto* pConn = static_cast<const CMsgConn*>(p);
        if (pConn == nullptr)
            continue;
        // Counted before the check for duplicates: two connections to one server both count
        // towards the state, though the tip names the server once, with the state of the first one
        // met.
        ++nCount;
        if (pConn->m_bConnected)
            ++nConnected;
        // The HTTP modes reach the server at its web address. A server is
        // named by its display name; one the login server lists has none.
        const CString& strAddress = pConn->m_nDataMode == 1 || pConn->m_nDataMode == 2 ? pConn->m_strWebAddress
                                                                                       : pConn->m_strAddress;
        const CString& strShown = pConn->m_strServerName.IsEmpty() ? pConn->m_strName : pConn->m_strServerName;
        CString strServer;
        strServer.Format("%s[%s:%d]", (LPCTSTR)strShown, (LPCTSTR)strAddress, pConn->m_nPort);
        BOOL bListed = FALSE;
        for (INT_PTR i = 0; i < listed.GetSize() && !bListed; ++i)
            bListed = listed[i] == strServer;
        if (bListed)
            continue;
        listed.Add(strServer);
        CString strEntry;
        strEntry.Format("%s-%s ", (LPCTSTR)strServer,
            (LPCTSTR)LoadResString(pConn->m_bConnected ? kMsgConnected : kMsgDisconnected));
        strTip += strEntry;
    }
    // The state is 0 for no servers, 1 when all are connected and 2 otherwise. With three servers,
    // three connected give 1, while two or none give 2; the latter two differ in the pane, which
    // is disabled when none is connected.
    int nState = 0;
    if (nCount == 0) {
        strTip += " " + LoadResString(kNoMsgServer);
        pPane->SetEnabled(FALSE);
    } else if (nConnected == nCount) {
        ShowPaneIconState(m_pIcons, ID_STATUS_MSGSERVER, xtpImageChecked);
        nState = 1;
        pPane->SetEnabled(TRUE);
    } else if (nConnected > 0) {
        ShowPaneIconState(m_pIcons, ID_STATUS_MSGSERVER, xtpImageHot);
        nState = 2;
        pPane->SetEnabled(TRUE);
    } else {
        nState = 2;
        pPane->SetEnabled(FALSE);
    }
    pPane->SetTooltip(strTip);
    pPane->Redraw();
    if (pTipOut != nullptr)
        *pTipOut = strTip;
    if (pStateOut != nullptr)
        *pStateOut = nState;
}

void CMainStatusBar::UpdateClock(time_t tServer)
{
    int nIndex = CommandToIndex(ID_STATUS_CLOCK);
    if (nIndex < 0)
        return;
    // A server time of 0 means that none is known, and the local clock is used instead.
    CTime time(tServer != 0 ? tServer : CTime::GetCurrentTime().GetTime());
    SetPaneText(nIndex, time.Format(" %H:%M:%S "));
    // Painted at once, so the seconds do not wait for other messages to be handled first.
    if (m_hWnd != nullptr)
        UpdateWindow();
}

// Trade-pane toggles and the report button

BOOL CMainStatusBar::CreateTradePaneToggle(CTradePaneManager* pMgr)
{
    if (m_wndToggle.m_hWnd != nullptr)
        return TRUE;
    CFont* pFont = CFont::FromHandle(GetBarFont());
    m_wndToggle.SetManager(pMgr);
    if (!m_wndToggle.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
            ID_STATUS_TRADETOGGLE)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainStatusBar::CreateTradePaneToggle() - the window cannot be created");
        return FALSE;
    }
    // Inserting at the login pane's index puts the new pane to its left. With login at 2 the
    // toggles become 2 and login 3; the report pane then takes 3 and login moves to 4.
    AddIndicator(ID_STATUS_TRADETOGGLE, CommandToIndex(ID_STATUS_LOGIN));
    if (!m_wndToggle.CreateButtons(pFont)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainStatusBar::CreateTradePaneToggle() - a button cannot be created");
        return FALSE;
    }
    int nToggle = CommandToIndex(ID_STATUS_TRADETOGGLE);
    SetPaneText(nToggle, "");
    // The pane is sized from the buttons, so they must have been created by now.
    SetPaneInfo(nToggle, ID_STATUS_TRADETOGGLE, SBPS_NOBORDERS,
        m_wndToggle.GetButtonWidth(ID_STATUS_PANEMENU) + m_wndToggle.GetButtonWidth(ID_STATUS_CURPANE)
            + m_wndToggle.GetButtonWidth(ID_STATUS_REPORTPANE));
    if (!AddControl(&m_wndToggle, ID_STATUS_TRADETOGGLE, FALSE))
        return FALSE;
    m_bToggleShown = TRUE;

    CXTPStatusBarPane* pReport = AddIndicator(ID_STATUS_REPORTLIST, CommandToIndex(ID_STATUS_LOGIN));
    if (pReport == nullptr)
        return FALSE;
    pReport->SetTooltip(LoadResString(ID_STATUS_REPORTLIST));
    // The caption moves from the pane to the button; left in the pane, it would be drawn behind
    // the button as well.
    CString strCaption = pReport->GetText();
    pReport->SetText("");
    if (!m_btnReport.Create(strCaption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_CENTER,
            CRect(0, 0, 0, 0), this, ID_STATUS_REPORTLIST))
        return FALSE;
    m_btnReport.SetFont(pFont);
    // Gives the new report pane its width, which has to be known before the button is placed in
    // it.
    MeasureTextPanes();
    pReport->SetStyle(pReport->GetStyle() | SBPS_NOBORDERS);
    return AddControl(&m_btnReport, ID_STATUS_REPORTLIST, FALSE);
}

void CMainStatusBar::DestroyTradePaneToggle()
{
    m_wndToggle.DestroyButtons();
    // The manager goes with the window's trade panes.
    m_wndToggle.SetManager(nullptr);
}

void CMainStatusBar::ShowTradePaneToggle(BOOL bShow, int nWhat, BOOL bRemember)
{
    // nWhat selects what is shown or hidden: 1 the report button, 2 the order-pane button and its
    // menu, 3 the whole toggle window. Other values change nothing.
    int nIndex = CommandToIndex(ID_STATUS_TRADETOGGLE);
    if (nIndex < 0 || m_wndToggle.m_hWnd == nullptr)
        return;
    // The buttons are enabled or disabled along with being shown, because the pane width below is
    // taken from the enabled ones.
    auto showButton = [&](UINT nID) {
        if (CXTButton* pButton = m_wndToggle.GetButton(nID)) {
            pButton->EnableWindow(bShow);
            pButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        }
    };
    if (nWhat == 1 || nWhat == 2) {
        if (nWhat == 1) {
            showButton(ID_STATUS_REPORTPANE);
        } else {
            showButton(ID_STATUS_CURPANE);
            showButton(ID_STATUS_PANEMENU);
        }
        // Hiding takes off 5 more pixels: 60 left over gives 55, and 0 would give -5, which is
        // raised to 0.
        SetPaneWidth(nIndex, std::max(m_wndToggle.GetEnabledWidth() - (bShow ? 0 : 5), 0));
    } else if (nWhat == 3) {
        m_wndToggle.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        SetPaneWidth(nIndex, bShow ? m_wndToggle.GetButtonWidth(ID_STATUS_PANEMENU)
                    + m_wndToggle.GetButtonWidth(ID_STATUS_CURPANE) + m_wndToggle.GetButtonWidth(ID_STATUS_REPORTPANE)
                                   : 0);
        m_bToggleShown = bShow;
    } else {
        return;
    }
    // Without a manager there are no trade panes to move, so only the buttons have changed.
    CTradePaneManager* pMgr = m_wndToggle.GetManager();
    if (pMgr == nullptr)
        return;
    if (!bShow) {
        // Directions and visibility are saved before anything is changed, since the calls below
        // alter both. The show branch restores from these fields.
        m_nSavedCurrentDock = pMgr->GetOrderBarDirection();
        m_nSavedReportDock = pMgr->GetReportBarDirection();
        pMgr->SetReportBarDirection(3);
        // The query reports whether the pane is shown without changing it; the field keeps the
        // opposite.
        m_bSavedCurrentHidden = !m_wndToggle.TogglePane(-1, TRADEPANE_QUERY);
        m_wndToggle.TogglePane(-1, TRADEPANE_HIDE);
        m_bSavedReportHidden = !m_wndToggle.TogglePane(TRADEPANE_REPORT_ID, TRADEPANE_QUERY);
        m_wndToggle.TogglePane(TRADEPANE_REPORT_ID, TRADEPANE_HIDE);
        // The report pane is brought back if the manager remembers it as shown; the state saved
        // above is not affected by this.
        if (bRemember && pMgr->GetReportPaneWasShown())
            m_wndToggle.TogglePane(TRADEPANE_REPORT_ID, TRADEPANE_SHOW);
    } else {
        // Recorded before the saved state is restored below, so it tells how the report pane stood
        // while the toggles were hidden.
        if (bRemember)
            pMgr->SetReportPaneWasShown(m_wndToggle.TogglePane(TRADEPANE_REPORT_ID, TRADEPANE_QUERY));
        // The docking sides are put back before the panes, so that these reappear where they were.
        pMgr->SetOrderBarDirection(m_nSavedCurrentDock);
        pMgr->SetReportBarDirection(m_nSavedReportDock);
        m_wndToggle.TogglePane(-1, m_bSavedCurrentHidden ? TRADEPANE_HIDE : TRADEPANE_SHOW);
        m_wndToggle.TogglePane(TRADEPANE_REPORT_ID, m_bSavedReportHidden ? TRADEPANE_HIDE : TRADEPANE_SHOW);
    }
    m_wndToggle.RefreshTexts();
}

void CMainStatusBar::ToggleCurrentTradePane()
{
    // A pane ID of -1 stands for the current order pane.
    m_wndToggle.TogglePane(-1, TRADEPANE_TOGGLE);
    m_wndToggle.RefreshTexts();
}

void CMainStatusBar::ToggleTradeReportPane()
{
    m_wndToggle.TogglePane(TRADEPANE_REPORT_ID, TRADEPANE_TOGGLE);
    m_wndToggle.RefreshTexts();
}

void CMainStatusBar::RefreshTradePaneToggleTexts()
{
    // May be called before CreateTradePaneToggle has made the window.
    if (m_wndToggle.m_hWnd != nullptr)
        m_wndToggle.RefreshTexts();
}

void CMainStatusBar::OnUpdateTradePaneToggle(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nID == ID_STATUS_TRADETOGGLE) {
        pCmdUI->Enable(m_wndToggle.m_hWnd != nullptr && m_wndToggle.GetManager() != nullptr);
        return;
    }
    // The order-pane button acts on the current order pane.
    int nPaneID = pCmdUI->m_nID == ID_STATUS_CURPANE ? -1
        : pCmdUI->m_nID == ID_STATUS_REPORTPANE    ? TRADEPANE_REPORT_ID
                                                    : 0;
    // ID 0 marks a button that stands for no single pane; it is disabled and unchecked.
    BOOL bExists = nPaneID != 0 && m_wndToggle.m_hWnd != nullptr && m_wndToggle.GetPane(nPaneID) != nullptr;
    pCmdUI->Enable(bExists);
    pCmdUI->SetCheck(bExists && m_wndToggle.IsPaneShown(nPaneID) ? 1 : 0);
}

void CMainStatusBar::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// An empty handler still counts as handling the update, so the enabled state that UpdateLoginPane
// and ShowMessageServers set is left in place.
void CMainStatusBar::OnUpdateOwnState(CCmdUI*)
{
}

void CMainStatusBar::OnUpdateReportButton(CCmdUI* pCmdUI)
{
    // The style is a set of bits, so the report list may be switched on together with other
    // styles.
    BOOL bEnable = (GetAppSettings()->GetActReportStyle() & kReportListStyle) != 0;
    pCmdUI->Enable(bEnable);
    // The button is a window of its own and does not follow its pane's state. Comparing first
    // avoids a repaint at every idle update.
    if (m_btnReport.m_hWnd != nullptr && m_btnReport.IsWindowEnabled() != bEnable)
        m_btnReport.EnableWindow(bEnable);
}

void CMainStatusBar::OnReportButton()
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    // Posted, so the click handler returns before the list changes. The main window travels as a
    // CWnd pointer and not as a window handle, and the receiver has to cast it back accordingly.
    if (pFrameMgr != nullptr && pFrameMgr->m_hWnd != nullptr)
        pFrameMgr->PostMessage(kToggleReportList, 0, reinterpret_cast<LPARAM>(GetParent()));
}
