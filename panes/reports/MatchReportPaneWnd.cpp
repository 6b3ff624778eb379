/*
 * Runs the match-report pane: it subscribes the fills of the pane's accounts, feeds them to a list
 * and a marquee, and shows one of the two. Messages enter through OnMessageData, pass IsMyID, and
 * reach both views, so either can be shown later without loading again. IsMyID relies on
 * m_arMsgIDs, which RefillMsgIDs builds from the market types and AddAccount keeps in step with
 * the subscriptions. The mode data is the shared state behind layout, menus and subscriptions;
 * code that changes it must then lay out, repaint or subscribe anew itself, as ApplySettings does
 * for a whole set of changes.
 */
#include "panes/reports/MatchReportPaneWnd.h"

#include "base/AppPaths.h"
#include "base/LoginEntitlements.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/PostProxy/PostProxy.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/reports/MatchReportBarWnd.h"
#include "panes/reports/MatchReportModeData.h"
#include "panes/reports/MatchReportQueryRequest.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"

IMPLEMENT_DYNCREATE(CMatchReportPaneWnd, CPaneWnd)

namespace {

const UINT kPaneMenu = 9220;
const UINT kTitleText = 50260;
const UINT kNotLoggedIn = 57602;
const UINT kNotAllowed = 57603;
const UINT kCmdSettings = 6115;
// The speed commands follow one another, as do the two show-type commands, because the handlers
// get the value by subtracting the first ID.
const UINT kCmdSpeed1 = 9221;
const UINT kCmdSpeed3 = 9223;
const UINT kCmdShowTitle = 9224;
const UINT kCmdShowList = 9225;
const UINT kCmdShowMarquee = 9226;
const UINT kColorSetChanged = 0x604;
const int kMatchReportFunction = 14;
const int kTableRebuilt = 1;

BOOL Contains(const CStringArray& values, const CString& strValue)
{
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (values[i] == strValue)
            return TRUE;
    return FALSE;
}

// Order does not count: {A, B} and {B, A} are the same, so a mere reordering in the settings does
// not cause a new subscription.
BOOL SameAccounts(const CStringArray& oldAccounts, const CStringArray& newAccounts)
{
    if (oldAccounts.GetSize() != newAccounts.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < newAccounts.GetSize(); ++i)
        if (!Contains(oldAccounts, newAccounts[i]))
            return FALSE;
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CMatchReportPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMessageData)
    ON_MESSAGE(kColorSetChanged, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_MATCHREPORT_PANE_QUERY, OnQueryLink)
    ON_COMMAND_RANGE(6105, 6107, OnFontCommand)
    ON_COMMAND(kCmdSettings, OnSettings)
    ON_COMMAND_RANGE(kCmdSpeed1, kCmdSpeed3, OnSpeed)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdSpeed1, kCmdSpeed3, OnUpdateSpeed)
    ON_COMMAND(kCmdShowTitle, OnShowTitle)
    ON_UPDATE_COMMAND_UI(kCmdShowTitle, OnUpdateShowTitle)
    ON_COMMAND_RANGE(kCmdShowList, kCmdShowMarquee, OnShowType)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdShowList, kCmdShowMarquee, OnUpdateShowType)
END_MESSAGE_MAP()

CMatchReportPaneWnd::CMatchReportPaneWnd() = default;

CMatchReportPaneWnd::~CMatchReportPaneWnd() = default;

BOOL CMatchReportPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's background fill from painting over the list or marquee.
    cs.style |= WS_CLIPCHILDREN;
    // A class registered this way has no cursor and no background brush, so OnSetCursor and
    // OnEraseBkgnd supply both.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0);
    return CPaneWnd::PreCreateWindow(cs);
}

// NULL when the pane has no data for this mode or the data is of another class; callers have to
// test it.
CMatchReportModeData* CMatchReportPaneWnd::GetMatchReportModeData()
{
    return dynamic_cast<CMatchReportModeData*>(GetModeData(CMatchReportModeData::MODE));
}

int CMatchReportPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The empty rectangle is only a start; RecalcLayout gives the list its place. A list that
    // fails to be created stops the pane, while the marquee's result is not looked at, so later
    // code tests its window handle before using it.
    if (m_wndList.Create(this, CRect(0, 0, 0, 0), CMatchReportPaneListWnd::LIST_ID) != 0)
        return -1;
    m_wndMarquee.Create(this, CMatchReportMarqueeWnd::MARQUEE_ID);
    return 0;
}

