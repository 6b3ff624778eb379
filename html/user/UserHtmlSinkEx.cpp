/*
 * Puts the HTML control and a panel of symbol lists side by side as items of one shortcut bar,
 * under a title strip with a collapse button. OnCreate builds bar, control, panel and button in an
 * order where each parent window exists before its children. A click in the panel filters the
 * list's symbols, remembers them and sends them on; a login notice compares that memory with the
 * list manager and either rebuilds the panel or sends again. The collapse flag, the expanded
 * rectangle and the active item live in the pane's mode data, which layout, painting and printing
 * consult.
 */
#include "html/user/UserHtmlSinkEx.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"
#include "base/MainWindow.h"
#include "html/user/UserPaneModeData.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockMgr.h"

#include <cstring>
#include <functional>

IMPLEMENT_DYNCREATE(CUserHtmlSinkEx, CUserHtmlSink)

BEGIN_MESSAGE_MAP(CUserHtmlSinkEx, CUserHtmlSink)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(XTPWM_SHORTCUTBAR_NOTIFY, OnBarNotify)
    ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnPanelNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChanged)
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnUserAction)
    ON_COMMAND(kCollapseID, OnCollapse)
END_MESSAGE_MAP()

namespace {

const UINT kPageCaption = 62904;
const UINT kListCaption = 62905;
const UINT kTitleText = 62906;
const UINT kTipExpanded = 62918;
const UINT kTipCollapsed = 62919;
const int kBackColor = 20;
const int kTitleColor = 21;
const int kSmallScreen = 1024;
const int kSmallFontSize = 14;
// A login-server command of kind 4 at offset 72: the user's lists changed.
const WPARAM kMUSCommand = 3;
const size_t kMUSKindOffset = 72;
const int kMUSListKind = 4;
// The symbols a list sends: type 1, sub-type 2.
const int kSentType = 1;
const int kSentSubType = 2;

CString Text(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// Separate from the base class's PrintCache, and shared by the windows of this class.
CMemDCCache& PrintCacheEx()
{
    static CMemDCCache s_cache;
    return s_cache;
}

} // namespace

// Both managers stay null when there is no stock manager, so the code that uses them tests for
// that first.
CUserHtmlSinkEx::CUserHtmlSinkEx()
{
    if (g_pStockMgr != NULL) {
        m_pListMgr = g_pStockMgr->GetSymbolListMgr();
        m_pTableMgr = g_pStockMgr->GetSymbolTableMgr();
    }
}

int CUserHtmlSinkEx::FontSizeForMonitor(int nMonitorWidth)
{
    return nMonitorWidth > 0 && nMonitorWidth <= kSmallScreen ? kSmallFontSize : 0;
}

// Only the right edge ever moves. A rectangle from 100 to 400 in a splitter 240 wide comes back as
// 100 to 180; in a splitter 300 wide or more it comes back unchanged.
CRect CUserHtmlSinkEx::ExpandedRect(const CRect& rcBefore, int nSplitWidth)
{
    CRect rc = rcBefore;
    if (nSplitWidth < rc.Width())
        rc.right = rc.left + nSplitWidth / 3;
    return rc;
}

int CUserHtmlSinkEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The direct base's OnCreate is passed over, because the HTML control is made below as a child
    // of the bar and not of this window.
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 from here on makes Windows destroy the half-built window, so OnDestroy must
    // cope with children that were not made.
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    if (!CreateBar() || CreateOwnHtmlCtrl(&m_bar) == NULL)
        return -1;
    int nMonitorWidth = 0;
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain != NULL) {
        CRect rcFrame;
        pMain->GetFrameWnd()->GetWindowRect(&rcFrame);
        // GetMonitorInfo fails unless cbSize is set beforehand. The monitor is the one nearest the
        // main frame, not the pane; if it cannot be found the width stays 0 and so does the font
        // size.
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        HMONITOR hMonitor = ::MonitorFromRect(&rcFrame, MONITOR_DEFAULTTONEAREST);
        if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &info))
            nMonitorWidth = info.rcMonitor.right - info.rcMonitor.left;
    }
    // The size is kept because OnColorSetChanged applies it again.
    m_nFontSize = FontSizeForMonitor(nMonitorWidth);
    ApplyFontSetting(m_nFontSize);
    if (!CreatePanel())
        return -1;
    CXTPShortcutBarItem* pPage = m_bar.AddItem(kPageItem, GetHtmlCtrl());
    pPage->SetCaption(Text(kPageCaption));
    pPage->SetTooltip(Text(kPageCaption));
    CXTPShortcutBarItem* pLists = m_bar.AddItem(kListItem, &m_panel);
    pLists->SetCaption(Text(kListCaption));
    pLists->SetTooltip(Text(kListCaption));
    AddListGroup();
    CUserPaneModeData* pData = GetPaneModeData();
    const int nActive = pData != NULL ? pData->GetActiveItem() : CUserPaneModeData::DEFAULT_ACTIVE_ITEM;
    // The saved id may match no item, in which case nothing is selected here. Both items must be
    // in the bar before this lookup.
    if (CXTPShortcutBarItem* pItem = m_bar.FindItem(static_cast<UINT>(nActive)))
        m_bar.SelectItem(pItem);
    if (!m_button.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, CRect(0, 0, 0, 0), this, kCollapseID))
        return -1;
    if (GetColorSetOf(this) == NULL)
        return -1;
    InitButtonBitmap();
    // The tip starts with the expanded text; ShowButtonState below corrects it when the saved
    // state is collapsed. A tip that cannot be made does not stop the window.
    if (m_tip.Create(this, TTS_ALWAYSTIP))
        m_tip.AddTool(&m_button, kTipExpanded);
    ShowButtonState();
    return 0;
}

