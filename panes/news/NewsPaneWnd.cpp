/*
 * Runs the news pane, which shows either a splitter with the headline list and an optional article
 * view, or a scrolling ticker. The settings' symbol filter yields m_pStockList, its symbols and
 * the provider and category filters yield m_pList, and that list feeds the ticker and the
 * splitter's children. The stock list therefore has to be rebuilt before the news list, and the
 * children told last. Notifications, commands and changed settings enter through the handlers and
 * end in the rebuild methods, in ApplyType, which shows the windows for the display type, or in
 * both.
 */
#include "panes/news/NewsPaneWnd.h"

#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneArea.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/news/NewsDetailWnd.h"
#include "panes/news/NewsFilter.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "panes/PrintOriginShift.h"
#include "panes/news/NewsPaneArea.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/NewsTitleWnd.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CNewsPaneWnd, CPaneWnd)

namespace {

const UINT kCmdSettings = 6115;
const UINT kCmdRestorePage = 6121;
const UINT kCmdShowTitle = 7502;
// The speed commands must stay consecutive, because OnSpeed and OnUpdateSpeed calculate the speed
// from the command number.
const UINT kCmdSpeed1 = 9052;
const UINT kCmdSpeed3 = 9054;
const UINT kPaneMenu = 9051;
const UINT kPaneTitleBase = 36001;
const UINT kPrintHeader = 47022;
const UINT kPrintFooter = 47023;
// The login server's command: the user's symbol lists changed.
const int kUserListsChanged = 4;
const UINT kPrintHtmlID = 9084;
const int kDetailMargin = 16;

// A missing list or index gives an empty title, so HasVisibleChange can compare rows without
// checking them first.
CString TitleAt(CNewsList* pList, int nIndex)
{
    NewsHeadline headline;
    return pList != NULL && pList->GetHeadline(nIndex, &headline)
        ? NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle))
        : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CNewsPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_PANE_LIST, OnListChange)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetMessage)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(0x608, OnPageProvider)
    ON_COMMAND_RANGE(6105, 6107, OnFontCommand)
    ON_COMMAND(kCmdSettings, OnSettings)
    ON_COMMAND(kCmdRestorePage, OnRestorePage)
    ON_COMMAND(kCmdShowTitle, OnShowTitle)
    ON_UPDATE_COMMAND_UI(kCmdShowTitle, OnUpdateShowTitle)
    ON_COMMAND_RANGE(kCmdSpeed1, kCmdSpeed3, OnSpeed)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdSpeed1, kCmdSpeed3, OnUpdateSpeed)
END_MESSAGE_MAP()

CNewsPaneWnd::CNewsPaneWnd()
{
    // The order matters: pane 0 is taken for the headline list and pane 1 for the article view
    // wherever the splitter is asked for a pane by number.
    m_classes[0] = RUNTIME_CLASS(CNewsTitleWnd);
    m_classes[1] = RUNTIME_CLASS(CNewsDetailWnd);
    memset(&m_saved, 0, sizeof(m_saved));
}

// The pane owns one reference to each list. Code that replaces either pointer has to release the
// old one itself.
CNewsPaneWnd::~CNewsPaneWnd()
{
    if (m_pList != NULL)
        m_pList->Release();
    if (m_pStockList != NULL)
        m_pStockList->Release();
}

CNewsModeData* CNewsPaneWnd::GetNewsModeData()
{
    return dynamic_cast<CNewsModeData*>(GetModeData(CNewsModeData::MODE));
}

// NULL before the splitter has a window and after it is destroyed, so callers test the result.
CNewsTitleWnd* CNewsPaneWnd::GetTitleWnd() const
{
    return m_wndSplit.GetSafeHwnd() != NULL ? m_wndSplit.GetTitleWnd() : NULL;
}

CNewsDetailWnd* CNewsPaneWnd::GetDetailWnd() const
{
    return m_wndSplit.GetSafeHwnd() != NULL ? m_wndSplit.GetDetailWnd() : NULL;
}

BOOL CNewsPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's own painting out of the area its children cover.
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0);
    return CPaneWnd::PreCreateWindow(cs);
}

int CNewsPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndSplit.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, SPLIT_ID))
        return -1;
    if (!m_wndTicker.Create(this, TICKER_ID))
        return -1;
    // The ticker starts paused; UpdateTickerPause lets it run once the settings are known to ask
    // for type 3.
    m_wndTicker.Pause(TRUE);
    return 0;
}

void CNewsPaneWnd::OnDestroy()
{
    CPaneWnd::OnDestroy();
    if (m_wndSplit.GetSafeHwnd() != NULL)
        m_wndSplit.DestroyWindow();
    if (m_wndTicker.GetSafeHwnd() != NULL)
        m_wndTicker.DestroyWindow();
}

// Builds the content once: with IsReady() already true the call does nothing. The splitter comes
// first, as the later steps work on its children, and the stock list precedes the news list, whose
// symbols are read from it.
void CNewsPaneWnd::InitialUpdate()
{
    if (IsReady())
        return;
    if (!CreateSplitLayout())
        return;
    CNewsModeData* pData = GetNewsModeData();
    if (pData != NULL && pData->m_nFilterSymbol != 0)
        RebuildStockList();
    RebuildNewsListAndTicker();
    m_wndSplit.InitialUpdateChildren();
    ApplyTickerSettings(pData);
    ApplyType(pData);
    UpdateTickerPause();
    if (pData != NULL)
        pData->BindListID(pData->GetListID(1));
    CPaneWnd::InitialUpdate();
}