void CMatchReportPaneWnd::OnDestroy()
{
    // The query server's IDs need a login; without one nothing is subscribed.
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData != NULL && g_pStockMgr != NULL) {
        CStringArray accounts;
        pData->GetAccounts(&accounts);
        CUIntArray types;
        pData->GetDisType(&types);
        // Accounts to drop go in the second argument, accounts to add in the first, here and in
        // the other calls. Each market type has its own subscriptions and needs its own call.
        for (INT_PTR i = 0; i < types.GetSize(); ++i)
            g_pStockMgr->SyncAIDSubscriptions(NULL, &accounts, static_cast<int>(types[i]), TRUE);
    }
    CPaneWnd::OnDestroy();
}

void CMatchReportPaneWnd::InitialUpdate()
{
    CPaneWnd::InitialUpdate();
    if (g_pStockMgr != NULL)
        g_pStockMgr->GetVexInfo(m_strVexID, m_strVexName, 0, TRUE);
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL)
        return;
    if (IsFunctionAllowed(kMatchReportFunction)) {
        // On a system page the accounts come from the application's match-report file and replace
        // the pane's own; ApplySettings writes that file back. The file's ID is taken over before
        // its accounts.
        if (IsOnSystemPage()) {
            CString strBID;
            CStringArray accounts;
            CMatchReportModeData file;
            GetAppPaths()->LoadMatchReport(&file, strBID, accounts);
            if (!file.GetBID().IsEmpty())
                pData->SetBID(file.GetBID());
            // The list filled by LoadMatchReport is overwritten here, so that accounts stored
            // under another query server than the login's come out empty.
            file.GetAccounts(&accounts);
            pData->SetAccounts(&accounts);
        }
        // Must come before AddAccount: an empty ID differs from any known server ID, and
        // GetAccounts would then return no accounts to subscribe.
        if (pData->GetBID().IsEmpty())
            pData->SetBID(m_strVexID);
        AddAccount(TRUE);
    }
    // The views are set up even when the function is not allowed; the pane then just stays without
    // fills.
    m_wndList.ResetLayout();
    m_wndMarquee.OnPaneReady();
    m_wndMarquee.ApplySpeed();
    ShowContent();
}

BOOL CMatchReportPaneWnd::IsOnSystemPage()
{
    CPageSet* pSet = GetPageSet();
    return pSet != NULL && pSet->IsSystemPage();
}

// Narrows the pane's accounts to those that pass IsUserAccount, as settings can list others too.
// The result is empty without mode data or when GetAccounts refuses.
void CMatchReportPaneWnd::CollectOwnAccounts(CMatchReportModeData* pData, CStringArray& own)
{
    own.RemoveAll();
    CStringArray accounts;
    if (pData != NULL)
        pData->GetAccounts(&accounts);
    for (INT_PTR i = 0; i < accounts.GetSize(); ++i)
        if (CMatchReportBarWnd::IsUserAccount(accounts[i]))
            own.Add(accounts[i]);
}

// Builds one message ID for each market type, in the order of the types. pData must not be NULL. A
// type whose lookup yields nothing still adds its entry, an empty one.
void CMatchReportPaneWnd::RefillMsgIDs(CMatchReportModeData* pData, BOOL bNeedLogin)
{
    m_arMsgIDs.RemoveAll();
    CUIntArray types;
    pData->GetDisType(&types);
    for (INT_PTR i = 0; i < types.GetSize(); ++i) {
        CString strID;
        CString strName;
        if (g_pStockMgr != NULL)
            g_pStockMgr->GetVexInfo(strID, strName, static_cast<int>(types[i]), bNeedLogin);
        m_arMsgIDs.Add(strID);
    }
}

