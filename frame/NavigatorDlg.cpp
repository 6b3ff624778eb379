/*
 * Runs a tab strip over one shared tree, where a page object per tab fills the tree and answers
 * its notifications. A page is known by its kind, the index in m_arrTabs, while the tab control
 * counts positions; TabOrder gives the mapping between the two. OnCreate makes the controls and
 * pages before OnInitDialog fills them, and LayoutIn places them on a change of size. RebuildTabs
 * and FillTreeFor renew the contents, driven by tab changes, restored state and a timer that picks
 * up a flag set on the folder watcher's thread.
 */
#include "frame/NavigatorDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "frame/KWPaneManager.h"
#include "frame/NavFavoriteTab.h"
#include "frame/NavIndicatorTab.h"
#include "frame/NavListTab.h"
#include "frame/NavMenuTab.h"
#include "frame/NavSymbolTab.h"
#include "outside/muUtil/RegConfig.h"
#include "platform/mfc/Bitmap.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {
const UINT kTreeBitmap = 9265;
const UINT kTabBitmap = 9266;
const COLORREF kMaskColour = RGB(192, 192, 192);
// Kinds index m_arrTabs, so these two must match the order of the push_back calls in OnCreate:
// favourites fourth, menu fifth.
const int kMenuKind = 4;
const int kFavoriteKind = 3;
const UINT_PTR kFavoritesTimer = 1;
const UINT kFavoritesCheckMs = 1000;
const int kArrowWidth = 10;
const int kArrowHalfHeight = 20;
const int kTabFontSize = 15;
const int kNoTabHeight = 30;
const LPCTSTR kSection = "Setting";
}

BEGIN_MESSAGE_MAP(CNavigatorDlg, CXTResizeDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_TIMER()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginData)
END_MESSAGE_MAP()

CNavigatorDlg::CNavigatorDlg() : CXTResizeDialog(NAVIGATORDLG_IDD, NULL) {}

CNavigatorDlg::~CNavigatorDlg() = default;

// NULL for -1, for a kind beyond the pages made, and for each kind once OnDestroy has emptied
// m_arrTabs, so callers test the result.
CNavTab* CNavigatorDlg::GetPage(int nKind) const
{
    return nKind >= 0 && nKind < static_cast<int>(m_arrTabs.size()) ? m_arrTabs[static_cast<size_t>(nKind)].get() : NULL;
}

int CNavigatorDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTResizeDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hWndOwner = ::GetParent(GetSafeHwnd());
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | TCS_FOCUSNEVER | TCS_BUTTONS | TCS_FLATBUTTONS, CRect(), this, NAVIGATOR_TABS_ID))
        return -1;
    if (!m_wndTree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_SHOWSELALWAYS | TVS_LINESATROOT, CRect(), this, NAVIGATOR_TREE_ID))
        return -1;
    if (!m_wndTip.Create(this))
        return -1;
    m_btnArrow.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER | BS_OWNERDRAW, CRect(), this, NAVIGATOR_ARROW_ID);
    m_btnArrow.SetDirection(NAVARROW_LEFT);
    // The index of each page is its kind, so a page added between these would shift the later
    // kinds and the numbers kept in saved state.
    m_arrTabs.push_back(std::make_unique<CNavSymbolTab>());
    m_arrTabs.push_back(std::make_unique<CNavListTab>());
    m_arrTabs.push_back(std::make_unique<CNavIndicatorTab>());
    m_arrTabs.push_back(std::make_unique<CNavFavoriteTab>());
    m_arrTabs.push_back(std::make_unique<CNavMenuTab>());
    return 0;
}