BOOL CNewsPaneWnd::CreateSplitLayout()
{
    CRect rc;
    GetClientRect(&rc);
    CNewsPaneArea area;
    // A pane that has no size yet is laid out as 1 by 1. This single-pane layout also stands when
    // there are no settings.
    area.SetSinglePane(std::max(rc.Width(), 1), std::max(rc.Height(), 1));
    CNewsModeData* pData = GetNewsModeData();
    if (pData != NULL) {
        int nTop = 1;
        int nDown = 1;
        pData->GetSplitRatio(nTop, nDown);
        // The list is always built; the article view joins it only for type 2 with its switch on.
        area.Build(TRUE, pData->GetType() == 2 && pData->m_nShowDetailWnd != 0, &nTop, &nDown);
    }
    LPARAM lParam = reinterpret_cast<LPARAM>(pData);
    if (!m_wndSplit.CreatePane(area, &lParam, m_classes))
        return FALSE;
    m_wndSplit.SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER);
    return TRUE;
}

// Shows the windows for the display type: 1 is the list alone, 2 the list with the article view if
// that is switched on, 3 the ticker. Any other type leaves the windows as they are, unlike in
// LayoutChildren.
void CNewsPaneWnd::ApplyType(CNewsModeData* pData)
{
    if (pData == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nType = pData->GetType();
    if (nType == 1 || (nType == 2 && pData->m_nShowDetailWnd == 0)) {
        m_wndTicker.ShowWindow(SW_HIDE);
        m_wndSplit.ShowWindow(SW_SHOW);
        m_wndSplit.SetDetailVisible(FALSE);
        m_wndSplit.MoveWindow(&rc);
        m_wndTicker.SetRunState(0);
    } else if (nType == 2) {
        m_wndTicker.ShowWindow(SW_HIDE);
        m_wndSplit.ShowWindow(SW_SHOW);
        m_wndSplit.SetDetailVisible(TRUE);
        m_wndSplit.MoveWindow(&rc);
        if (CNewsTitleWnd* pTitle = GetTitleWnd()) {
            int nIndex = pTitle->GetSelectedIndex();
            // With the remembered selection gone, the newest headline is shown. In an empty list
            // the index stays -1 and is passed on as it is.
            if (nIndex == -1 && m_pList != NULL && m_pList->GetCount() > 0)
                nIndex = 0;
            ShowNewsInDetail(nIndex, TRUE);
            // The focus goes to the list only if it was already inside this pane, so applying a
            // layout does not take it from another window.
            if (m_wndSplit.GetPane(0) != NULL && GetFocus() != NULL && IsChild(GetFocus()))
                m_wndSplit.GetPane(0)->SetFocus();
        }
        m_wndTicker.SetRunState(0);
    } else if (nType == 3) {
        m_wndTicker.ShowWindow(SW_SHOW);
        m_wndSplit.ShowWindow(SW_HIDE);
        m_wndTicker.MoveWindow(&rc);
        m_wndTicker.SetRunState(1);
    }
}

// Only types 1 to 3 change the pause state; any other type, or no settings, leaves it untouched.
void CNewsPaneWnd::UpdateTickerPause()
{
    CNewsModeData* pData = GetNewsModeData();
    const int nType = pData != NULL ? pData->GetType() : 0;
    if (nType == 1 || nType == 2)
        m_wndTicker.Pause(TRUE);
    else if (nType == 3)
        m_wndTicker.Pause(FALSE);
}

void CNewsPaneWnd::ApplyTickerSettings(CNewsModeData* pData)
{
    if (pData != NULL)
        m_wndTicker.ApplySpeed(pData);
}

// Only places and shows the two windows, without loading an article or touching the ticker's run
// state as ApplyType does. Type 4 is laid out like the list types, and without settings both
// windows are hidden.
void CNewsPaneWnd::LayoutChildren(int cx, int cy)
{
    CNewsModeData* pData = GetNewsModeData();
    const int nType = pData != NULL ? pData->GetType() : 0;
    if (nType == 1 || nType == 2 || nType == 4) {
        m_wndSplit.ShowWindow(SW_SHOW);
        m_wndTicker.ShowWindow(SW_HIDE);
        m_wndSplit.MoveWindow(0, 0, cx, cy);
    } else if (nType == 3) {
        m_wndSplit.ShowWindow(SW_HIDE);
        m_wndTicker.ShowWindow(SW_SHOW);
        m_wndTicker.MoveWindow(0, 0, cx, cy);
    } else {
        m_wndSplit.ShowWindow(SW_HIDE);
        m_wndTicker.ShowWindow(SW_HIDE);
    }
}

void CNewsPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    // Minimizing or an empty size leaves the children where they are, as does any size that
    // arrives before the pane is ready.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && IsReady())
        LayoutChildren(cx, cy);
}

void CNewsPaneWnd::OnSetFocus(CWnd* pOldWnd)
{
    CPaneWnd::OnSetFocus(pOldWnd);
    CNewsModeData* pData = GetNewsModeData();
    const int nType = pData != NULL ? pData->GetType() : 0;
    // The focus is passed on to the splitter for the list types; with the ticker it stays on the
    // pane.
    if ((nType == 1 || nType == 2 || nType == 4) && m_wndSplit.GetSafeHwnd() != NULL)
        m_wndSplit.SetFocus();
}

void CNewsPaneWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CPaneItem* pItem = GetPaneItem();
    if (pItem != NULL && pItem->GetMode() == CNewsModeData::MODE)
        ShowContextMenu(pWnd, point.x, point.y);
}