// TRUE subscribes the user's own accounts for each market type; FALSE drops the subscriptions of
// the whole account list, not only of the own accounts.
void CMatchReportPaneWnd::AddAccount(BOOL bAdd)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || g_pStockMgr == NULL)
        return;
    CUIntArray types;
    pData->GetDisType(&types);
    if (!bAdd) {
        CStringArray accounts;
        pData->GetAccounts(&accounts);
        // With no IDs left, IsMyID turns down any message that still arrives after the drop.
        m_arMsgIDs.RemoveAll();
        for (INT_PTR i = 0; i < types.GetSize(); ++i)
            g_pStockMgr->SyncAIDSubscriptions(NULL, &accounts, static_cast<int>(types[i]), FALSE);
        return;
    }
    CStringArray own;
    CollectOwnAccounts(pData, own);
    if (own.IsEmpty())
        return;
    // The IDs are filled before subscribing, so that the first records to arrive can already be
    // matched.
    RefillMsgIDs(pData, TRUE);
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        g_pStockMgr->SyncAIDSubscriptions(&own, NULL, static_cast<int>(types[i]), TRUE);
}

// A message belongs to the pane when its ID is one of the subscribed message IDs, its key is an
// account of the user, and that account is in the pane's list. The account list is fetched last,
// after the tests that need no copy.
BOOL CMatchReportPaneWnd::IsMyID(CMsgSymbol* pSymbol)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pSymbol == NULL || pData == NULL || !Contains(m_arMsgIDs, pSymbol->m_strMsgID)
        || !CMatchReportBarWnd::IsUserAccount(pSymbol->m_strMsgKey))
        return FALSE;
    CStringArray accounts;
    pData->GetAccounts(&accounts);
    return Contains(accounts, pSymbol->m_strMsgKey);
}

BOOL CMatchReportPaneWnd::AddNotify(UINT, CMsgSymbol* pSymbol)
{
    if (!IsMyID(pSymbol))
        return FALSE;
    // Both views take the fill whichever is showing, so changing the show type needs no reload.
    m_wndList.AddReports(pSymbol);
    m_wndMarquee.AddReports(pSymbol);
    m_wndList.Invalidate();
    return TRUE;
}

LRESULT CMatchReportPaneWnd::OnMsgNotify(UINT nKind, CMsgSymbol* pSymbol)
{
    if (pSymbol == NULL || nKind > CMatchReportBarWnd::NOTIFY_KINDS)
        return 0;
    // Kinds 2 and 3 bring fills; kinds 1 and 4 take away the rows of the symbol's message ID and
    // account. Other kinds within the limit change nothing but still return 1.
    if (nKind == 2 || nKind == 3) {
        AddNotify(nKind, pSymbol);
    } else if (nKind == 1 || nKind == 4) {
        CStringArray ids;
        CStringArray accounts;
        ids.Add(pSymbol->m_strMsgID);
        accounts.Add(pSymbol->m_strMsgKey);
        m_wndList.RemoveReports(ids, accounts);
        m_wndList.Invalidate();
        // The marquee is refilled from what the list has left, so the removal rule lives in the
        // list alone and both views agree.
        m_wndMarquee.SetReports(m_wndList.GetLines());
        m_wndMarquee.Reload();
    }
    return 1;
}

LRESULT CMatchReportPaneWnd::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    return OnMsgNotify(static_cast<UINT>(wParam), reinterpret_cast<CMsgSymbol*>(lParam));
}

LRESULT CMatchReportPaneWnd::OnQuoteData(WPARAM wParam, LPARAM)
{
    if (IsReady() && wParam == kTableRebuilt) {
        m_wndList.ClearReports();
        m_wndList.Invalidate();
    }
    return 0;
}

LRESULT CMatchReportPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    int nState = 0;
    if (!IsReady() || !CMatchReportBarWnd::ReadConnState(wParam, lParam, &nState))
        return 0;
    // States 2 and 3 subscribe, if the function is allowed, and state 0 drops the subscriptions
    // without asking for that right. Any other state that can be read changes nothing but counts
    // as handled.
    if ((nState == 2 || nState == 3) && IsFunctionAllowed(kMatchReportFunction))
        AddAccount(TRUE);
    else if (nState == 0)
        AddAccount(FALSE);
    return 1;
}

LRESULT CMatchReportPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    Invalidate();
    m_wndList.OnColorSetChange();
    if (m_wndMarquee.GetSafeHwnd() != NULL)
        m_wndMarquee.Invalidate(FALSE);
    return 0;
}