BOOL CUserHtmlSinkEx::CreateBar()
{
    if (!m_bar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kBarID))
        return FALSE;
    m_bar.SetTheme(3);
    m_bar.ShowActiveItemsOnTop(FALSE);
    m_bar.AllowFreeResize(FALSE);
    m_bar.ShowExpandButton(FALSE);
    m_bar.AllowCollapse(FALSE);
    m_bar.SetSingleSelection(TRUE);
    m_bar.ShowGripper(FALSE);
    m_bar.SetToolTipStyle(5);
    m_bar.SetExpandedLinesCount(2);
    return TRUE;
}

// The bar must exist first, since it is the panel's parent.
BOOL CUserHtmlSinkEx::CreatePanel()
{
    if (m_bar.GetSafeHwnd() == NULL
        || !m_panel.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), &m_bar,
            kListItem))
        return FALSE;
    // The parent is the bar, but the owner is this window, so that the panel's notices reach
    // OnPanelNotify.
    m_panel.SetOwner(this);
    m_panel.SetTheme(11);
    m_panel.SetHotTrackStyle(3);
    m_panel.SetItemLayout(0);
    m_panel.SetSelectItemOnFocus(TRUE);
    m_panel.AllowDrag(FALSE);
    m_panel.SetBehaviour(0);
    return TRUE;
}

// FillLists finds the group by its id, so the group has to be added before the call. OnLoginNotify
// also comes here after removing the old groups.
void CUserHtmlSinkEx::AddListGroup()
{
    CXTPTaskPanelGroup* pGroup = m_panel.AddGroup(kListGroup);
    pGroup->SetCaption(Text(kListCaption));
    pGroup->ShowCaption(TRUE);
    pGroup->SetExpanded(TRUE);
    FillLists();
}

