/*
 * Holds a reference to a filtered headline list and drives the title window that shows it. News
 * notifications arrive as window messages: some kinds build a whole new list, another inserts one
 * announced headline into the current list. The title window is told afterwards, with a flag
 * saying whether the rows in view need a redraw. Size, focus, font and colour changes are handed
 * down to it, while menu commands go up to the main frame.
 */
#include "panes/news/NewsBarWnd.h"

#include "frame/MainFrame.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/news/NewsFilter.h"
#include "panes/news/NewsList.h"
#include "panes/PrintOriginShift.h"
#include "panes/news/NewsProviderList.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CNewsBarWnd, CWnd)

BEGIN_MESSAGE_MAP(CNewsBarWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetMessage)
    ON_MESSAGE(0x60B, OnColorSetMessage)
    ON_COMMAND_RANGE(6253, 6254, OnBarCommand)
    ON_UPDATE_COMMAND_UI_RANGE(6253, 6254, OnUpdateBarCommand)
    ON_COMMAND_RANGE(6105, 6107, OnFontCommand)
END_MESSAGE_MAP()

namespace {

// A missing list or a failed read gives an empty title, so ListsDiffer can compare rows without
// testing each index first.
CString TitleAt(CNewsList* pList, int nIndex)
{
    NewsHeadline headline;
    return pList != NULL && pList->GetHeadline(nIndex, &headline)
        ? NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle))
        : CString();
}

} // namespace

CNewsBarWnd::CNewsBarWnd() = default;

// The list is reference counted, so the bar drops its own reference and does not delete the
// object.
CNewsBarWnd::~CNewsBarWnd()
{
    if (m_pList != NULL)
        m_pList->Release();
}

int CNewsBarWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndTitle.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, TITLE_ID))
        return -1;
    // Registration comes after the title window exists, because OnZNDataNotify passes news on to
    // it without testing its handle.
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    return 0;
}

void CNewsBarWnd::OnDestroy()
{
    // Must run while m_hWnd is still this window's handle, the same one OnCreate registered.
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CWnd::OnDestroy();
    if (m_wndTitle.GetSafeHwnd() != NULL)
        m_wndTitle.DestroyWindow();
}

// Shared by BuildList and InsertNotified, so a single announced headline meets the same filter as
// a full load.
BOOL CNewsBarWnd::BuildFilter(CNewsProviderList& filter, CStringArray& categories)
{
    return BuildNewsFilter(filter, m_settings.GetFilterProvider(), m_settings.GetFilterCat(), m_settings.GetProviders(),
        m_settings.GetCategories(), categories);
}

// On failure *ppList is untouched. Reload passes m_pList itself and so keeps the old headlines,
// while OnZNDataNotify passes a separate NULL pointer to have both lists at hand for comparison.
BOOL CNewsBarWnd::BuildList(CNewsList** ppList)
{
    CNewsList* pNew = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateNewsTitleListObj(&pNew))
        return FALSE;
    CNewsProviderList filter;
    CStringArray categories;
    const CStringArray none;
    if (!BuildFilter(filter, categories) || !pNew->Load(&filter, none, categories, "", "", MAX_HEADLINES)) {
        pNew->Release();
        return FALSE;
    }
    if (*ppList != NULL)
        (*ppList)->Release();
    *ppList = pNew;
    return TRUE;
}

// Differs from ReloadList only in running the title window's full setup instead of a list reset.
// Before the window is created, the list is still built and kept.
void CNewsBarWnd::Reload()
{
    BuildList(&m_pList);
    if (m_wndTitle.GetSafeHwnd() != NULL)
        m_wndTitle.InitialSetup();
}

void CNewsBarWnd::ReloadList()
{
    BuildList(&m_pList);
    if (m_wndTitle.GetSafeHwnd() != NULL)
        m_wndTitle.ResetList();
}

void CNewsBarWnd::ApplyFont()
{
    if (m_wndTitle.GetSafeHwnd() != NULL)
        m_wndTitle.OnFontChange();
}

BOOL CNewsBarWnd::IsSpaceChar(const MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == ' ';
}

void CNewsBarWnd::PrintBar(CDC* pDC, int nScale)
{
    PrintTo(pDC, nScale);
}

void CNewsBarWnd::PrintTo(CDC* pDC, int nScale)
{
    if (pDC == NULL || m_wndTitle.GetSafeHwnd() == NULL)
        return;
    // Lives until the function returns, so its effect on the DC spans the Print call.
    CPrintOriginShift shift(pDC, this, &m_wndTitle, nScale);
    m_wndTitle.Print(pDC, nScale);
}