// Fills pFilter with the providers and marks those the settings select. This can also change the
// settings, see the case without a match below. FALSE means there was nothing to fill; without
// settings the filter is returned with no selection made here.
BOOL CNewsPaneWnd::BuildNewsFilter(CNewsProviderList* pFilter)
{
    if (pFilter == NULL || g_pStockMgr == NULL)
        return FALSE;
    g_pStockMgr->GetNewsProviders(pFilter);
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return TRUE;
    pFilter->SetFilterCat(pData->m_nFilterCat);
    pFilter->SetFilterProvider(pData->m_nFilterProvider);
    pFilter->SetFilterSymbol(pData->m_nFilterSymbol);
    const CStringArray& providers = pData->GetProviderArray();
    BOOL bMatched = FALSE;
    for (int i = 0; i < pFilter->GetProviderCount(); ++i) {
        for (INT_PTR j = 0; j < providers.GetSize(); ++j) {
            if (providers[j] == pFilter->GetProviderCode(i)) {
                // The break keeps this TRUE; without it the next stored code would set the same
                // provider back to FALSE.
                pFilter->SelectProvider(i, TRUE);
                bMatched = TRUE;
                break;
            }
            pFilter->SelectProvider(i, FALSE);
        }
    }
    // When none of the stored providers is offered, the provider filter is turned off both in
    // pFilter and in the pane's settings, so the stored codes are gone for later rebuilds and for
    // the next save too.
    if (!bMatched) {
        pFilter->SetFilterProvider(FALSE);
        pData->SetProviders(CStringArray());
        pData->m_nFilterProvider = 0;
    }
    const CStringArray& categories = pData->GetCatArray();
    for (int i = 0; i < pFilter->GetCategoryCount(); ++i) {
        for (INT_PTR j = 0; j < categories.GetSize(); ++j) {
            if (categories[j] == pFilter->GetCategoryCode(i)) {
                pFilter->SelectCategory(i, TRUE);
                break;
            }
            pFilter->SelectCategory(i, FALSE);
        }
    }
    return TRUE;
}

// Collects the news codes of each symbol in the stock list. Without a stock list the result is
// empty.
void CNewsPaneWnd::BuildSymbols(CStringArray& symbols)
{
    symbols.RemoveAll();
    // This list holds no headlines; it is here only for its GetSymbolCodes.
    CNewsList codes;
    for (int i = 0; m_pStockList != NULL && i < m_pStockList->GetCount(); ++i) {
        CString strSymbol;
        m_pStockList->GetSymbolStr(i, strSymbol, FALSE);
        CStringArray related;
        if (codes.GetSymbolCodes(strSymbol, &related))
            symbols.Append(related);
    }
    // ReloadStockList compares two of these arrays element by element, so a mere change of order
    // in the stock list must not count as a difference.
    SortStringArray(symbols);
}

// Creates and loads a new list and replaces *ppList only when that succeeded; on FALSE the old
// list is still there and still valid. The caller owns the reference it gets. Passing a pointer
// that is NULL yields a second list beside m_pList, which is how OnZNDataNotify compares old and
// new.
BOOL CNewsPaneWnd::RebuildNewsList(CNewsList** ppList, CNewsModeData* pData)
{
    CNewsList* pNew = NULL;
    if (ppList == NULL || g_pStockMgr == NULL || !g_pStockMgr->CreateNewsTitleListObj(&pNew))
        return FALSE;
    CNewsProviderList filter;
    BuildNewsFilter(&filter);
    CStringArray symbols;
    BuildSymbols(symbols);
    CStringArray categories;
    // The category codes are collected only when that filter is on. A failure of this step or of
    // the load drops the new list.
    if ((filter.GetFilterCat() && !pNew->GetSelectedCategoryCodes(&filter, categories))
        || (pData != NULL && !pNew->Load(&filter, symbols, categories, "", "", -1))) {
        pNew->Release();
        return FALSE;
    }
    if (*ppList != NULL)
        (*ppList)->Release();
    *ppList = pNew;
    return TRUE;
}

BOOL CNewsPaneWnd::RebuildNewsListAndTicker()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || !RebuildNewsList(&m_pList, pData))
        return FALSE;
    m_wndTicker.SetNews(m_pList);
    return TRUE;
}

// Leaves m_pStockList NULL when the symbol filter is off, so BuildSymbols then returns no symbols
// and ReloadStockList returns FALSE.
void CNewsPaneWnd::RebuildStockList()
{
    if (m_pStockList != NULL) {
        m_pStockList->Release();
        m_pStockList = NULL;
    }
    CNewsModeData* pData = GetNewsModeData();
    if (pData != NULL && pData->m_nFilterSymbol != 0 && g_pStockMgr != NULL)
        g_pStockMgr->CreateStockList(pData->GetListID(1), &m_pStockList, TRUE);
}

// Adds the headlines of a notification to the existing list, under the same filters
// RebuildNewsList uses, and returns InsertNew's result. 0 also stands for a missing argument or
// failed category codes.
int CNewsPaneWnd::InsertNewHeadlines(CNewsList* pList, CNewsModeData*, const NewsNotifyRecord* pNotify)
{
    if (pList == NULL || pNotify == NULL)
        return 0;
    CNewsProviderList filter;
    BuildNewsFilter(&filter);
    CStringArray symbols;
    BuildSymbols(symbols);
    CStringArray categories;
    if (filter.GetFilterCat() && !pList->GetSelectedCategoryCodes(&filter, categories))
        return 0;
    return pList->InsertNew(pNotify, &filter, symbols, categories, "", "", -1);
}