// An item's id is its index in m_lists, and SendListOf and FocusedListChanged rely on that. A list
// whose details cannot be read keeps a blank entry but gets no item, so with three lists and a
// failure at 1 the items are 0 and 2 and still match.
void CUserHtmlSinkEx::FillLists()
{
    CXTPTaskPanelGroup* pGroup = dynamic_cast<CXTPTaskPanelGroup*>(m_panel.FindItem(kListGroup));
    if (pGroup == NULL || m_pListMgr == NULL)
        return;
    const int nCount = m_pListMgr->GetMUSymbolListCount(1);
    if (nCount <= 0) {
        m_panel.Reposition();
        return;
    }
    m_lists.assign(static_cast<size_t>(nCount), MUSymbolListInfo{});
    m_mapListIndex.clear();
    for (int i = 0; i < nCount; ++i) {
        MUSymbolListInfo& info = m_lists[static_cast<size_t>(i)];
        if (!m_pListMgr->GetMUSymbolListInfo(i, &info, 1))
            continue;
        CXTPTaskPanelGroupItem* pItem = pGroup->AddLinkItem(static_cast<UINT>(i));
        pItem->SetCaption(info.m_szName);
        // The item count is tested instead of the index because entry 0 may have been skipped.
        if (pGroup->GetItemCount() == 1)
            pItem->SetItemSelected(TRUE);
        m_mapListIndex[CString(info.m_szID)] = i;
    }
    m_panel.Reposition();
}

// Children go before their parent: panel and control first, then the bar, and the base handler
// last. Each handle is checked because creation may have stopped early.
void CUserHtmlSinkEx::OnDestroy()
{
    if (m_panel.GetSafeHwnd() != NULL)
        m_panel.DestroyWindow();
    CMUHtmlCtrl* pCtrl = GetHtmlCtrl();
    // The control is the bar's child: it goes before the bar does.
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL) {
        pCtrl->SetHtmlExternal(NULL);
        pCtrl->DestroyWindow();
    }
    if (m_bar.GetSafeHwnd() != NULL)
        m_bar.DestroyWindow();
    CUserHtmlSink::OnDestroy();
}

// A pane without mode data counts as expanded.
BOOL CUserHtmlSinkEx::IsCollapsed() const
{
    CUserPaneModeData* pData = GetPaneModeData();
    return pData != NULL && pData->GetCollapse() != 0;
}

// Lays out the bar, not the control itself, which is the bar's child. Expanded at 300 by 200, the
// button sits at x 284 in the title strip and the bar gets the 182 units below it; collapsed, the
// bar is hidden and the button spans the strip at half height.
void CUserHtmlSinkEx::MoveHtmlCtrl(int cx, int cy)
{
    // A size can arrive before OnCreate has made the children.
    if (m_bar.GetSafeHwnd() == NULL || m_button.GetSafeHwnd() == NULL)
        return;
    m_rcTitle.SetRect(0, 0, cx, kTitleHeight);
    if (!IsCollapsed()) {
        m_button.MoveWindow(cx - kStripWidth, 0, kStripWidth, kTitleHeight);
        m_bar.MoveWindow(0, kTitleHeight, cx, cy - kTitleHeight);
        m_bar.ShowWindow(SW_SHOW);
    } else {
        m_button.MoveWindow(0, cy / 2, cx, kStripWidth);
        m_bar.MoveWindow(0, 0, 0, 0);
        m_bar.ShowWindow(SW_HIDE);
    }
    Invalidate();
}

// OnPaint fills the whole client area, so erasing first would only cause flicker.
BOOL CUserHtmlSinkEx::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Serves both the screen and PrintContent, and draws nothing while collapsed. The text stops 16
// units short of the right edge, where the button lies.
void CUserHtmlSinkEx::DrawTitle(CDC* pDC, const CRect& rcTitle)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || GetPaneModeData() == NULL || IsCollapsed())
        return;
    pDC->SetBkColor(pColors->GetColor(kBackColor));
    pDC->SetTextColor(pColors->GetColor(kTitleColor));
    pDC->SetBkMode(OPAQUE);
    // The font is a stock object and needs no deleting, but the caller's own font must be selected
    // back into its DC.
    HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    CRect rcText = rcTitle;
    rcText.right -= kStripWidth;
    rcText.left += 2;
    pDC->DrawText(Text(kTitleText), &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void CUserHtmlSinkEx::OnPaint()
{
    // The paint DC is made before the colour check because it validates the update region;
    // returning without it would bring WM_PAINT again and again.
    CPaintDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, pColors->GetColor(kBackColor));
    DrawTitle(&dc, m_rcTitle);
}