void CNewsBarWnd::OnColorSetChange()
{
    Invalidate();
    if (m_wndTitle.GetSafeHwnd() != NULL)
        m_wndTitle.OnColorSetChange();
}

// Only copies; the list follows the new filter at the next Reload, ReloadList or rebuilding
// notification.
void CNewsBarWnd::SetSettings(const CNewsBarModeData* pSettings)
{
    if (pSettings != NULL)
        m_settings.CopyFrom(pSettings);
}

// With a row height of 16, nRows 3 gives 48; nRows 0 with 5 rows in the settings gives 80.
int CNewsBarWnd::GetHeightForRows(int nRows)
{
    return (nRows > 0 ? nRows : m_settings.GetRows()) * m_wndTitle.GetList().GetRowHeight();
}

// A missing list, or one that fits in view whole, counts as different. Otherwise the titles of the
// first and last rows in view are compared: with top 2 and 5 rows, those are indexes 2 and 6.
BOOL CNewsBarWnd::ListsDiffer(CNewsList* pOld, CNewsList* pNew)
{
    const int nRows = GetVisibleRowCount();
    if (pOld == NULL || pNew == NULL || pOld->GetCount() <= nRows || pNew->GetCount() <= nRows)
        return TRUE;
    const int t = GetTop();
    const int b = t + nRows - 1;
    return TitleAt(pOld, t) != TitleAt(pNew, t) || TitleAt(pOld, b) != TitleAt(pNew, b);
}

int CNewsBarWnd::InsertNotified(const NewsNotifyRecord* pNotify)
{
    if (m_pList == NULL || pNotify == NULL)
        return 0;
    CNewsProviderList filter;
    CStringArray categories;
    const CStringArray none;
    if (!BuildFilter(filter, categories))
        return 0;
    return m_pList->InsertNew(pNotify, &filter, none, categories, "", "", MAX_HEADLINES);
}

LRESULT CNewsBarWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case 12:
    case 16:
    case 17:
    case 19: {
        // Built apart from m_pList, so that the old list is still alive for ListsDiffer. Only then
        // is it released and replaced, before the title window is told.
        CNewsList* pNew = NULL;
        BuildList(&pNew);
        const BOOL bChanged = ListsDiffer(m_pList, pNew);
        if (m_pList != NULL)
            m_pList->Release();
        m_pList = pNew;
        m_wndTitle.OnNewsChanged(bChanged);
        break;
    }
    case 18:
        if (lParam != 0) {
            const int n = InsertNotified(reinterpret_cast<const NewsNotifyRecord*>(lParam));
            // GetTop is read again after Navigate, so the redraw flag follows the position that
            // call leaves. At the top, an inserted headline asks for a redraw.
            if (n != 0 && GetTop() > 0)
                m_wndTitle.GetList().Navigate(10, 0);
            m_wndTitle.OnNewsChanged(n != 0 && GetTop() == 0);
        }
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CNewsBarWnd::OnRefresh(WPARAM, LPARAM)
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->ClearNewsHeadlines();
    if (m_pList != NULL)
        m_pList->UpdateNews(NULL);
    // Comes last, so the title window refreshes after both the hub and the list have been updated.
    m_wndTitle.OnRefresh();
    return 0;
}

LRESULT CNewsBarWnd::OnColorSetMessage(WPARAM, LPARAM)
{
    OnColorSetChange();
    return 0;
}

void CNewsBarWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized or empty bar leaves the title window at its last size, and a size message can
    // arrive before that window exists.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_wndTitle.GetSafeHwnd() == NULL)
        return;
    m_wndTitle.ShowWindow(SW_SHOW);
    m_wndTitle.MoveWindow(0, 0, cx, cy);
}

// The title window handles the scrolling keys, so focus must not stay on the bar.
void CNewsBarWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (m_wndTitle.GetSafeHwnd() != NULL)
        m_wndTitle.SetFocus();
}

void CNewsBarWnd::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(MENU_ID))
        return;
    // A loaded menu resource is a menu bar; its first popup is what can be tracked.
    if (CMenu* pPopup = menu.GetSubMenu(0))
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CNewsBarWnd::OnBarCommand(UINT nID)
{
    // Posted rather than sent, so this handler returns before the frame acts on the command.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, nID, 0);
}

void CNewsBarWnd::OnUpdateBarCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    if (pCmdUI->m_nID == 6253)
        pCmdUI->SetCheck(TRUE);
}

void CNewsBarWnd::OnFontCommand(UINT)
{
    ApplyFont();
}