// Empties the buffers, then the views, then drops and retakes each subscription. The order
// matters: records sent again must land in emptied buffers and views, or a later clearing would
// remove them. Two message IDs and three accounts make six pairs to go through.
LRESULT CMatchReportPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (!IsReady() || pData == NULL)
        return 0;
    CStringArray own;
    CollectOwnAccounts(pData, own);
    for (INT_PTR i = 0; i < m_arMsgIDs.GetSize(); ++i)
        for (INT_PTR j = 0; j < own.GetSize(); ++j) {
            ZNMsgClearBuffer(m_arMsgIDs[i], own[j]);
            if (g_pStockMgr != NULL)
                g_pStockMgr->ClearMsgKey(m_arMsgIDs[i], own[j]);
        }
    m_wndList.ClearReports();
    m_wndList.Invalidate();
    m_wndMarquee.ResetData();
    m_wndMarquee.Reload();
    Invalidate();
    // A subscription taken anew makes the message server send its records again.
    for (INT_PTR i = 0; i < m_arMsgIDs.GetSize() && g_pStockMgr != NULL; ++i)
        for (INT_PTR j = 0; j < own.GetSize(); ++j) {
            g_pStockMgr->SubscribeMsgKey(m_arMsgIDs[i], own[j], FALSE);
            g_pStockMgr->SubscribeMsgKey(m_arMsgIDs[i], own[j], TRUE);
        }
    return 0;
}

LRESULT CMatchReportPaneWnd::OnQueryLink(WPARAM wParam, LPARAM)
{
    // wParam is a pointer to the request, which must stay valid until this call returns.
    return OpenMatchReportQuery(this, reinterpret_cast<const MatchReportQueryRequest*>(wParam));
}

int CMatchReportPaneWnd::GetTitleHeight()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || pData->GetShowTitle() == 0)
        return 0;
    // The text height is measured once and kept; -1 asks for a new measurement. Without a window
    // it stays negative and the height below comes out as 0.
    if (m_nTitleFontHeight < 0 && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        CFont* pFont = pData->GetLargerFont(0);
        CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
        m_nTitleFontHeight = dc.GetTextExtent("國").cy;
        if (pFont != NULL)
            dc.SelectObject(pOld);
    }
    const int h = std::max(m_nTitleFontHeight, 0);
    // One and a half times the text height in whole numbers: 16 gives 24, and 17 gives 17 + 8 =
    // 25.
    return h + h / 2;
}

// Only the child of the current show type is placed, so a change of type must be followed by a
// call here. The list starts below the title: with a title of 24 in a pane 100 high it gets 76.
// The marquee takes the whole pane.
void CMatchReportPaneWnd::RecalcLayout(int cx, int cy)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL)
        return;
    if (pData->GetShowType() == 0 && m_wndList.GetSafeHwnd() != NULL) {
        const int nTitle = GetTitleHeight();
        // A pane lower than its title would give a negative height; the list gets 0 instead.
        m_wndList.SetWindowPos(NULL, 0, nTitle, cx, std::max(cy - nTitle, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (pData->GetShowType() == 1 && m_wndMarquee.GetSafeHwnd() != NULL) {
        m_wndMarquee.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Shows the child of the current type and hides the other. A hidden marquee is also paused, and on
// its return it is started if its run state is 0 and then released from the pause. A type other
// than 0 or 1 leaves both children as they are.
void CMatchReportPaneWnd::ShowContent()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || m_wndList.GetSafeHwnd() == NULL)
        return;
    const BOOL bMarquee = m_wndMarquee.GetSafeHwnd() != NULL;
    if (pData->GetShowType() == 1) {
        if (bMarquee) {
            if (m_wndMarquee.GetRunState() == 0)
                m_wndMarquee.SetRunState(1);
            m_wndMarquee.Pause(FALSE);
            m_wndMarquee.Invalidate(FALSE);
            m_wndMarquee.ShowWindow(SW_SHOW);
        }
        m_wndList.ShowWindow(SW_HIDE);
    } else if (pData->GetShowType() == 0) {
        if (bMarquee) {
            m_wndMarquee.ShowWindow(SW_HIDE);
            m_wndMarquee.Pause(TRUE);
        }
        m_wndList.ShowWindow(SW_SHOW);
    }
}

void CMatchReportPaneWnd::Relayout()
{
    // Dropped before RecalcLayout, which would otherwise place the list by the height of the old
    // font.
    m_nTitleFontHeight = -1;
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
    Invalidate();
    m_wndList.ApplyFont();
    m_wndMarquee.RemeasureAll();
}

void CMatchReportPaneWnd::InvalidateAll()
{
    Invalidate();
    if (m_wndMarquee.GetSafeHwnd() != NULL)
        m_wndMarquee.Invalidate(FALSE);
    if (m_wndList.GetSafeHwnd() != NULL)
        m_wndList.Invalidate();
}

void CMatchReportPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    // Minimising or an empty size leaves the children where they were.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        RecalcLayout(cx, cy);
}

BOOL CMatchReportPaneWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetPaneColor(20, RGB(0, 0, 0)));
    // TRUE tells Windows that the background is done.
    return TRUE;
}