// Two images a colour style: expanded, then collapsed.
BOOL CUserHtmlSinkEx::InitButtonBitmap()
{
    CColorSet* pColors = GetColorSetOf(this);
    // Style 0 starts at image 0 and style 1 at image 2.
    return pColors != NULL && m_button.InitBitmap(kCollapseID, CSize(16, 16), 2 * pColors->GetStyle());
}

// Reads the flag from the mode data, so it must run after the flag has been changed.
void CUserHtmlSinkEx::ShowButtonState()
{
    const BOOL bCollapsed = IsCollapsed();
    m_button.SetCheck(bCollapsed ? 1 : 0);
    if (m_tip.GetSafeHwnd() != NULL)
        m_tip.UpdateTipText(bCollapsed ? kTipCollapsed : kTipExpanded, &m_button);
}

void CUserHtmlSinkEx::OnCollapse()
{
    ToggleCollapse();
}

// Nothing changes, not even the flag, unless splitter, frame and mode data are all there.
void CUserHtmlSinkEx::ToggleCollapse()
{
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    CPageSplitWnd* pSplit = pView != NULL ? pView->GetCurrentSplit() : NULL;
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
    CUserPaneModeData* pData = GetPaneModeData();
    if (pSplit == NULL || pSplit->GetSafeHwnd() == NULL || pFrame == NULL || pData == NULL)
        return;
    // The pane's place in the splitter: that is what collapsing narrows.
    CRect rcPane;
    pFrame->GetWindowRect(&rcPane);
    pSplit->ScreenToClient(&rcPane);
    CRect rcTo;
    // The flag changes before anything is moved, because MoveHtmlCtrl picks its layout from it.
    // Collapsing stores the full rectangle and keeps the left edge: a pane from 100 to 400 shrinks
    // to 100 to 116.
    if (pData->GetCollapse() == 0) {
        pData->SetCollapse(1);
        pData->SetPreClient(rcPane.left, rcPane.top, rcPane.right, rcPane.bottom);
        rcTo.SetRect(rcPane.left, rcPane.top, rcPane.left + kStripWidth, rcPane.bottom);
    } else {
        pData->SetCollapse(0);
        CRect rcSplit;
        pSplit->GetClientRect(&rcSplit);
        rcTo = ExpandedRect(pData->GetPreClient(), rcSplit.Width());
        // The stored rectangle becomes the one really used, which may be narrower than the old
        // one.
        pData->SetPreClient(rcTo.left, rcTo.top, rcTo.right, rcTo.bottom);
    }
    pSplit->MovePaneEdge(&rcTo, &rcPane, TRUE, kStripWidth);
    CRect rc;
    GetClientRect(&rc);
    // Laying out again here switches the button and bar even if the move above led to no resize.
    MoveHtmlCtrl(rc.Width(), rc.Height());
    ShowButtonState();
}

// The two notices carry different things in lParam: a selection change brings the item itself, a
// right click a point that must be hit-tested. The new item is taken from lParam because the
// selection is still changing at that moment.
LRESULT CUserHtmlSinkEx::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    CXTPShortcutBarItem* pItem = NULL;
    if (wParam == XTP_SBN_SELECTION_CHANGING) {
        pItem = reinterpret_cast<CXTPShortcutBarItem*>(lParam);
    } else if (wParam == XTP_SBN_RCLICK && lParam != 0) {
        pItem = m_bar.HitTest(*reinterpret_cast<const CPoint*>(lParam));
    } else {
        return 0;
    }
    CUserPaneModeData* pData = GetPaneModeData();
    if (pItem != NULL && pData != NULL)
        pData->SetActiveItem(static_cast<int>(pItem->GetID()));
    return 1;
}