// The panel lays its children out itself, so the kit's sizing frame and
// its bookkeeping stay off.
BOOL CNavigatorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetCollapsed(FALSE);
    // If there is no hub or it refuses the window, the set-up ends here and OnDestroy has no
    // registration to undo.
    if (g_pStockMgr == NULL || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd()))
        return TRUE;
    m_bRegistered = TRUE;
    RefreshFonts();
    RebuildTabs();
    LoadImages();
    m_favoritesWatcher.SetSink(&m_favoritesSink);
    m_favoritesWatcher.SetFolder(GetAppPaths()->GetFavoriteFolder());
    m_favoritesWatcher.Start();
    SetTimer(kFavoritesTimer, kFavoritesCheckMs, NULL);
    return TRUE;
}

// A change in the favourites folder shows at once when their tab is shown;
// another tab reads the folder when it is chosen.
void CNavigatorDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFavoritesTimer) {
        CXTResizeDialog::OnTimer(nIDEvent);
        return;
    }
    // exchange takes the change before the tree is read, so a change arriving during the fill
    // lowers the flag again and the next tick, a second later, fills once more. It also stands
    // first in the condition, so a change is used up even when another tab is shown.
    if (!m_favoritesSink.m_bCurrent.exchange(true) && KindOfPosition(CurrentPosition()) == kFavoriteKind)
        FillTreeFor(CurrentPosition());
}

// Made before the login, the tree found no market groups yet: a tree still
// empty fills when the navigator shows.
void CNavigatorDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CXTResizeDialog::OnShowWindow(bShow, nStatus);
    if (bShow && m_wndTree.GetSafeHwnd() != NULL && m_wndTree.GetCount() == 0)
        FillTreeFor(CurrentPosition());
}

// Enter and Esc reach a dialog as OK and Cancel, whose default handling would end it; the panel
// has to stay in its pane.
void CNavigatorDlg::OnOK() {}

void CNavigatorDlg::OnCancel() {}

// The timer and the watcher stop before the pages go, so neither can start a refill in between. A
// message that still comes in finds no page and does nothing.
void CNavigatorDlg::OnDestroy()
{
    KillTimer(kFavoritesTimer);
    m_favoritesWatcher.Stop();
    m_arrTabs.clear();
    if (m_bRegistered && g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    m_bRegistered = FALSE;
    CXTResizeDialog::OnDestroy();
}

void CNavigatorDlg::PostNcDestroy()
{
    delete this;
}

void CNavigatorDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        LayoutIn(CRect(0, 0, cx, cy));
}

void CNavigatorDlg::OnSetFocus(CWnd*)
{
    // A tree view given the focus without a selection selects an item by itself, which would reach
    // the page as if the user had chosen it.
    if (m_wndTree.GetSafeHwnd() != NULL && m_wndTree.GetSelectedItem() != NULL)
        m_wndTree.SetFocus();
}

void CNavigatorDlg::RefreshFonts()
{
    CFont* pFont = GetFont();
    if (pFont != NULL && m_wndTree.GetSafeHwnd() != NULL) {
        m_wndTree.SetFont(pFont);
        m_wndTree.SetItemHeight(static_cast<SHORT>(m_wndTree.GetItemHeight() + 5));
    }
    CFontRef* pRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    CFont* pTabFont = pFonts != NULL && pFonts->GetDefaultFontRef(kTabFontSize, &pRef) && pRef != NULL ? pRef->GetFont() : pFont;
    if (pTabFont != NULL && m_wndTabs.GetSafeHwnd() != NULL)
        m_wndTabs.SetFont(pTabFont);
}

void CNavigatorDlg::LoadImages()
{
    CBitmap bmTree;
    // The bitmap is cut into cells 16 pixels wide, so NAVIMAGE_LEAF2, number 9, needs a width of
    // at least 160. A failure here leaves the tabs without images too.
    if (!bmTree.LoadBitmap(kTreeBitmap) || !m_imlTree.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1))
        return;
    m_imlTree.Add(&bmTree, kMaskColour);
    // The control only refers to the list, which is therefore a member and lives as long as the
    // panel.
    m_wndTree.SetImageList(&m_imlTree, TVSIL_NORMAL);
    CBitmap bmTabs;
    if (!bmTabs.LoadBitmap(kTabBitmap) || !m_imlTabs.Create(32, 16, ILC_COLOR24 | ILC_MASK, 0, 1))
        return;
    m_imlTabs.Add(&bmTabs, kMaskColour);
    m_wndTabs.SetImageList(&m_imlTabs);
}