void CNewsPaneWnd::NotifyNewsChanged(BOOL bRedraw)
{
    m_wndSplit.NotifyNewsChanged(bRedraw);
}

// Whether new headlines call for a redraw: n must not be 0 and the list must be scrolled to its
// top, where the newest rows are.
BOOL CNewsPaneWnd::IsTitleAtTop(int n)
{
    CNewsTitleWnd* pTitle = GetTitleWnd();
    return pTitle != NULL && pTitle->GetTopIndex() == 0 && n != 0;
}

BOOL CNewsPaneWnd::HasStripeChange(CNewsList* pOld, CNewsList* pNew, int nTop, int nLast)
{
    for (int i = nTop; i <= nLast; ++i) {
        // A row missing from either list counts as a change.
        const CNewsItem* pA = pOld->GetItem(i);
        const CNewsItem* pB = pNew->GetItem(i);
        if (pA == NULL || pB == NULL || pA->m_nStripe != pB->m_nStripe)
            return TRUE;
    }
    return FALSE;
}

// Tells whether the rows on screen would look different with pNew. It compares the titles of the
// first and last visible rows, then the stripes in between: with top 5 and 20 rows, that is rows 5
// and 24. A list that fits the window always counts as changed, and without a list window there is
// nothing to redraw.
BOOL CNewsPaneWnd::HasVisibleChange(CNewsList* pOld, CNewsList* pNew)
{
    if (pOld == NULL || pNew == NULL)
        return TRUE;
    CNewsTitleWnd* pTitle = GetTitleWnd();
    if (pTitle == NULL)
        return FALSE;
    const int nTop = pTitle->GetTopIndex();
    const int nRows = pTitle->GetVisibleRowCount();
    const int nLast = nTop + nRows - 1;
    if (pOld->GetCount() <= nRows || pNew->GetCount() <= nRows)
        return TRUE;
    if (TitleAt(pOld, nTop) != TitleAt(pNew, nTop) || TitleAt(pOld, nLast) != TitleAt(pNew, nLast))
        return TRUE;
    return HasStripeChange(pOld, pNew, nTop, nLast);
}

// The full path after the symbol source has changed. The ticker is emptied first, the stock list
// is renewed before the news list that depends on it, and the windows follow once both are in
// place.
void CNewsPaneWnd::RebuildAll()
{
    m_wndTicker.ResetData();
    RebuildStockList();
    RebuildNewsList(&m_pList, GetNewsModeData());
    m_wndTicker.SetNews(m_pList);
    m_wndSplit.ResetChildren();
    ApplyType(GetNewsModeData());
}

LRESULT CNewsPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    CNewsModeData* pData = GetNewsModeData();
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    // For code 14 the frame gets the list change first. If it applied it, the settings' list ID is
    // bound again before the switch below reloads the list.
    if (wParam == 14 && pFrame != NULL && pData != NULL && pFrame->ApplyListChange(reinterpret_cast<const void*>(lParam)))
        pData->BindListID(pData->GetListID(1));
    switch (wParam) {
    case 13:
    case 14:
        // Only a pane filtered by symbol depends on the stock list. Reloading it in place is tried
        // first; the full rebuild is the fallback.
        if (pData != NULL && pData->m_nFilterSymbol != 0 && !ReloadStockList())
            RebuildAll();
        break;
    case 18:
        if (pData != NULL && m_pList != NULL && lParam != 0) {
            const int n = InsertNewHeadlines(m_pList, pData, reinterpret_cast<const NewsNotifyRecord*>(lParam));
            // Taken after the insertion, because it needs the count n, and before the children are
            // notified.
            const BOOL bRedraw = IsTitleAtTop(n);
            m_wndTicker.AddNews(m_pList);
            NotifyNewsChanged(bRedraw);
        }
        break;
    case 20:
        if (CNewsDetailWnd* pDetail = GetDetailWnd()) {
            const int i = pDetail->GetNewsIndex();
            // The article is loaded again only if the notification is about the headline still at
            // the shown index.
            if (m_pList != NULL && m_pList->IsHeadlineAt(i, reinterpret_cast<const NewsNotifyRecord*>(lParam)))
                pDetail->ShowNews(i);
        }
        break;
    case 12:
    case 16:
    case 17:
    case 19:
        if (pData != NULL) {
            if (pData->m_nFilterSymbol != 0)
                RebuildStockList();
            CNewsList* pNew = NULL;
            // On failure the present list stays in use and nothing is redrawn.
            if (!RebuildNewsList(&pNew, pData))
                break;
            // Only the same headlines at both ends count as no change: a
            // count alone misses a day that was replaced.
            const int nCount = m_pList != NULL ? m_pList->GetCount() : -1;
            // Without a list nCount is -1, which equals no count, so the new list is taken. With
            // 50 headlines in both, the new list's first must be found at 0 and its last at 49 in
            // the old one. The test for 0 keeps GetItem from being asked for rows of an empty
            // list.
            if (nCount == pNew->GetCount()
                && (nCount == 0
                    || (m_pList->FindHeadline(&pNew->GetItem(0)->m_headline) == 0
                        && m_pList->FindHeadline(&pNew->GetItem(nCount - 1)->m_headline) == nCount - 1))) {
                pNew->Release();
                break;
            }
            // Has to come before the release below, since it reads the items of the old list.
            const BOOL bRedraw = HasVisibleChange(m_pList, pNew);
            if (m_pList != NULL)
                m_pList->Release();
            m_pList = pNew;
            m_wndTicker.AddNews(m_pList);
            NotifyNewsChanged(bRedraw);
        }
        break;
    default:
        break;
    }
    return 0;
}