void CMatchReportPaneWnd::DrawPane(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetPaneColor(20, RGB(0, 0, 0)));
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL)
        return;
    const int nTitle = GetTitleHeight();
    // With the title off, the background is all there is to draw; the child windows paint the
    // rest.
    if (nTitle == 0)
        return;
    CFont* pFont = pData->GetLargerFont(0);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetPaneColor(21, RGB(255, 255, 255)));
    CRect rcTitle(rc.left + 2, rc.top, rc.right, rc.top + nTitle);
    pDC->DrawText(LoadResString(kTitleText), &rcTitle, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (pFont != NULL)
        pDC->SelectObject(pOld);
}

// Only the device context and the scale are used, so the output starts at the origin the caller
// has set.
void CMatchReportPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

int CMatchReportPaneWnd::Print(CDC* pDC, int nScale)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pDC == NULL || pData == NULL)
        return 0;
    if (pData->GetShowTitle() != 0)
        DrawPane(pDC);
    if (pData->GetShowType() == 0 && m_wndList.GetSafeHwnd() != NULL) {
        CRect rcList;
        m_wndList.GetWindowRect(&rcList);
        ScreenToClient(&rcList);
        // The viewport origin counts in device units, so the list's offset in the pane is
        // multiplied by the scale: a list 24 down at scale 4 prints 96 down.
        const CPoint ptShift(rcList.left * nScale, rcList.top * nScale);
        // Setting the origin to zero serves to get the old one back as the return value; it is
        // restored after the list has printed, so the caller's next output is not shifted.
        const CPoint ptOrigin = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOrigin.x + ptShift.x, ptOrigin.y + ptShift.y);
        m_wndList.Print(pDC, nScale);
        pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
    } else if (pData->GetShowType() == 1 && m_wndMarquee.GetSafeHwnd() != NULL) {
        m_wndMarquee.Print(pDC);
    }
    return 1;
}

BOOL CMatchReportPaneWnd::CanOpenSettings(BOOL bHasModeData)
{
    if (bHasModeData && !IsFunctionAllowed(kMatchReportFunction))
        return FALSE;
    return bHasModeData;
}

void CMatchReportPaneWnd::RedrawIfDirty(BOOL bDefer)
{
    if (m_wndMarquee.GetSafeHwnd() == NULL)
        return;
    // While held, the marquee is not told to repaint; the release asks for one full repaint.
    m_wndMarquee.SetHold(bDefer);
    if (!bDefer)
        m_wndMarquee.Invalidate(FALSE);
}

CString CMatchReportPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    // The text's resource number is the base plus the pane's mode, so mode 14 reads the string at
    // PANE_MODE_TEXT_BASE + 14.
    return pItem != NULL ? LoadResString(PANE_MODE_TEXT_BASE + static_cast<UINT>(pItem->GetMode())) : CString();
}

void CMatchReportPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The list hands these two up: posting them back would never end.
    if (nChar == VK_BACK || nChar == VK_SPACE) {
        if (!HandleKey(nChar))
            CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (m_wndList.GetSafeHwnd() != NULL)
        m_wndList.PostMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

BOOL CMatchReportPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Whole notches of 120 only: 60 gives 0 and does nothing, while 240 gives 2 but still scrolls
    // one page, as only the sign is used.
    const int nNotches = zDelta / WHEEL_DELTA;
    if (nNotches != 0 && m_wndList.GetSafeHwnd() != NULL)
        m_wndList.SendMessage(WM_VSCROLL, nNotches > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return TRUE;
}

BOOL CMatchReportPaneWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void CMatchReportPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (GetMatchReportModeData() == NULL)
        return;
    CPaneActivateGuard guard(this);
    CMenu menu;
    if (!menu.LoadMenu(kPaneMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    // The marquee stands still while the menu is open. Its earlier hold is remembered and put back
    // instead of simply being cleared, since RedrawIfDirty may have set it for its own reason.
    const BOOL bHeld = m_wndMarquee.GetSafeHwnd() != NULL && m_wndMarquee.GetHold();
    if (m_wndMarquee.GetSafeHwnd() != NULL)
        m_wndMarquee.SetHold(TRUE);
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    CustomizeContextMenu(pPopup);
    CXTPCommandBars::TrackPopupMenu(pPopup, 0, point.x, point.y, GetMainFrameOf(this));
    if (m_wndMarquee.GetSafeHwnd() != NULL)
        m_wndMarquee.SetHold(bHeld);
}

void CMatchReportPaneWnd::OnFontCommand(UINT nID)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (!IsReady() || pData == NULL)
        return;
    if (nID == 6105)
        pData->EnlargeFont();
    else if (nID == 6106)
        pData->ShrinkFont();
    else
        pData->ResetFontSize();
    // The new size changes the title height, the list's rows and the marquee's text widths, so all
    // are measured again.
    Relayout();
    SetPageModified(2);
}

void CMatchReportPaneWnd::OnSpeed(UINT nID)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    // The command's distance from the first one, plus 1, is the speed: 9222 gives 2. Picking the
    // current speed returns below without marking the page as modified.
    const int nSpeed = static_cast<int>(nID - kCmdSpeed1) + 1;
    if (pData == NULL || pData->GetSpeed() == nSpeed)
        return;
    pData->SetSpeed(nSpeed);
    m_wndMarquee.ApplySpeed();
    SetPageModified(2);
}

void CMatchReportPaneWnd::OnUpdateSpeed(CCmdUI* pCmdUI)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    const BOOL bMarquee = pData != NULL && pData->GetShowType() != 0;
    pCmdUI->Enable(bMarquee);
    // The reverse of OnSpeed: speed 2 checks command 9222. pData is read only when bMarquee holds,
    // which rules out NULL.
    pCmdUI->SetCheck(bMarquee && pCmdUI->m_nID == static_cast<UINT>(pData->GetSpeed()) + 9220);
}

void CMatchReportPaneWnd::OnShowTitle()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL)
        return;
    pData->SetShowTitle(pData->GetShowTitle() != 0 ? 0 : 1);
    CRect rc;
    GetClientRect(&rc);
    // The list's top edge depends on the title, so it must move at once.
    RecalcLayout(rc.Width(), rc.Height());
    Invalidate();
    SetPageModified(2);
}

void CMatchReportPaneWnd::OnUpdateShowTitle(CCmdUI* pCmdUI)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    // The marquee fills the whole pane and leaves no room for a title, so the command is off
    // there.
    pCmdUI->Enable(pData != NULL && pData->GetShowType() != 1);
    pCmdUI->SetCheck(pData != NULL && pData->GetShowTitle() != 0);
}

void CMatchReportPaneWnd::OnShowType(UINT nID)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    // 9225 gives 0, the list, and 9226 gives 1, the marquee.
    const int nType = static_cast<int>(nID - kCmdShowList);
    if (pData == NULL || pData->GetShowType() == nType)
        return;
    // Stored first, because ShowContent and RecalcLayout read the type from the mode data.
    pData->SetShowType(nType);
    ShowContent();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
    Invalidate();
    SetPageModified(2);
}

void CMatchReportPaneWnd::OnUpdateShowType(CCmdUI* pCmdUI)
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pData != NULL && pCmdUI->m_nID == static_cast<UINT>(pData->GetShowType()) + kCmdShowList);
}