// The shown kinds that have a page hold the tabs, in order; the others
// follow them, holding none.
std::vector<int> CNavigatorDlg::TabOrder() const
{
    std::vector<int> kinds;
    if (m_arrKinds.GetSize() == 0) {
        for (int nKind = 0; nKind < NAVIGATOR_KINDS; nKind++)
            kinds.push_back(nKind);
    } else {
        for (INT_PTR i = 0; i < m_arrKinds.GetSize(); i++)
            kinds.push_back(static_cast<int>(m_arrKinds[i]));
    }
    // Moving the kinds without a page to the end keeps positions equal to tab indexes, since
    // RebuildTabs skips those kinds. Kinds 7, 0, 4 become 0, 4, 7: tab 0 is kind 0, tab 1 is kind
    // 4, and 7 sits at position 2 without a tab.
    std::stable_partition(kinds.begin(), kinds.end(), [this](int nKind) { return GetPage(nKind) != NULL; });
    return kinds;
}

int CNavigatorDlg::PositionOfKind(int nKind) const
{
    const std::vector<int> kinds = TabOrder();
    auto it = std::find(kinds.begin(), kinds.end(), nKind);
    return it != kinds.end() ? static_cast<int>(it - kinds.begin()) : -1;
}

int CNavigatorDlg::KindOfPosition(int nPos) const
{
    const std::vector<int> kinds = TabOrder();
    return nPos >= 0 && nPos < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(nPos)] : -1;
}

CNavTab* CNavigatorDlg::PageOfPosition(int nPos) const
{
    return nPos < 0 ? NULL : GetPage(KindOfPosition(nPos));
}

int CNavigatorDlg::CurrentPosition() const
{
    if (m_bShowTabs)
        return m_wndTabs.GetSafeHwnd() != NULL ? m_wndTabs.GetCurSel() : -1;
    // With the strip hidden the menu page owns the tree; if kind 4 is not among the shown kinds,
    // the -1 becomes 0, the first position.
    return std::max(PositionOfKind(kMenuKind), 0);
}

void CNavigatorDlg::SetVisibleKinds(const CUIntArray& arr)
{
    // The order counts as well: 0,4 and 4,0 are different lists. An equal list returns early, so
    // the tree keeps its selection and open folders.
    BOOL bSame = arr.GetSize() == m_arrKinds.GetSize();
    for (INT_PTR i = 0; bSame && i < arr.GetSize(); i++)
        bSame = arr[i] == m_arrKinds[i];
    if (bSame)
        return;
    m_arrKinds.Copy(arr);
    RebuildTabs();
    RenewTabTips();
}

void CNavigatorDlg::SetCurrentKind(int nKind)
{
    // SetCurSel sends no TCN_SELCHANGE, so this moves the tab and leaves the tree's contents as
    // they are.
    m_nCurKind = nKind;
    if (m_wndTabs.GetSafeHwnd() != NULL)
        m_wndTabs.SetCurSel(PositionOfKind(nKind));
}