// Reloads the stock list in place and rebuilds the headlines only if its symbols changed. FALSE
// means there is no list or the reload failed; callers then fall back on RebuildAll.
BOOL CNewsPaneWnd::ReloadStockList()
{
    if (m_pStockList == NULL)
        return FALSE;
    CStringArray before;
    BuildSymbols(before);
    CStockList* pHeld = m_pStockList;
    // This extra reference keeps the object alive until the Release at the end, even if
    // m_pStockList is replaced in the meantime.
    pHeld->AddRef();
    const BOOL bReloaded = pHeld->Reload();
    if (bReloaded) {
        // The list keeps its rows, but the headlines must follow its symbols.
        CStringArray after;
        BuildSymbols(after);
        BOOL bSame = before.GetSize() == after.GetSize();
        for (INT_PTR i = 0; bSame && i < before.GetSize(); ++i)
            bSame = before[i] == after[i];
        if (!bSame && RebuildNewsListAndTicker())
            NotifyNewsChanged(TRUE);
    }
    pHeld->Release();
    return bReloaded;
}

LRESULT CNewsPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    CNewsModeData* pData = GetNewsModeData();
    if (wParam != MUS_NOTIFY_COMMAND || lParam == 0 || !IsReady() || pData == NULL || pData->m_nFilterSymbol == 0
        || m_pStockList == NULL)
        return 0;
    int nCommand = 0;
    // Copied byte by byte, because the code sits at an offset in a raw buffer and need not be
    // aligned for an int.
    memcpy(&nCommand, reinterpret_cast<const BYTE*>(lParam) + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCommand));
    if (nCommand != kUserListsChanged || ReloadStockList())
        return 0;
    // A copy of the ID is needed, as RebuildAll releases the list it comes from. If the new list
    // carries another ID, the settings take it over and the page is marked as modified.
    const CListID old = m_pStockList->GetListID();
    RebuildAll();
    ShowNewsInDetail(0, TRUE);
    OnColorSetChange();
    if (m_pStockList != NULL && !(m_pStockList->GetListID() == old)) {
        pData->SetListID(m_pStockList->GetListID());
        pData->BindListID(pData->GetListID(1));
        SetPageModified(1);
    }
    return 0;
}

LRESULT CNewsPaneWnd::OnListChange(WPARAM wParam, LPARAM)
{
    CNewsModeData* pData = GetNewsModeData();
    const auto* pID = reinterpret_cast<const CListID*>(wParam);
    // Lists of type 3 are ignored, and so is every list while the symbol filter is off.
    if (pData == NULL || pData->m_nFilterSymbol == 0 || pID == NULL || pID->GetType() == 3)
        return 0;
    CListID* pCurrent = pData->GetListID(1);
    // Being handed the list it already has causes no rebuild and leaves the page unmodified.
    if (pCurrent != NULL && *pCurrent == *pID)
        return 0;
    pData->SetListID(*pID);
    pData->BindListID(pData->GetListID(1));
    RebuildAll();
    SetPageModified(1);
    return 0;
}

LRESULT CNewsPaneWnd::OnColorSetMessage(WPARAM, LPARAM)
{
    if (IsReady())
        OnColorSetChange();
    return 0;
}

void CNewsPaneWnd::OnColorSetChange()
{
    Invalidate();
    m_wndSplit.OnColorSetChange();
    m_wndTicker.Invalidate();
}

// Remembers the headline in the article view for the pinned case in ShowNewsInDetail. Without a
// type 2 pane or an article view m_saved stays zeroed, and its empty title then means that nothing
// is waiting to be shown again.
void CNewsPaneWnd::SaveShownHeadline()
{
    memset(&m_saved, 0, sizeof(m_saved));
    CNewsModeData* pData = GetNewsModeData();
    CNewsDetailWnd* pDetail = GetDetailWnd();
    if (pData != NULL && pData->GetType() == 2 && pDetail != NULL)
        pDetail->CopyShownHeadline(&m_saved);
}

LRESULT CNewsPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    CNewsModeData* pData = GetNewsModeData();
    if (!IsReady() || pData == NULL || g_pStockMgr == NULL)
        return 0;
    CStringArray providers;
    providers.Copy(pData->GetProviderArray());
    // With providers chosen only their headlines are dropped and requested again; without any, the
    // whole store is cleared and UpdateNews gets NULL.
    if (providers.GetSize() > 0) {
        for (INT_PTR i = 0; i < providers.GetSize(); ++i)
            g_pStockMgr->RemoveNewsProviderHeadlines(providers[i]);
        if (m_pList != NULL)
            m_pList->UpdateNews(&providers);
    } else {
        g_pStockMgr->ClearNewsHeadlines();
        if (m_pList != NULL)
            m_pList->UpdateNews(NULL);
    }
    // The headline is saved before the children refresh, so that the article view's current one is
    // still there to copy.
    SaveShownHeadline();
    m_wndSplit.OnNewsRefresh();
    return 0;
}

// wParam points to the text of a provider code, which replaces the chosen providers and turns the
// provider filter on. The lists are then rebuilt as in InitialUpdate.
LRESULT CNewsPaneWnd::OnPageProvider(WPARAM wParam, LPARAM)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || wParam == 0)
        return 0;
    CStringArray providers;
    providers.Add(reinterpret_cast<LPCTSTR>(wParam));
    pData->SetProviders(providers);
    pData->m_nFilterProvider = 1;
    if (pData->m_nFilterSymbol != 0)
        RebuildStockList();
    pData->BindListID(pData->GetListID(1));
    RebuildNewsListAndTicker();
    m_wndSplit.InitialUpdateChildren();
    ApplyType(pData);
    return 0;
}

