/*
 * Hosts one child page, chosen by the layout in the pane's settings, and fills the pane with it.
 * RebuildViews does the main work: it destroys the old page, makes a new set of holders and
 * creates the window of the one that fits the layout. PlacePage then sizes that window and asks it
 * for its data. Later events, such as a refresh, a new colour set or activation, are passed on to
 * the live page. Printing gives a notice instead of the page's content.
 */
#include "panes/QuickReportPaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "pages/windows/PageViewWnd.h"
#include "platform/kit.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/reports/QuickReportPane.h"
#include "trade/workspace/MiniFutOptPositionDlg.h"

IMPLEMENT_DYNCREATE(CQuickReportPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CQuickReportPaneWnd, CPaneWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(QUICKREPORT_WM_COLORSET, OnColorSet)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_COMMAND(QUICKREPORT_CMD_SETTINGS, OnSettings)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(QUICKREPORT_CMD_RESET_SYSTEM, OnResetSystemPages)
    ON_COMMAND(QUICKREPORT_CMD_ZOOM, OnZoomPane)
END_MESSAGE_MAP()

namespace {
const UINT kMainResetSystemPages = 6122;
const int kPrintTextColor = 21;
const int kPaneColor = 20;
const UINT kModeCaption = 36001;
const int kNamedLayouts = 6;
}

CQuickReportPaneWnd::CQuickReportPaneWnd()
{
    // The pane has no settings to ask yet, so it starts with HTML kind 3; RebuildViews replaces
    // the set once the layout can be read.
    MakeViews(3);
}

CQuickReportPaneWnd::~CQuickReportPaneWnd() = default;

BOOL CQuickReportPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's background fill from painting over the child page, which would flicker.
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

void CQuickReportPaneWnd::MakeViews(int nHtmlKind)
{
    // Drops the holders, so RebuildViews destroys their windows first. Pointers from
    // FindActiveView are invalid after this.
    m_views.clear();
    using Holder = CQuickReportViewHolder;
    for (const Holder::Kind nKind : {Holder::REPORT, Holder::STOCK_HOLDING, Holder::FUTOPT_POSITIONS,
             Holder::HK_STOCK_HOLDING, Holder::MINI_TRADE})
        m_views.emplace_back(nKind);
    if (nHtmlKind != 0)
        m_views.emplace_back(Holder::HTML, nHtmlKind);
}

// Chooses by layout, whether or not the holder has a window yet; GetActivePage instead looks for a
// window that exists. RebuildViews creates a window for one holder only, which keeps the two in
// step.
CQuickReportViewHolder* CQuickReportPaneWnd::FindActiveView()
{
    const int nKind = CQuickReportViewHolder::KindOfLayout(GetLayout());
    for (CQuickReportViewHolder& view : m_views)
        if (view.GetKind() == nKind)
            return &view;
    return nullptr;
}

CWnd* CQuickReportPaneWnd::GetActivePage() const
{
    for (const CQuickReportViewHolder& view : m_views)
        if (CWnd* pWnd = view.GetWnd(); pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
            return pWnd;
    return nullptr;
}

CMiniFutOptPositionDlg* CQuickReportPaneWnd::GetPositionsPage() const
{
    return FindView<CMiniFutOptPositionDlg>();
}

CQuickReportPane* CQuickReportPaneWnd::GetReportPage() const
{
    return FindView<CQuickReportPane>();
}

void CQuickReportPaneWnd::DestroyPages()
{
    for (const CQuickReportViewHolder& view : m_views)
        if (CWnd* pWnd = view.GetWnd(); pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
            pWnd->DestroyWindow();
}

CQuickReportModeData* CQuickReportPaneWnd::GetQuickReportModeData()
{
    return dynamic_cast<CQuickReportModeData*>(GetModeData(CQuickReportModeData::MODE));
}

// Without quick report settings the layout is 0, so the rest of the class behaves as for layout 0.
int CQuickReportPaneWnd::GetLayout()
{
    CQuickReportModeData* pData = GetQuickReportModeData();
    return pData != nullptr ? pData->GetLayout() : 0;
}

CWnd* CQuickReportPaneWnd::RebuildViews()
{
    DestroyPages();
    const int nLayout = GetLayout();
    // Layout 6 gets an HTML holder of kind 3 and layout 7 one of kind 4; for other layouts 0 means
    // no HTML holder.
    MakeViews(nLayout == 6 ? 3 : nLayout == 7 ? 4 : 0);
    CQuickReportViewHolder* pView = FindActiveView();
    // On failure the pane stays without a page, and resizing, queries and refreshes then find
    // nothing to act on.
    if (pView == nullptr || !pView->Create(this))
        return nullptr;
    CWnd* pWnd = pView->GetWnd();
    pWnd->SendMessage(WM_COMMAND, QUICKREPORT_CMD_PAGEUP, 0);
    pView->RefreshByConnection();
    pWnd->ShowWindow(SW_SHOW);
    // Posted, so the page handles it from the message loop, after this set-up has finished.
    pWnd->PostMessage(QUICKREPORT_WM_MAINFRAME, reinterpret_cast<WPARAM>(GetMainFrameOf(this)), 0);
    return pWnd;
}

void CQuickReportPaneWnd::PostQuery()
{
    if (CWnd* pPage = GetActivePage())
        pPage->PostMessage(QUICKREPORT_WM_QUERY, 0, 0);
}

void CQuickReportPaneWnd::PlacePage()
{
    CRect rc;
    GetClientRect(&rc);
    // Replacing the page does not resize the pane, so Windows sends no size message. This one runs
    // OnSize, which fits the new page to the client area before the query is posted.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
    PostQuery();
}

void CQuickReportPaneWnd::InitialUpdate()
{
    if (RebuildViews() != nullptr)
        PlacePage();
    // Called last, so IsReady stays FALSE while the page is being built, and OnColorSet and
    // OnRefresh ignore what arrives meanwhile.
    CPaneWnd::InitialUpdate();
}

CString CQuickReportPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    if (pItem == nullptr)
        return CString();
    CString strTitle = LoadResString(kModeCaption + static_cast<UINT>(pItem->GetMode()));
    if (GetQuickReportModeData() == nullptr)
        return strTitle;
    const int nLayout = GetLayout();
    // Layouts 0 to 5 have a name string, so layout 2 reads QUICKREPORT_LAYOUT_NAME + 2; a higher
    // number must not reach past the last name.
    const CString strName = nLayout >= 0 && nLayout < kNamedLayouts
        ? LoadResString(QUICKREPORT_LAYOUT_NAME + static_cast<UINT>(nLayout))
        : CString();
    return strName + " " + strTitle;
}

void CQuickReportPaneWnd::OnSettings()
{
    CQuickReportModeData* pData = GetQuickReportModeData();
    if (pData == nullptr || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The user edits a copy, so cancelling leaves the real settings alone. If the layout is the
    // same afterwards, the page is kept and not built again.
    CQuickReportModeData copy;
    copy.CopyFrom(pData);
    if (!CPaneSettingsDispatch::EditModeSettings(CQuickReportModeData::MODE, this, copy)
        || copy.GetLayout() == pData->GetLayout())
        return;
    pData->SetLayout(copy.GetLayout());
    Invalidate();
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->RefreshModeTabs(this);
    if (RebuildViews() != nullptr)
        PlacePage();
}

void CQuickReportPaneWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == nullptr || pColors == nullptr)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(rc, pColors->GetColor(kPaneColor));
}

void CQuickReportPaneWnd::OnShowView(BOOL bShow)
{
    if (bShow)
        PostQuery();
}

void CQuickReportPaneWnd::SetPaneActive(BOOL bActive)
{
    if (bActive)
        PostQuery();
}

BOOL CQuickReportPaneWnd::QueryAcceptSymbol(CString*, int* pResult)
{
    if (pResult != nullptr)
        *pResult = 0;
    return FALSE;
}

BOOL CQuickReportPaneWnd::GetPrintScale(int* pScale)
{
    if (pScale != nullptr)
        *pScale = 1;
    return FALSE;
}

void CQuickReportPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised or empty pane leaves the page at its last size.
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
        return;
    if (CWnd* pPage = GetActivePage())
        pPage->MoveWindow(0, 0, cx, cy);
}