void CMatchReportPaneWnd::OnSettings()
{
    if (!MUSIsLogin()) {
        ShowMessageID(this, kNotLoggedIn, MB_OK);
        return;
    }
    if (!IsFunctionAllowed(kMatchReportFunction)) {
        ShowMessageID(this, kNotAllowed, MB_OK);
        return;
    }
    CMatchReportModeData* pData = GetMatchReportModeData();
    // A locked page ends the command without a message, unlike the two cases above.
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The editor works on a copy, so a cancelled dialog leaves the pane alone and ApplySettings
    // can still compare old with new.
    CMatchReportModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CMatchReportModeData::MODE, this, copy) && ApplySettings(pData, &copy))
        Invalidate();
}

// Takes over pNew and does only the work its differences call for: layout, speed, font, title, and
// last the subscriptions. FALSE comes only from a NULL argument; TRUE does not mean that anything
// changed.
BOOL CMatchReportPaneWnd::ApplySettings(CMatchReportModeData* pCur, CMatchReportModeData* pNew)
{
    if (pCur == NULL || pNew == NULL)
        return FALSE;
    SetPageModified(2);
    // The old values must be read before CopyFrom overwrites them; the comparisons and the
    // dropping of old subscriptions below depend on them.
    const int nOldTitle = pCur->GetShowTitle();
    const int nOldType = pCur->GetShowType();
    const int nOldSpeed = pCur->GetSpeed();
    const BOOL bFont = pCur->GetFontSize() != pNew->GetFontSize()
        || pCur->GetFontSetting().GetTextFace() != pNew->GetFontSetting().GetTextFace()
        || pCur->GetFontSetting().GetDigitFace() != pNew->GetFontSetting().GetDigitFace();
    CStringArray oldAccounts;
    pCur->GetAccounts(&oldAccounts);
    CUIntArray oldTypes;
    pCur->GetDisType(&oldTypes);
    pCur->CopyFrom(pNew);
    CRect rc;
    GetClientRect(&rc);
    if (nOldType != pCur->GetShowType() || nOldSpeed != pCur->GetSpeed()) {
        RecalcLayout(rc.Width(), rc.Height());
        ShowContent();
        InvalidateAll();
    }
    if (nOldSpeed != pCur->GetSpeed()) {
        m_wndMarquee.ApplySpeed();
        InvalidateAll();
    }
    if (bFont)
        Relayout();
    if (nOldTitle != pCur->GetShowTitle()) {
        RecalcLayout(rc.Width(), rc.Height());
        InvalidateAll();
    }
    CStringArray newAccounts;
    pCur->GetAccounts(&newAccounts);
    CUIntArray newTypes;
    pCur->GetDisType(&newTypes);
    // With the same accounts and market types the rows and subscriptions stay, so a change of font
    // or speed does not empty the views.
    if (SameAccounts(oldAccounts, newAccounts) && !CMatchReportBarWnd::TypesDiffer(oldTypes, newTypes))
        return TRUE;
    // The rows belong to the old accounts or types, so they go even when the function is not
    // allowed and nothing is subscribed below.
    m_wndList.ClearReports();
    m_wndMarquee.ResetData();
    m_wndMarquee.Reload();
    InvalidateAll();
    if (!IsFunctionAllowed(kMatchReportFunction))
        return TRUE;
    CStringArray own;
    CollectOwnAccounts(pCur, own);
    // Counterpart of InitialUpdate, which reads the accounts of a system page from this file. Only
    // the user's own accounts are written.
    if (IsOnSystemPage())
        GetAppPaths()->SaveMatchReport(pCur, own);
    // IsMyID must know the new message IDs before the new subscriptions bring records.
    RefillMsgIDs(pCur, FALSE);
    if (g_pStockMgr != NULL) {
        // Old subscriptions are dropped under the old types before new ones are taken. Going from
        // {A, B} to {B, C} the other way round, the drop would take B away again.
        for (INT_PTR i = 0; i < oldTypes.GetSize(); ++i)
            g_pStockMgr->SyncAIDSubscriptions(NULL, &oldAccounts, static_cast<int>(oldTypes[i]), FALSE);
        for (INT_PTR i = 0; i < newTypes.GetSize(); ++i)
            g_pStockMgr->SyncAIDSubscriptions(&own, NULL, static_cast<int>(newTypes[i]), FALSE);
    }
    InvalidateAll();
    return TRUE;
}