// Shows a headline in the article view. Without bForce a pinned view keeps its page, and a
// headline that is already shown is not loaded again; bForce skips both checks.
void CNewsPaneWnd::ShowNewsInDetail(int nIndex, BOOL bForce)
{
    if (m_wndSplit.GetSafeHwnd() == NULL)
        return;
    // With the list alone nIndex is not used: the article view is switched on, and for type 2
    // ApplyType then opens it on the selected row.
    if (m_wndSplit.GetPaneCount() <= 1) {
        SetShowDetailWnd(TRUE);
        return;
    }
    CNewsDetailWnd* pDetail = GetDetailWnd();
    if (pDetail == NULL)
        return;
    if (!bForce && pDetail->IsPinned()) {
        CString strContent;
        // A pinned view with real content stays. If its page is empty, or has an empty body, the
        // headline kept by SaveShownHeadline is looked up again in the list.
        if (!pDetail->GetPage().IsEmpty() && pDetail->GetPage().Find("<body></body>") < 0)
            return;
        if (m_saved.m_szTitle[0] == '\0' || m_pList == NULL)
            return;
        const int i = m_pList->FindHeadline(&m_saved);
        if (i < 0)
            return;
        pDetail->ShowNews(i);
        // Cleared after use, so the saved headline is restored once only.
        memset(&m_saved, 0, sizeof(m_saved));
        return;
    }
    // A new headline that leaves the shown one selected asks for no new page.
    NewsHeadline shown;
    pDetail->CopyShownHeadline(&shown);
    // The check compares headlines and not indexes, because new arrivals push the shown one
    // further down the list.
    if (!bForce && m_pList != NULL && m_pList->IsSameHeadlineAt(nIndex, &shown))
        return;
    pDetail->ShowNews(nIndex);
}

BOOL CNewsPaneWnd::SetShowDetailWnd(BOOL bShow)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return FALSE;
    pData->m_nShowDetailWnd = bShow ? 1 : 0;
    ApplyType(pData);
    return TRUE;
}

// 1 focuses the headline list and repaints the article view, 4 focuses the article view. Any other
// number, or a window that is not there, returns FALSE.
BOOL CNewsPaneWnd::FocusChild(int nWhich)
{
    if (m_wndSplit.GetSafeHwnd() == NULL)
        return FALSE;
    if (nWhich == 1) {
        BOOL bDone = FALSE;
        if (auto* pTitle = dynamic_cast<CNewsTitleWnd*>(m_wndSplit.GetPane(0))) {
            pTitle->SetFocus();
            bDone = TRUE;
        }
        if (m_wndSplit.GetPaneCount() >= 2 && m_wndSplit.GetPane(1) != NULL) {
            m_wndSplit.GetPane(1)->Invalidate();
            bDone = TRUE;
        }
        return bDone;
    }
    if (nWhich == 4 && GetDetailWnd() != NULL) {
        GetDetailWnd()->SetFocus();
        return TRUE;
    }
    return FALSE;
}

void CNewsPaneWnd::CloseDetailWnd()
{
    // SendMessage returns only after the view has handled its close command.
    if (CNewsDetailWnd* pDetail = GetDetailWnd())
        pDetail->SendMessage(WM_COMMAND, CNewsDetailWnd::CLOSE_ID, 0);
}

void CNewsPaneWnd::SetDetailHeaderActive(BOOL bActive)
{
    if (CNewsDetailWnd* pDetail = GetDetailWnd())
        pDetail->SetHeaderActive(bActive);
}

void CNewsPaneWnd::InvalidateDetailWnd()
{
    if (m_wndSplit.GetSafeHwnd() != NULL)
        m_wndSplit.InvalidateDetail();
}

void CNewsPaneWnd::ApplyFont()
{
    m_wndSplit.ApplyFontToChildren();
    m_wndTicker.RemeasureAll();
}

// Of the range 6105 to 6107 the first enlarges the font, the second shrinks it and the last
// restores its size. The children are measured anew before ApplyType lays them out.
void CNewsPaneWnd::OnFontCommand(UINT nID)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || !IsReady())
        return;
    if (nID == 6105)
        pData->EnlargeFont();
    else if (nID == 6106)
        pData->ShrinkFont();
    else
        pData->ResetFontSize();
    ApplyFont();
    ApplyType(pData);
    SetPageModified(2);
}

void CNewsPaneWnd::OnShowTitle()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return;
    pData->m_nShowTitle = pData->m_nShowTitle != 0 ? 0 : 1;
    m_wndSplit.ResetChildren();
    ApplyType(pData);
    SetPageModified(2);
}

void CNewsPaneWnd::OnUpdateShowTitle(CCmdUI* pCmdUI)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return;
    // The ticker has no title to switch, so for type 3 the command is unchecked and disabled
    // whatever the setting says.
    pCmdUI->SetCheck(pData->GetType() != 3 && pData->m_nShowTitle != 0);
    pCmdUI->Enable(pData->GetType() != 3);
    if (pData->GetType() != 3)
        CanUpdateCmd(pCmdUI);
}