// Fills the array and returns the same symbols as text; both are empty when the list cannot be
// read or there is no table manager. If B fails the test in A, B, C, the result is "A,C".
CString CUserHtmlSinkEx::ListSymbols(const CString& strListID, CStringArray& symbols) const
{
    symbols.RemoveAll();
    CString strName;
    if (m_pListMgr == NULL || !m_pListMgr->GetSymbolListIDs(1, strListID, strName, &symbols))
        return CString();
    CString strText;
    // Runs backwards because RemoveAt shifts the later entries down.
    for (INT_PTR i = symbols.GetSize() - 1; i >= 0; --i) {
        int nType = 0;
        int nSubType = 0;
        const BOOL bKeep = m_pTableMgr != NULL && m_pTableMgr->LookUpSymbolGetInt(MU_LOOKUP_SYMBOLTYPE, symbols[i], "", nType)
            && nType == kSentType && m_pTableMgr->LookUpSymbolGetInt(MU_LOOKUP_SUBTYPE, symbols[i], "", nSubType)
            && nSubType == kSentSubType;
        if (!bKeep)
            symbols.RemoveAt(i);
    }
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
        strText += (i > 0 ? "," : "") + symbols[i];
    return strText;
}

void CUserHtmlSinkEx::SendListOf(CXTPTaskPanelGroupItem* pItem)
{
    // A null item is given an index just past the end, so the range check below turns it away too.
    const size_t nIndex = pItem != NULL ? pItem->GetID() : m_lists.size();
    if (nIndex >= m_lists.size())
        return;
    CStringArray symbols;
    m_strSent = ListSymbols(m_lists[nIndex].m_szID, symbols);
    // What is sent is remembered for FocusedListChanged, which looks only at the keys.
    m_mapSentSymbols.clear();
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
        m_mapSentSymbols[symbols[i]] = static_cast<int>(i);
    SendSymbolList(m_strSent);
}

// A list is sent only while the panel is the bar's selected item.
LRESULT CUserHtmlSinkEx::OnPanelNotify(WPARAM wParam, LPARAM lParam)
{
    CXTPShortcutBarItem* pSelected = m_bar.GetSelectedItem();
    if ((wParam == XTP_TPN_CLICK || wParam == XTP_TPN_RCLICK) && m_pListMgr != NULL && pSelected != NULL
        && pSelected->GetID() == kListItem)
        SendListOf(reinterpret_cast<CXTPTaskPanelGroupItem*>(lParam));
    return 1;
}

// The caller must have checked m_pListMgr. Lists are compared by count and id, so a new name or
// order alone is not a change.
BOOL CUserHtmlSinkEx::ListsChanged() const
{
    const int nCount = m_pListMgr->GetMUSymbolListCount(1);
    if (nCount != static_cast<int>(m_lists.size()))
        return TRUE;
    for (int i = 0; i < nCount; ++i) {
        MUSymbolListInfo info = {};
        if (m_pListMgr->GetMUSymbolListInfo(i, &info, 1) && m_mapListIndex.count(CString(info.m_szID)) == 0)
            return TRUE;
    }
    return FALSE;
}