void CNavigatorDlg::ShowTabStrip(BOOL bShow)
{
    m_bShowTabs = bShow;
    if (GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    LayoutIn(rc);
}

void CNavigatorDlg::ShowArrowButton(BOOL bShow)
{
    if (m_btnArrow.GetSafeHwnd() != NULL)
        m_btnArrow.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CNavigatorDlg::SetCollapsed(BOOL b)
{
    m_bCollapsed = b;
    m_btnArrow.SetDirection(b ? NAVARROW_RIGHT : NAVARROW_LEFT);
    if (m_btnArrow.GetSafeHwnd() != NULL) {
        m_btnArrow.Invalidate();
        m_btnArrow.UpdateWindow();
    }
}

void CNavigatorDlg::ResetTabs()
{
    for (const auto& pPage : m_arrTabs)
        if (pPage != nullptr)
            pPage->Reset();
}

void CNavigatorDlg::RebuildTabs()
{
    if (m_arrTabs.empty() || m_wndTabs.GetSafeHwnd() == NULL)
        return;
    m_wndTabs.DeleteAllItems();
    m_wndTip.Activate(TRUE);
    m_wndTabs.SetMinTabWidth(1);
    for (int nKind : TabOrder())
        if (CNavTab* pPage = GetPage(nKind))
            pPage->InsertTab(&m_wndTabs, m_wndTabs.GetItemCount());
    m_wndTabs.SetPadding(CSize(2, 4));
    // A current kind that is not shown gives -1 and falls back to the first tab: with kinds 0,4
    // and m_nCurKind 3 the symbols appear, while m_nCurKind stays 3.
    const int nPos = std::max(PositionOfKind(m_nCurKind), 0);
    m_wndTabs.SetCurSel(nPos);
    FillTreeFor(nPos);
}

void CNavigatorDlg::FillTreeFor(int nPos)
{
    CNavTab* pPage = PageOfPosition(nPos);
    if (pPage == NULL || m_wndTree.GetSafeHwnd() == NULL)
        return;
    m_wndTree.SetRedraw(FALSE);
    // With the selection cleared first, deleting the items cannot move it from one to the next and
    // send the page a change each time.
    m_wndTree.SelectItem(NULL);
    m_wndTree.DeleteAllItems();
    m_wndTree.m_nKind = KindOfPosition(nPos);
    pPage->FillTree(&m_wndTree);
    m_wndTree.SetRedraw(TRUE);
    m_wndTree.Invalidate();
}

void CNavigatorDlg::LayoutIn(const CRect& rc)
{
    if (m_wndTabs.GetSafeHwnd() == NULL || m_wndTree.GetSafeHwnd() == NULL)
        return;
    const int nCentre = rc.CenterPoint().y;
    CRect rcArrow(rc.right - kArrowWidth, nCentre - kArrowHalfHeight, rc.right, nCentre + kArrowHalfHeight);
    rcArrow.IntersectRect(rcArrow, rc);
    if (m_btnArrow.GetSafeHwnd() != NULL)
        m_btnArrow.MoveWindow(rcArrow);
    const int nButtonLeft = rc.right - kArrowWidth;
    // A client area of 200 by 400 gives 2,5 to 190,400, left of the button. Collapsed to 10
    // pixels, nButtonLeft is 0 and both edges meet there, so the rectangle is empty and the strip
    // and tree are hidden.
    CRect rcContent(std::min(static_cast<int>(rc.left + 2), nButtonLeft), 5, std::max(nButtonLeft, static_cast<int>(rc.left)), rc.bottom);
    int nTabHeight = 0;
    if (m_bShowTabs) {
        // The strip takes the full area first, so that its tabs are arranged for this width before
        // the height of one is measured.
        m_wndTabs.MoveWindow(rcContent);
        m_wndTabs.ShowWindow(rcContent.IsRectEmpty() ? SW_HIDE : SW_SHOW);
        CRect rcTab;
        nTabHeight = m_wndTabs.GetItemCount() > 0 && m_wndTabs.GetItemRect(0, &rcTab) ? rcTab.Height() : kNoTabHeight;
        // The strip would paint over the tree below its tabs.
        m_wndTabs.MoveWindow(CRect(rcContent.left, rcContent.top, rcContent.right, std::min(static_cast<int>(rcContent.bottom), rcContent.top + nTabHeight + 5)));
    } else {
        m_wndTabs.ShowWindow(SW_HIDE);
        m_wndTabs.MoveWindow(CRect());
    }
    CRect rcTree = rcContent;
    // With tabs 20 pixels high the strip ends at 30 and the tree starts there; with the strip
    // hidden the tree starts at 10.
    rcTree.top += nTabHeight + 5;
    m_wndTree.SetWindowPos(NULL, rcTree.left, rcTree.top, std::max(rcTree.Width(), 0),
        std::max(rcTree.Height(), 0), SWP_NOACTIVATE);
    m_wndTree.ShowWindow(rcTree.IsRectEmpty() ? SW_HIDE : SW_SHOW);
    RenewTabTips();
}

void CNavigatorDlg::RenewTabTips()
{
    // The old tips go before new ones are added, because a page's position may have changed since
    // the last call.
    for (const auto& pPage : m_arrTabs)
        if (pPage != nullptr)
            pPage->RemoveTabTip(&m_wndTabs, &m_wndTip);
    for (int nKind = 0; nKind < static_cast<int>(m_arrTabs.size()); nKind++) {
        const int nPos = PositionOfKind(nKind);
        if (nPos >= 0 && GetPage(nKind) != NULL)
            GetPage(nKind)->AddTabTip(&m_wndTabs, &m_wndTip, nPos);
    }
}

NAVNOTIFY CNavigatorDlg::MakeNotify(NMHDR* pHdr, LRESULT* pResult)
{
    return NAVNOTIFY{&m_wndTree, GetOwnerWnd(), pHdr, pResult};
}

BOOL CNavigatorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == NULL)
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    if (pHdr->idFrom == NAVIGATOR_TABS_ID && pHdr->code == TCN_SELCHANGE) {
        const int nPos = m_wndTabs.GetCurSel();
        if (m_wndTabs.IsWindowVisible() && nPos >= 0 && nPos < m_arrKinds.GetSize()) {
            m_nCurKind = KindOfPosition(nPos);
            if (auto* pManager = dynamic_cast<CKWPaneManager*>(m_pPaneManager))
                pManager->SelectPaneTab(m_nCurKind);
            FillTreeFor(nPos);
        }
        *pResult = 0;
        return TRUE;
    }
    if (pHdr->idFrom != NAVIGATOR_TREE_ID)
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    CNavTab* pPage = PageOfPosition(CurrentPosition());
    NAVNOTIFY notify = MakeNotify(pHdr, pResult);
    if (pPage != NULL) {
        switch (pHdr->code) {
        case TVN_SELCHANGED:
            pPage->OnSelChanged(&notify);
            break;
        case TVN_SELCHANGING:
            pPage->OnSelChanging(&notify);
            break;
        case TVN_ITEMEXPANDING:
            pPage->OnItemExpanding(&notify);
            break;
        case TVN_ITEMEXPANDED:
            pPage->OnItemExpanded(&notify);
            break;
        case NM_CLICK:
            pPage->OnClick(&notify);
            break;
        case NM_RCLICK:
            pPage->OnRClick(&notify);
            break;
        default:
            break;
        }
    }
    *pResult = 0;
    return TRUE;
}