void CNewsPaneWnd::OnSpeed(UINT nID)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return;
    // Command 9053 gives 9053 - 9052 + 1 = 2. Picking the current speed again leaves the page
    // unmodified.
    const int nSpeed = static_cast<int>(nID - kCmdSpeed1) + 1;
    if (pData->GetSpeed() == nSpeed)
        return;
    pData->SetSpeed(nSpeed);
    m_wndTicker.ApplySpeed(pData);
    SetPageModified(2);
}

void CNewsPaneWnd::OnUpdateSpeed(CCmdUI* pCmdUI)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return;
    const BOOL bTicker = pData->GetType() == 3;
    pCmdUI->Enable(bTicker);
    // The reverse of the calculation in OnSpeed: speed 2 checks command 9053.
    pCmdUI->SetCheck(bTicker && pCmdUI->m_nID == static_cast<UINT>(9051 + pData->GetSpeed()));
}

void CNewsPaneWnd::OnRestorePage()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, 6122, 0);
}

void CNewsPaneWnd::OnSettings()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The dialog edits a copy, so the live settings stay untouched until it is accepted, and
    // ApplySettings can still compare old with new.
    CNewsModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CNewsModeData::MODE, this, copy) && ApplySettings(pData, &copy))
        Invalidate();
}

void CNewsPaneWnd::ApplyModeData(CModeData* pData)
{
    CNewsModeData* pOwn = GetNewsModeData();
    auto* pNew = dynamic_cast<CNewsModeData*>(pData);
    // Handing the pane its own settings object would compare it with itself and find no change, so
    // that case is left out.
    if (pOwn != NULL && pNew != NULL && pNew != pOwn)
        ApplySettings(pOwn, pNew);
}

// Takes over pNew and does only the work the differences call for. All comparisons are made before
// CopyFrom, after which both sides are equal. The return value is FALSE without a pane item too,
// although the settings have been applied by then.
BOOL CNewsPaneWnd::ApplySettings(CNewsModeData* pData, const CNewsModeData* pNew)
{
    if (pData == NULL || pNew == NULL)
        return FALSE;
    SetPageModified(2);
    const int nOldShowTitle = pData->m_nShowTitle;
    // GetListID is not const, since it works on its ID before returning it; hence the cast.
    CNewsModeData* pNext = const_cast<CNewsModeData*>(pNew);
    const BOOL bDisplay = pData->GetType() != pNew->GetType() || pData->m_nShowDetailWnd != pNew->m_nShowDetailWnd
        || pData->GetFontSize() != pNew->GetFontSize()
        || pData->GetFontSetting().GetTextFace() != pNew->GetFontSetting().GetTextFace()
        || pData->GetFontSetting().GetDigitFace() != pNew->GetFontSetting().GetDigitFace();
    BOOL bFilter = pData->m_nFilterSymbol != pNew->m_nFilterSymbol || pData->m_nFilterCat != pNew->m_nFilterCat
        || pData->m_nFilterProvider != pNew->m_nFilterProvider
        || pData->GetProviderArray().GetSize() != pNew->GetProviderArray().GetSize()
        || pData->GetCatArray().GetSize() != pNew->GetCatArray().GetSize();
    for (INT_PTR i = 0; !bFilter && i < pData->GetProviderArray().GetSize(); ++i)
        bFilter = pData->GetProviderArray()[i] != pNew->GetProviderArray()[i];
    for (INT_PTR i = 0; !bFilter && i < pData->GetCatArray().GetSize(); ++i)
        bFilter = pData->GetCatArray()[i] != pNew->GetCatArray()[i];
    CListID* pOldID = pData->GetListID(1);
    CListID* pNewID = pNext->GetListID(1);
    const BOOL bList = pOldID != NULL && pNewID != NULL && !(*pOldID == *pNewID);
    pData->CopyFrom(pNew);
    ApplyTickerSettings(pData);
    // A changed filter or list needs new data and resets the children, which covers the lesser
    // changes. Otherwise a display change needs only the fonts applied, and a changed title switch
    // alone only a reset of the children.
    if (bFilter || bList) {
        m_wndTicker.ResetData();
        RebuildStockList();
        RebuildNewsList(&m_pList, pData);
        m_wndTicker.SetNews(m_pList);
        m_wndSplit.ResetChildren();
        pData->BindListID(pData->GetListID(1));
    } else if (bDisplay) {
        ApplyFont();
    } else if (nOldShowTitle != pData->m_nShowTitle) {
        m_wndSplit.ResetChildren();
    }
    ApplyType(pData);
    UpdateTickerPause();
    CPaneItem* pItem = GetPaneItem();
    if (pItem == NULL)
        return FALSE;
    // Passes the list on under the pane's sync ID, naming this pane as the sender.
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->BroadcastListID(this, pItem->GetSyncID(), pData->GetListID(1));
    return TRUE;
}