// Compares the selected list with the symbols last sent, ignoring order: after A, B, a list of B,
// A is unchanged but A, C is sent again. The resend goes through OnPanelNotify and so meets the
// same conditions as a click.
BOOL CUserHtmlSinkEx::FocusedListChanged()
{
    CXTPTaskPanelGroup* pGroup = dynamic_cast<CXTPTaskPanelGroup*>(m_panel.FindItem(kListGroup));
    CXTPTaskPanelGroupItem* pItem = pGroup != NULL ? pGroup->GetSelectedItem() : NULL;
    if (pItem == NULL || pItem->GetID() >= m_lists.size())
        return FALSE;
    CStringArray symbols;
    ListSymbols(m_lists[pItem->GetID()].m_szID, symbols);
    BOOL bChanged = static_cast<size_t>(symbols.GetSize()) != m_mapSentSymbols.size();
    for (INT_PTR i = 0; !bChanged && i < symbols.GetSize(); ++i)
        bChanged = m_mapSentSymbols.count(symbols[i]) == 0;
    if (bChanged)
        OnPanelNotify(XTP_TPN_CLICK, reinterpret_cast<LPARAM>(pItem));
    return bChanged;
}

LRESULT CUserHtmlSinkEx::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kMUSCommand || lParam == 0 || m_pListMgr == NULL)
        return 0;
    int nKind = 0;
    // The number is copied out bytewise, which needs no particular alignment of the block.
    std::memcpy(&nKind, reinterpret_cast<const BYTE*>(lParam) + kMUSKindOffset, sizeof(nKind));
    if (nKind != kMUSListKind)
        return 0;
    if (ListsChanged()) {
        // FillLists only appends items, so the old group must go first.
        m_panel.RemoveAllGroups();
        AddListGroup();
        return 1;
    }
    return FocusedListChanged() ? 1 : 0;
}

LRESULT CUserHtmlSinkEx::OnColorSetChanged(WPARAM, LPARAM)
{
    if (!IsStyleSheetOn() || GetColorSetOf(this) == NULL)
        return 0;
    InitButtonBitmap();
    m_button.Invalidate();
    ApplyFontSetting(m_nFontSize);
    CStringArray args;
    FireEvent("OnSetCSS", args);
    if (CMUHtmlCtrl* pCtrl = GetHtmlCtrl())
        pCtrl->Invalidate();
    return 0;
}

LRESULT CUserHtmlSinkEx::OnUserAction(WPARAM wParam, LPARAM lParam)
{
    CUserHtmlSink::OnUserAction(wParam, lParam);
    return 1;
}

// Draws at scale 1 into a cached memory DC that is then painted to the target, or straight to the
// target at nScale if no memory DC is available.
void CUserHtmlSinkEx::PrintContent(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL)
        return;
    const BOOL bPreview = IsPrintPreview();
    CRect rc;
    GetClientRect(&rc);
    CDC* pMem = PrintCacheEx().GetMemDC(rc.Width(), rc.Height(), !bPreview);
    CDC* pTarget = pMem != NULL ? pMem : pDC;
    const int nScaleTo = pMem != NULL ? 1 : nScale;
    pTarget->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    // Setting the origin is also how the old one is read. Each printAt puts it back, and the
    // button is printed in either state, so the title is drawn from the old origin.
    const CPoint ptOld = pTarget->SetViewportOrg(0, 0);
    auto printAt = [&](CWnd& wnd, const std::function<void()>& print) {
        CRect rcWnd;
        wnd.GetWindowRect(&rcWnd);
        ScreenToClient(&rcWnd);
        // Each child prints from its own 0,0, so the origin moves to its place: with an old origin
        // of 50,200 and scale 4, a bar at 0,18 starts at 50,272.
        pTarget->SetViewportOrg(ptOld.x + rcWnd.left * nScaleTo, ptOld.y + rcWnd.top * nScaleTo);
        print();
        pTarget->SetViewportOrg(ptOld.x, ptOld.y);
    };
    printAt(m_button, [&] { m_button.Printing(pTarget); });
    if (!IsCollapsed()) {
        printAt(m_bar, [&] { m_bar.Printing(pTarget, nScaleTo); });
        DrawTitle(pTarget, m_rcTitle);
    }
    if (pMem != NULL)
        PaintFromMemDC(pDC, pMem, rc, bPreview);
}