BOOL CQuickReportPaneWnd::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that nothing needs erasing; DrawPane fills the whole client area itself.
    return TRUE;
}

LRESULT CQuickReportPaneWnd::OnColorSet(WPARAM wParam, LPARAM lParam)
{
    CWnd* pPage = GetActivePage();
    if (IsReady() && pPage != nullptr) {
        // Sent, so the page has taken the colours before the pane's own repaint comes.
        pPage->SendMessage(QUICKREPORT_WM_COLORSET, wParam, lParam);
        Invalidate();
    }
    return 0;
}

LRESULT CQuickReportPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    Invalidate();
    if (CWnd* pPage = GetActivePage())
        pPage->PostMessage(WM_MU_REFRESH, 0, 0);
    return 0;
}

void CQuickReportPaneWnd::OnDestroy()
{
    // The pages go while the pane's window still exists and the holders can still reach them.
    DestroyPages();
    CPaneWnd::OnDestroy();
}

void CQuickReportPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

int CQuickReportPaneWnd::Print(CDC* pDC, int)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == nullptr || pColors == nullptr)
        return 0;
    // Fills the area first, so the notice is drawn on the pane's colour.
    DrawPane(pDC);
    CRect rc;
    GetClientRect(&rc);
    const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(kPrintTextColor));
    const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(kPaneColor));
    pDC->DrawText(LoadResString(QUICKREPORT_PRINT_NOTICE), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    return 0;
}

// TRUE puts the repaint off and keeps the dirty flag, so a later call with FALSE still does it.
void CQuickReportPaneWnd::RedrawIfDirty(BOOL bDefer)
{
    if (bDefer || !IsDirty())
        return;
    Invalidate();
    SetDirty(FALSE);
}

void CQuickReportPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    ActivateFrame();
    CPaneWnd::OnLButtonDown(nFlags, point);
}

void CQuickReportPaneWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    ActivateFrame();
    CPaneWnd::OnRButtonDown(nFlags, point);
}

void CQuickReportPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    // Lives until the menu has closed, because TrackPopupMenu is called within its scope.
    CPaneActivateGuard guard(this);
    CMenu menu;
    if (!menu.LoadMenu(QUICKREPORT_PANE_MENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    CustomizeContextMenu(pPopup);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
}

void CQuickReportPaneWnd::OnResetSystemPages()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kMainResetSystemPages, 0);
}

// Toggles the zoom. Leaving it needs no permission, but entering it depends on CanZoom.
void CQuickReportPaneWnd::OnZoomPane()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView == nullptr)
        return;
    if (pView->IsZoomed())
        pView->Zoom(FALSE);
    else if (pView->CanZoom())
        pView->Zoom(TRUE);
}