void CNewsPaneWnd::ShowContextMenu(CWnd*, int x, int y)
{
    if (GetNewsModeData() == NULL)
        return;
    CPaneActivateGuard guard(this);
    CMenu menu;
    if (!menu.LoadMenu(kPaneMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    // The ticker is held while the menu is open. The hold is taken after the early returns above,
    // so each path that sets it also releases it.
    m_wndTicker.SetHold(TRUE);
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    CXTPCommandBars::TrackPopupMenu(pPopup, 0, x, y, GetMainFrameOf(this));
    m_wndTicker.SetHold(FALSE);
}

void CNewsPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

// Returns 1 when something was printed for a known type, else 0. The ticker is held so that it
// does not move on while it is drawn.
int CNewsPaneWnd::Print(CDC* pDC, int nScale)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pDC == NULL || pData == NULL)
        return 0;
    const int nType = pData->GetType();
    if (nType == 3) {
        m_wndTicker.SetHold(TRUE);
        m_wndTicker.Print(pDC);
        m_wndTicker.SetHold(FALSE);
        return 1;
    }
    if (nType != 1 && nType != 2 && nType != 4)
        return 0;
    for (int i = 0; i < m_wndSplit.GetPaneCount(); ++i) {
        CWnd* pChild = m_wndSplit.GetPane(i);
        // One shift object for each child, living for a single pass of the loop, so each child is
        // printed with its own origin.
        CPrintOriginShift shift(pDC, this, pChild, nScale);
        if (auto* pTitle = dynamic_cast<CNewsTitleWnd*>(pChild))
            pTitle->Print(pDC, nScale, CRect(0, 0, 0, 0), FALSE);
        else if (auto* pDetail = dynamic_cast<CNewsDetailWnd*>(pChild))
            pDetail->PrintTo(pDC, nScale);
    }
    return 1;
}

int CNewsPaneWnd::CalcPrintPages(int nScale, int, int, int, int cy, int nPage, LPCSTR)
{
    CNewsDetailWnd* pDetail = GetDetailWnd();
    if (nPage == 0 || cy <= 0)
        return 1;
    CRect rc;
    if (pDetail != NULL)
        pDetail->CalcPrintSize(rc);
    // An article 984 high plus the margin of 16 makes 1000; at scale 3 on a page height of 700
    // that is 3000 / 700 = 4, plus 2, so 6 pages.
    const int h = rc.Height() + kDetailMargin;
    return h * nScale / cy + 2;
}

// TRUE only if the article view had a selection to copy; otherwise the command is left to the
// caller.
BOOL CNewsPaneWnd::PreHandlePageCommand()
{
    CNewsDetailWnd* pDetail = GetDetailWnd();
    return pDetail != NULL && pDetail->CopySelection();
}

// Builds one HTML page from the splitter's panes in their order: the list as a caption table and a
// row table, the article inside a bordered cell.
CString CNewsPaneWnd::BuildPrintHtml()
{
    CString strHtml = "<Table border = 0><tr><td>";
    for (int i = 0; i < m_wndSplit.GetPaneCount(); ++i) {
        if (auto* pTitle = dynamic_cast<CNewsTitleWnd*>(m_wndSplit.GetPane(i))) {
            strHtml += "<Table width = 100% border = 0>";
            pTitle->AppendCaptionHtml(strHtml);
            strHtml += "</Table><Table width = 100% border = 0>";
            pTitle->AppendRowsHtml(strHtml);
            strHtml += "</Table>";
        } else if (auto* pDetail = dynamic_cast<CNewsDetailWnd*>(m_wndSplit.GetPane(i))) {
            strHtml += "<Table width = 100% border = 1><tr><td>";
            pDetail->AppendPrintHtml(strHtml);
            strHtml += "</td></tr></Table>";
        }
    }
    strHtml += "</td></tr></Table><br><br>";
    return "<html><body>" + strHtml + "</body></html>";
}

BOOL CNewsPaneWnd::PreparePrintCtrl(CMUHtmlCtrl& html)
{
    // The control has an empty rectangle and no WS_VISIBLE, as it serves only to print and is not
    // meant to appear in the pane.
    if (!html.Create(CRect(0, 0, 0, 0), this, kPrintHtmlID, 3, 1, WS_CHILD))
        return FALSE;
    html.SetNoFocus(TRUE);
    html.Set3DBorder(TRUE);
    html.SetContextMenu(FALSE);
    html.SetSelection(FALSE);
    html.Navigate("about:blank");
    CString strCaption;
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->GetWindowText(strCaption);
    CString strHeader;
    strHeader.Format(LoadResString(kPrintHeader), static_cast<LPCSTR>(strCaption));
    html.SetHTML(BuildPrintHtml(), TRUE, NULL);
    html.SetPrintHeaderFooter(strHeader, LoadResString(kPrintFooter));
    return TRUE;
}

void CNewsPaneWnd::PrintHtmlAs(int nCmdID)
{
    CMUHtmlCtrl html;
    if (!PreparePrintCtrl(html))
        return;
    html.ExecWB(nCmdID, OLECMDEXECOPT_PROMPTUSER);
    // The control is a local object, so its window is destroyed here, after the print command has
    // returned.
    html.DestroyWindow();
}

void CNewsPaneWnd::PrintHtml()
{
    PrintHtmlAs(OLECMDID_PRINT);
}

void CNewsPaneWnd::PrintHtmlPreview()
{
    PrintHtmlAs(OLECMDID_PRINTPREVIEW);
}

// A ticker on a hidden page is paused and runs again when the page is shown; the other types have
// theirs paused already.
void CNewsPaneWnd::OnShowView(BOOL bShow)
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData != NULL && pData->GetType() == 3)
        m_wndTicker.Pause(!bShow);
}

BOOL CNewsPaneWnd::WantKeyMessage(MSG* pMsg)
{
    // Claims the space character alone.
    return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == ' ';
}

// Holds or releases the ticker. On release it is repainted in any case, with no check whether
// something changed meanwhile.
void CNewsPaneWnd::RedrawIfDirty(BOOL bHold)
{
    m_wndTicker.SetHold(bHold);
    if (!bHold)
        m_wndTicker.Invalidate();
}

CString CNewsPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    // The title's resource ID follows from the mode: 36001 + 11 = 36012 for news.
    return pItem != NULL ? LoadResString(kPaneTitleBase + static_cast<UINT>(pItem->GetMode())) : CString();
}