LRESULT CNavigatorDlg::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    NAVNOTIFY notify = MakeNotify(NULL, &lResult);
    if (m_wndTabs.GetSafeHwnd() != NULL)
        if (CNavTab* pPage = PageOfPosition(CurrentPosition()))
            pPage->OnDataNotify(&notify, wParam, lParam);
    return lResult;
}

LRESULT CNavigatorDlg::OnLoginData(WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    NAVNOTIFY notify = MakeNotify(NULL, &lResult);
    if (m_wndTabs.GetSafeHwnd() != NULL)
        if (CNavTab* pPage = PageOfPosition(CurrentPosition()))
            pPage->OnLoginNotify(&notify, wParam, lParam);
    return lResult;
}

BOOL CNavigatorDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == NAVIGATOR_ARROW_ID && HIWORD(wParam) == BN_CLICKED) {
        OnArrowClicked();
        return TRUE;
    }
    return CXTResizeDialog::OnCommand(wParam, lParam);
}

// A collapsed pane shrinks to the button's width; a restored one gets its
// remembered width back.
void CNavigatorDlg::OnArrowClicked()
{
    // The flag flips first, so !m_bCollapsed below means that the pane is now open: collapsing
    // passes FALSE and the button's width. Without a CKWPaneManager only the arrow turns.
    SetCollapsed(!m_bCollapsed);
    if (auto* pManager = dynamic_cast<CKWPaneManager*>(m_pPaneManager)) {
        CRect rcButton;
        m_btnArrow.GetWindowRect(&rcButton);
        pManager->AdjustPaneWidth(KWPANE_NAVIGATOR_ID, !m_bCollapsed, rcButton.Width());
    }
}

BOOL CNavigatorDlg::PageMenuCommand(int nAction, CString* pText)
{
    // With the strip hidden the menu counts as active, and the current kind is set to match.
    const BOOL bActive = !m_bShowTabs || m_nCurKind == kMenuKind;
    if (!m_bShowTabs)
        m_nCurKind = kMenuKind;
    if (!bActive) {
        // Action 1 is dropped unless the menu is active, and action 0 brings the menu's tab
        // forward first. Other actions go to the page while another tab stays current.
        if (nAction == 1)
            return TRUE;
        if (nAction == 0) {
            m_nCurKind = kMenuKind;
            const int nPos = PositionOfKind(kMenuKind);
            if (nPos < 0 || nPos >= m_wndTabs.GetItemCount())
                return TRUE;
            m_wndTabs.SetCurSel(nPos);
        }
    }
    CNavTab* pPage = GetPage(kMenuKind);
    return pPage != NULL ? pPage->OnPageMenu(nAction, pText) : TRUE;
}

// With the strip shown, kinds 0,3,4 and current kind 3 the text is 1:0,3,4:3; without a list and
// with kind 0 it is 1::0.
CString CNavigatorDlg::StateText() const
{
    CString strKinds;
    for (INT_PTR i = 0; i < m_arrKinds.GetSize(); i++) {
        CString strKind;
        strKind.Format(i == 0 ? "%d" : ",%d", static_cast<int>(m_arrKinds[i]));
        strKinds += strKind;
    }
    CString strState;
    strState.Format("%s:%s:%d", m_bShowTabs ? "1" : "0", strKinds.GetString(), m_nCurKind);
    return strState;
}

void CNavigatorDlg::ApplyStateText(const CString& strState)
{
    CStringArray parts;
    // Empty parts must be kept: dropping the one in 1::0 would make the current kind read as the
    // list of kinds. A text with fewer parts leaves the remaining members as they are.
    SplitStringKeepEmpty(strState, parts, ':');
    if (parts.GetSize() > 0)
        m_bShowTabs = parts[0].CompareNoCase("1") == 0;
    if (parts.GetSize() > 1)
        SplitToUIntArray(parts[1], m_arrKinds, ',');
    if (parts.GetSize() > 2)
        m_nCurKind = atoi(parts[2]);
    RebuildTabs();
}

BOOL CNavigatorDlg::SaveState(CRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    pConfig->Save(kSection, "szKWHelpMode", CurrentPosition());
    pConfig->Save(kSection, "szKWHelpState", StateText());
    return TRUE;
}

BOOL CNavigatorDlg::LoadState(CRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    const int nPos = pConfig->Load(kSection, "szKWHelpMode", 0);
    if (m_wndTabs.GetSafeHwnd() != NULL)
        m_wndTabs.SetCurSel(nPos);
    const CString strState = pConfig->Load(kSection, "szKWHelpState", "");
    // With a state text the position set above is only provisional: RebuildTabs chooses the tab
    // again from the kind.
    if (strState.IsEmpty())
        FillTreeFor(nPos);
    else
        ApplyStateText(strState);
    return TRUE;
}
