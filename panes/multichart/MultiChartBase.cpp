/*
 * Shows one page of a stock list as a grid of charts and moves that page by bar, key, timer or
 * symbol. The page position, grid size, mark and cycle mode live in the parent pane's mode data,
 * and the window reads them again on each use. A scroll message goes through Scroll and
 * ScrollTarget to SetFirstIndex, then ShowPage subscribes the new symbols, rescales and lays out.
 * The first index must therefore be stored before anything is subscribed or scaled. Symbols added
 * to the pane's key pool are remembered here so that they can be taken out again when the page
 * changes.
 */
#include "panes/multichart/MultiChartBase.h"

#include "base/AppContext.h"
#include "base/ThreadToolTip.h"
#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/ModeData.h"
#include "panes/multichart/MultiChartModeData.h"
#include "panes/multichart/MultiChartPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CMultiChartBase, CToolPaneBase)

BEGIN_MESSAGE_MAP(CMultiChartBase, CToolPaneBase)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND(CMultiChartBase::ID_CYCLE_BUTTON, OnCycleCommand)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCycleBitmap = 57;
constexpr UINT kCycleTipText = 43671;
constexpr int kBarStyle = 0x301;

} // namespace

CMultiChartBase::CMultiChartBase() = default;

CMultiChartBase::~CMultiChartBase()
{
    // The marks are registered under the window handle, so they can be removed only while that
    // handle still exists.
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr(); pAlerts != NULL && GetSafeHwnd() != NULL)
        pAlerts->RemoveMarks(GetSafeHwnd(), "");
    if (m_pList != nullptr)
        m_pList->Release();
    if (m_pMarkTip != nullptr) {
        // The tooltip window may already have gone together with this one, so the handle is tested
        // before it is destroyed; the object itself is deleted in either case.
        if (m_pMarkTip->GetSafeHwnd() != NULL)
            m_pMarkTip->DestroyWindow();
        delete m_pMarkTip;
    }
}

// Asks the pane on each call instead of caching the pointer. The result is NULL when there is no
// pane of the expected class as parent, so callers have to test it.
CMultiChartModeData* CMultiChartBase::GetModeData() const
{
    CMultiChartPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetMultiChartData() : NULL;
}

CMultiChartPaneWnd* CMultiChartBase::GetPane() const
{
    return dynamic_cast<CMultiChartPaneWnd*>(GetParent());
}

CStockkeyPoolMgr* CMultiChartBase::GetKeyPool() const
{
    CMultiChartPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetKeyPool() : NULL;
}

CColorSet* CMultiChartBase::GetColors()
{
    return GetColorSetOf(this);
}

int CMultiChartBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolPaneBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColors();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    const DWORD dwBarStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kBarStyle;
    // The bars and the button start with empty rectangles; PlaceBars gives them their positions
    // once there is a list. Both bars carry the same ID and are told apart by the scroll message
    // they cause.
    if (!m_vertBar.Create(NULL, NULL, dwBarStyle, CRect(), this, ID_SCROLLBAR, FALSE, nStyle) ||
        !m_horzBar.Create(NULL, NULL, dwBarStyle, CRect(), this, ID_SCROLLBAR, TRUE, nStyle))
        return -1;
    if (!m_cycleButton.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | BS_CHECKBOX, CRect(), this,
            ID_CYCLE_BUTTON))
        return -1;
    m_buttonTip.Create(this);
    m_pMarkTip = new CToolTipCtrl;
    m_pMarkTip->Create(this);
    m_cycleButton.InitBitmap(kCycleBitmap, CSize(16, 16), 6);
    m_buttonTip.AddTool(&m_cycleButton, LoadResString(kCycleTipText));
    EnableToolTips(TRUE);
    for (CMChartItem& cell : m_cells)
        cell.Reset(pColors, FALSE);
    m_markCell.Reset(pColors, FALSE);
    return 0;
}

void CMultiChartBase::OnSize(UINT nType, int cx, int cy)
{
    CToolPaneBase::OnSize(nType, cx, cy);
    // A minimized window reports a size of 0, from which the bar positions would come out
    // negative.
    if (cx > 0 && cy > 0)
        PlaceBars();
}

int CMultiChartBase::GetCellCount()
{
    CMultiChartModeData* pData = GetModeData();
    return pData != NULL ? pData->GetRow() * pData->GetCol() : 0;
}

// The number of cells that hold a symbol: 7 symbols in a 3 by 3 grid give 7, and 40 symbols give
// 9.
int CMultiChartBase::GetShownCount()
{
    if (m_pList == nullptr || GetModeData() == NULL)
        return 0;
    return std::min(m_pList->GetCount(), GetCellCount());
}

// Reading the position can also change it, since a corrected start is stored at once. With 20
// symbols in 9 cells, a stored 15 becomes 11 and a stored 25 becomes 0. Without a list the count
// is 0, so any stored start is lost; create the list before calling this.
int CMultiChartBase::GetFirstIndex()
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL)
        return 0;
    // A start beyond the list goes back to the first page; one that the list
    // shrank under shows the last full page. Either is written back.
    const int nCount = m_pList != nullptr ? m_pList->GetCount() : 0;
    const int nStart = pData->GetScreenStart();
    const int nFirst = nStart < 0 || nStart >= nCount ? 0 : std::min(nStart, std::max(0, nCount - GetCellCount()));
    if (nFirst != nStart)
        pData->SetScreenStart(nFirst);
    return nFirst;
}

void CMultiChartBase::SetFirstIndex(int n)
{
    if (CMultiChartModeData* pData = GetModeData())
        pData->SetScreenStart(n);
}

BOOL CMultiChartBase::ListExceedsCells()
{
    return m_pList != nullptr && GetModeData() != NULL && m_pList->GetCount() > GetCellCount();
}

BOOL CMultiChartBase::IsHorzPaging()
{
    CMultiChartModeData* pData = GetModeData();
    return pData != NULL && pData->GetRow() == 1 && ListExceedsCells();
}

// Here k counts cells on the current page, not list entries: with a first index of 11, cell 2 is
// list entry 13. Cells past the shown count and entries with an empty symbol give NULL.
CStockKey* CMultiChartBase::GetCellKey(int k)
{
    CStockkeyPoolMgr* pPool = GetKeyPool();
    if (m_pList == nullptr || pPool == NULL || k < 0 || k >= GetShownCount())
        return NULL;
    const int i = GetFirstIndex() + k;
    if (i >= m_pList->GetCount())
        return NULL;
    CString strSymbol;
    m_pList->GetSymbolStr(i, strSymbol, FALSE);
    return strSymbol.IsEmpty() ? NULL : pPool->GetPoolStockKey(strSymbol);
}

CStockKey* CMultiChartBase::GetMarkKey()
{
    CMultiChartModeData* pData = GetModeData();
    CStockkeyPoolMgr* pPool = GetKeyPool();
    if (pData == NULL || pPool == NULL || pData->GetMarkID().IsEmpty())
        return NULL;
    return pPool->GetPoolStockKey(pData->GetMarkID());
}

// Leaves the column and row counts at 0, so ReadGrid has to run before the grid members are used
// again. The list, the subscriptions and the stored position are not touched.
void CMultiChartBase::ResetItems()
{
    m_nCols = 0;
    m_nRows = 0;
    m_dTop = 0;
    m_dBottom = 0;
    std::fill(std::begin(m_levels), std::end(m_levels), 0);
    m_nLabelWidth = 0;
    CColorSet* pColors = GetColors();
    for (CMChartItem& cell : m_cells)
        cell.Reset(pColors, FALSE);
    m_markCell.Reset(pColors, FALSE);
}

BOOL CMultiChartBase::ReadGrid()
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    m_nCols = pData->GetCol();
    m_nRows = pData->GetRow();
    return TRUE;
}

// The old reference is released and the pointer cleared before the new list is requested, so a
// failed creation leaves m_pList at nullptr and not at a released object.
void CMultiChartBase::CreateList()
{
    if (m_pList != nullptr) {
        m_pList->Release();
        m_pList = nullptr;
    }
    CMultiChartModeData* pData = GetModeData();
    CStockList* pList = NULL;
    if (pData != NULL && g_pStockMgr != NULL && g_pStockMgr->CreateStockList(pData->GetListID(1), &pList, 1))
        m_pList = pList;
}

// Takes out only the symbols that SubscribeShown recorded. The mark is tracked separately and
// stays in the pool.
void CMultiChartBase::UnsubscribeAll()
{
    if (CStockkeyPoolMgr* pPool = GetKeyPool())
        for (const CString& strSymbol : m_pooled)
            pPool->DelPoolStockKey(strSymbol);
    m_pooled.clear();
}

BOOL CMultiChartBase::SubscribeShown()
{
    CStockkeyPoolMgr* pPool = GetKeyPool();
    if (m_pList == nullptr || GetModeData() == NULL || pPool == NULL)
        return FALSE;
    // This reference is paired with the Release after the loop; a return added between the two
    // would leave the list with one reference too many.
    m_pList->AddRef();
    // The old page has to go before the new one is added. When a page moves by one line, most
    // symbols are on both pages, and a later removal would take out keys that were just added.
    UnsubscribeAll();
    const int nFirst = GetFirstIndex();
    const int nEnd = std::min(nFirst + GetShownCount(), m_pList->GetCount());
    for (int i = nFirst; i < nEnd; ++i) {
        CString strSymbol;
        m_pList->GetSymbolStr(i, strSymbol, FALSE);
        // The cell of an empty entry stays without a key, because GetCellKey gives NULL for it as
        // well.
        if (strSymbol.IsEmpty())
            continue;
        pPool->AddPoolStockKey(strSymbol, 0, TRUE, TRUE);
        m_pooled.insert(strSymbol);
        if (CStockKey* pKey = pPool->GetPoolStockKey(strSymbol)) {
            pKey->UpdateQuote();
            pKey->UpdateTick(CMChartItem::TICK_LIST, 0, 0);
        }
    }
    m_pList->Release();
    return TRUE;
}

BOOL CMultiChartBase::SubscribeMark()
{
    CMultiChartModeData* pData = GetModeData();
    CStockkeyPoolMgr* pPool = GetKeyPool();
    if (pData == NULL || pPool == NULL || pData->GetMarkID().IsEmpty())
        return FALSE;
    // The mode data already names the new mark at this point, so the old one is known only from
    // m_strMarkPooled.
    if (!m_strMarkPooled.IsEmpty())
        pPool->DelPoolStockKey(m_strMarkPooled);
    m_strMarkPooled = pData->GetMarkID();
    pPool->AddPoolStockKey(m_strMarkPooled, 0, TRUE, TRUE);
    CStockKey* pKey = pPool->GetPoolStockKey(m_strMarkPooled);
    if (pKey == NULL)
        return FALSE;
    pKey->UpdateQuote();
    pKey->UpdateTick(CMChartItem::TICK_LIST, 0, 0);
    return TRUE;
}

// Brings the window from any state to a complete first display. The steps build on each other:
// list, subscriptions, grid size, trade periods, scale, volumes and finally the layout.
BOOL CMultiChartBase::Initialize()
{
    OnColorSetChange();
    ResetItems();
    // The list must exist before SubscribeShown asks for the first index, or the saved page
    // position would be overwritten with 0. An existing list is kept.
    if (m_pList == nullptr)
        CreateList();
    SubscribeShown();
    CMultiChartModeData* pData = GetModeData();
    if (pData != NULL && pData->GetMark())
        SubscribeMark();
    else
        ResetMarkItem();
    PlaceBars();
    ReadGrid();
    SetAllTradePeriods();
    RecalcScale(NULL);
    if (pData != NULL && pData->GetVolChart())
        CalcAllVolumes(NULL);
    return Relayout();
}

// Rebuilds the list and, if asked, stays with the symbol that was in the first cell. If that
// symbol keeps its index, the start is unchanged even when it is not a multiple of the page size.
// If it moved, the page that holds it is shown: with 9 cells and 40 symbols, a new index of 12
// gives a start of 9. A symbol that has gone leads back to 0.
BOOL CMultiChartBase::ReloadList(BOOL bKeepPosition)
{
    CString strKept;
    const int nOldFirst = GetFirstIndex();
    // The symbol has to be read now, because CreateList releases the old list.
    if (bKeepPosition && m_pList != nullptr && nOldFirst < m_pList->GetCount())
        m_pList->GetSymbolStr(nOldFirst, strKept, FALSE);
    ResetItems();
    CreateList();
    int nFirst = 0;
    int nFound = -1;
    if (bKeepPosition && !strKept.IsEmpty() && FindSymbol(strKept, &nFound))
        nFirst = nFound == nOldFirst ? nOldFirst : GetPageStart(strKept);
    SetFirstIndex(nFirst);
    BOOL bResult = SubscribeShown();
    if (CMultiChartPaneWnd* pPane = GetPane())
        pPane->RefreshModeTabs();
    PlaceBars();
    ReadGrid();
    SetAllTradePeriods();
    // RecalcScale stands on the left so that it runs even if subscribing failed; the other way
    // round, the short circuit would skip it.
    bResult = RecalcScale(NULL) && bResult;
    CMultiChartModeData* pData = GetModeData();
    if (pData != NULL && pData->GetVolChart())
        CalcAllVolumes(NULL);
    Relayout();
    return bResult;
}

// Searches from the front with an exact, case-sensitive comparison, so the first of several equal
// entries is found. The index is -1 on failure, and pIndex may be NULL if only the answer matters.
BOOL CMultiChartBase::FindSymbol(const CString& strSymbol, int* pIndex)
{
    if (pIndex != NULL)
        *pIndex = -1;
    if (m_pList == nullptr)
        return FALSE;
    for (int i = 0; i < m_pList->GetCount(); ++i) {
        CString strEntry;
        m_pList->GetSymbolStr(i, strEntry, FALSE);
        if (strEntry == strSymbol) {
            if (pIndex != NULL)
                *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Rounds down to a multiple of the page size, then pulls the start back so that the last page is
// full. For index 20 with 9 cells and 24 symbols, 18 becomes 15, and entries 15 to 23 still
// include 20. A list shorter than a page gives 0.
int CMultiChartBase::PageStartOf(int i, int nCells, int nCount)
{
    if (i < 0 || nCells <= 0)
        return 0;
    const int nStart = i / nCells * nCells;
    return std::max(0, std::min(nStart, nCount - nCells));
}

int CMultiChartBase::GetPageStart(const CString& strSymbol)
{
    if (GetModeData() == NULL || m_pList == nullptr)
        return 0;
    int i = -1;
    // An unknown symbol leaves i at -1, which PageStartOf turns into the first page.
    FindSymbol(strSymbol, &i);
    return PageStartOf(i, GetCellCount(), m_pList->GetCount());
}

// TRUE means that the page has moved. FALSE covers both an unknown symbol and one that is already
// on screen, so it can't serve as a test for whether the list contains the symbol.
BOOL CMultiChartBase::ShowSymbol(const CString& strSymbol)
{
    int i = -1;
    if (GetModeData() == NULL || !FindSymbol(strSymbol, &i))
        return FALSE;
    const int nFirst = GetFirstIndex();
    if (i >= nFirst && i <= nFirst + GetCellCount() - 1)
        return FALSE;
    SetFirstIndex(GetPageStart(strSymbol));
    ShowPage(IsHorzPaging() ? m_horzBar : m_vertBar);
    return TRUE;
}

void CMultiChartBase::ShowPage(CFlatScrollbar& bar)
{
    SubscribeShown();
    SetAllTradePeriods();
    RecalcScale(NULL);
    CMultiChartModeData* pData = GetModeData();
    if (pData != NULL && pData->GetVolChart())
        CalcAllVolumes(NULL);
    // Puts the thumb at the new position, since storing the first index alone doesn't move the
    // bar.
    if (bar.GetSafeHwnd() != NULL)
        SetBarInfo(bar);
    Relayout();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

// The page starts again at 0, because the old start was chosen for another number of cells.
// PlaceBars follows since a new row count can switch between the vertical and the horizontal bar.
void CMultiChartBase::OnGridChanged()
{
    SetFirstIndex(0);
    ReadGrid();
    SubscribeShown();
    SetAllTradePeriods();
    RecalcScale(NULL);
    PlaceBars();
    Relayout();
    Invalidate();
}

void CMultiChartBase::OnFontChanged()
{
    CalcLabelWidth(NULL);
    Relayout();
    Invalidate();
}

void CMultiChartBase::OnVolChartChanged()
{
    CalcAllVolumes(NULL);
    Relayout();
    Invalidate();
}

void CMultiChartBase::OnMarkChanged()
{
    m_markCell.ResetPriceRange();
    const BOOL bSubscribed = SubscribeMark();
    // The mark has no place in m_cells and is passed with the index -1. If subscribing failed, the
    // key is NULL.
    SetItemTradePeriods(bSubscribed ? GetMarkKey() : NULL, -1);
    RecalcScale(NULL);
    Relayout();
    Invalidate();
}

void CMultiChartBase::ResetMarkItem()
{
    m_markCell.Reset(GetColors(), FALSE);
}

void CMultiChartBase::OnMarkRemoved()
{
    RecalcScale(NULL);
    Relayout();
    Invalidate();
}

// Makes the button and the timer follow the stored mode, which is first reduced to 0 or 1. It can
// be called repeatedly: setting a timer with the same ID replaces the running one, so the waiting
// time begins anew, also when PlaceBars gets here after a resize. The cycle time is in seconds, so
// 5 gives 5000 milliseconds.
void CMultiChartBase::ApplyCycleMode()
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const BOOL bOn = pData->GetCycleMode() != 0;
    pData->SetCycleMode(bOn ? 1 : 0);
    if (m_cycleButton.GetSafeHwnd() != NULL) {
        m_cycleButton.SetCheck(bOn ? 1 : 0);
        m_cycleButton.Invalidate();
    }
    if (GetSafeHwnd() == NULL)
        return;
    if (bOn)
        SetTimer(ID_CYCLE_TIMER, static_cast<UINT>(pData->GetCycleTime()) * 1000, NULL);
    else
        KillTimer(ID_CYCLE_TIMER);
}

void CMultiChartBase::OnCycleButton()
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    pData->SetCycleMode(pData->GetCycleMode() ? 0 : 1);
    ApplyCycleMode();
    // A click leaves the focus on the button, so it is handed back to the pane.
    if (CMultiChartPaneWnd* pPane = GetPane())
        pPane->SetFocus();
}

void CMultiChartBase::OnCycleCommand()
{
    OnCycleButton();
}

void CMultiChartBase::SetLineWidth(int n)
{
    for (CMChartItem& cell : m_cells)
        cell.SetLineWidth(n);
    // The benchmark line is drawn one step thinner than the others: 3 for the cells gives 2 here.
    m_markCell.SetLineWidth(n - 1);
}

void CMultiChartBase::OnRefresh()
{
    const int nShown = GetShownCount();
    ResetItems();
    for (int k = 0; k < nShown; ++k) {
        if (CStockKey* pKey = GetCellKey(k)) {
            // The buffer is emptied before the new requests go out, so that clearing can't remove
            // what they bring in.
            pKey->ClearBuffer(1);
            pKey->UpdateQuote();
            pKey->UpdateData(1);
        }
    }
    if (CStockKey* pMark = GetMarkKey()) {
        pMark->ClearBuffer(1);
        pMark->UpdateQuote();
        pMark->UpdateData(1);
    }
    PlaceBars();
    ReadGrid();
    SetAllTradePeriods();
    Relayout();
    Invalidate();
    // Paints at once instead of waiting until the message queue is empty.
    UpdateWindow();
}

void CMultiChartBase::OnColorSetChange()
{
    CColorSet* pColors = GetColors();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    if (m_vertBar.GetSafeHwnd() != NULL)
        m_vertBar.ColorSetChange(nStyle);
    if (m_horzBar.GetSafeHwnd() != NULL)
        m_horzBar.ColorSetChange(nStyle);
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

// Handles two command codes and ignores the rest: 25 only repaints, while 4 brings the list up to
// date.
LRESULT CMultiChartBase::OnAccountNotify(WPARAM wParam, const void* pNotice)
{
    if (wParam != MUS_NOTIFY_COMMAND || pNotice == NULL)
        return 0;
    int nCode = 0;
    // The notice is a raw block of bytes, so the code is copied out and not read through an int
    // pointer that might be misaligned.
    std::memcpy(&nCode, static_cast<const BYTE*>(pNotice) + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCode));
    if (nCode == 25) {
        Invalidate();
        return 0;
    }
    if (nCode != 4)
        return 0;
    CMultiChartModeData* pData = GetModeData();
    // A list that can reload itself ends the work here. Otherwise it is built anew from the first
    // page, and the ID of the new list is stored in the mode data.
    if (pData != NULL && m_pList != nullptr && m_pList->Reload())
        return 0;
    ReloadList(FALSE);
    if (pData != NULL && m_pList != nullptr) {
        pData->SetListID(m_pList->GetListID());
        pData->BindList();
    }
    if (CMultiChartPaneWnd* pPane = GetPane())
        pPane->SetPageModified(1);
    Invalidate();
    return 0;
}

// The two calls work as a pair and in this order. With one row, the vertical part only hides its
// bar and leaves the cycle button to the horizontal part; with several rows, the horizontal part
// must not hide the button that the vertical part has just shown.
void CMultiChartBase::PlaceBars()
{
    PlaceVertBar();
    PlaceHorzBar();
}

void CMultiChartBase::PlaceVertBar()
{
    CMultiChartModeData* pData = GetModeData();
    if (m_pList == nullptr || pData == NULL || m_vertBar.GetSafeHwnd() == NULL)
        return;
    if (pData->GetRow() == 1) {
        m_vertBar.ShowWindow(SW_HIDE);
        return;
    }
    if (!ListExceedsCells()) {
        m_vertBar.ShowWindow(SW_HIDE);
        m_cycleButton.ShowWindow(SW_HIDE);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    // In borderless full screen the bar is moved just past the right edge: it stays shown as a
    // window and keeps its scroll data, but takes no room from the charts.
    const int x = IsBorderlessFullScreenOf(this) ? rc.Width() : rc.Width() - BAR_SIZE;
    // The bar ends one BAR_SIZE early to leave the corner to the cycle button. In a client area of
    // 800 by 600, the bar stands at 784 with a height of 584 and the button below it at 584.
    m_vertBar.MoveWindow(x, 0, BAR_SIZE, rc.Height() - BAR_SIZE);
    m_vertBar.ShowWindow(SW_SHOW);
    m_horzBar.ShowWindow(SW_HIDE);
    SetBarInfo(m_vertBar);
    m_cycleButton.MoveWindow(x, rc.Height() - BAR_SIZE, BAR_SIZE, BAR_SIZE);
    m_cycleButton.ShowWindow(SW_SHOW);
    ApplyCycleMode();
}

void CMultiChartBase::PlaceHorzBar()
{
    CMultiChartModeData* pData = GetModeData();
    if (m_pList == nullptr || pData == NULL || m_horzBar.GetSafeHwnd() == NULL)
        return;
    if (IsHorzPaging()) {
        CRect rc;
        GetClientRect(&rc);
        const int y = IsBorderlessFullScreenOf(this) ? rc.Height() : rc.Height() - BAR_SIZE;
        m_horzBar.MoveWindow(0, y, rc.Width() - BAR_SIZE, BAR_SIZE);
        m_horzBar.ShowWindow(SW_SHOW);
        m_vertBar.ShowWindow(SW_HIDE);
        SetBarInfo(m_horzBar);
        m_cycleButton.MoveWindow(rc.Width() - BAR_SIZE, y, BAR_SIZE, BAR_SIZE);
        m_cycleButton.ShowWindow(SW_SHOW);
        ApplyCycleMode();
        return;
    }
    m_horzBar.ShowWindow(SW_HIDE);
    // The button is hidden only if the vertical bar isn't using it either.
    if (!(pData->GetRow() != 1 && ListExceedsCells()))
        m_cycleButton.ShowWindow(SW_HIDE);
}

void CMultiChartBase::SetBarInfo(CFlatScrollbar& bar)
{
    CMultiChartModeData* pData = GetModeData();
    if (m_pList == nullptr || pData == NULL)
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nMin = 0;
    // With 40 symbols and 9 cells the range is 0 to 39 and the page 9, so the last position the
    // thumb can reach is 31, which shows the last full page.
    info.nMax = m_pList->GetCount() - 1;
    info.nPage = static_cast<UINT>(GetCellCount());
    info.nPos = GetFirstIndex();
    info.nTrackPos = info.nPos;
    bar.SetScrollInfo(&info, TRUE);
}

int CMultiChartBase::ScrollTarget(UINT nCode, int nPos, int nTrack, int nPage, int nMax, BOOL bCycle,
    BOOL bNoWrap, BOOL bHorz, int nCols, int nRows)
{
    int nNew = nPos;
    switch (nCode) {
    case SB_LINEUP:
        nNew = nPos - 1;
        break;
    case SB_TOP:
        // SB_TOP and SB_BOTTOM have the same values as SB_LEFT and SB_RIGHT. On the horizontal bar
        // they move by one entry; on the vertical bar they leave the position as it is.
        nNew = bHorz ? nPos - 1 : nPos;
        break;
    case SB_LINEDOWN:
    case SB_BOTTOM:
        if (!bHorz)
            nNew = nCode == SB_LINEDOWN ? nPos + 1 : nPos;
        else if (nPos + nCols <= nMax && nPos + nCols * nRows <= nMax)
            nNew = nPos + 1;
        break;
    case SB_PAGEUP:
        nNew = nPos - nPage;
        break;
    case SB_PAGEDOWN:
        // With a page of 9 and a maximum of 39, 27 goes to 36, which the clamp below turns into
        // 31. From 31, the sum of 40 is past the end, so the next step wraps to 0 if wrapping is
        // allowed.
        if (nPos + nPage <= nMax)
            nNew = nPos + nPage;
        else if (bCycle && nPos != 0 && !bNoWrap)
            nNew = 0;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = nTrack;
        break;
    default:
        break;
    }
    // The outer max comes last, because the upper limit is negative when the list is shorter than
    // a page.
    return std::max(0, std::min(nNew, nMax - nPage + 1));
}

void CMultiChartBase::Scroll(CFlatScrollbar& bar, UINT nCode, BOOL bHorz)
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL || bar.GetSafeHwnd() == NULL)
        return;
    // Closes an open tooltip, since the cell under the mouse may be about to show another symbol.
    if (CWnd* pTip = GetThreadToolTip(); pTip != NULL && pTip->GetSafeHwnd() != NULL)
        pTip->SendMessage(TTM_POP, 0, 0);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    // The position comes from the bar itself and not from the scroll message, which carries only
    // 16 bits of it.
    bar.GetScrollInfo(&info, SIF_ALL);
    const int nNew = ScrollTarget(nCode, info.nPos, info.nTrackPos, static_cast<int>(info.nPage), info.nMax,
        pData->GetCycleMode(), m_bNoWrap, bHorz, pData->GetCol(), pData->GetRow());
    // The flag holds for a single scroll. It is cleared before the early return, so that a key
    // press at the end of the list doesn't stop the next timed wrap.
    m_bNoWrap = FALSE;
    if (nNew == info.nPos)
        return;
    SetFirstIndex(nNew);
    ShowPage(bar);
}

void CMultiChartBase::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL || pData->GetRow() == 1)
        return;
    Scroll(m_vertBar, nSBCode, FALSE);
}

void CMultiChartBase::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (GetModeData() == NULL)
        return;
    Scroll(m_horzBar, nSBCode, TRUE);
}

void CMultiChartBase::OnKeyDown(UINT nChar, UINT, UINT)
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL || !ListExceedsCells())
        return;
    const BOOL bHorz = IsHorzPaging();
    // Left and right act as line steps in a grid with one row or one column. In any other grid
    // they do nothing.
    const BOOL bSideways = bHorz || pData->GetCol() == 1;
    UINT nCode = 0xFFFF;
    switch (nChar) {
    case VK_PRIOR:
        nCode = SB_PAGEUP;
        break;
    case VK_NEXT:
        nCode = SB_PAGEDOWN;
        break;
    case VK_UP:
        nCode = SB_LINEUP;
        break;
    case VK_DOWN:
        nCode = SB_LINEDOWN;
        break;
    case VK_LEFT:
        nCode = bSideways ? SB_LINEUP : 0xFFFF;
        break;
    case VK_RIGHT:
        nCode = bSideways ? SB_LINEDOWN : 0xFFFF;
        break;
    default:
        break;
    }
    if (nCode == 0xFFFF)
        return;
    if (nCode == SB_PAGEDOWN)
        m_bNoWrap = TRUE;
    CFlatScrollbar& bar = bHorz ? m_horzBar : m_vertBar;
    // SendMessage returns only after the scroll has been handled, so m_bNoWrap is used up by this
    // key press.
    SendMessage(bHorz ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(bar.GetSafeHwnd()));
}

// Timed paging takes the same path as a page down on the bar and leaves m_bNoWrap alone, so it
// wraps at the end. 40 symbols in 9 cells run through the starts 0, 9, 18, 27, 31 and 0 again.
// Ticks are ignored while the whole list fits in the grid.
void CMultiChartBase::OnTimer(UINT_PTR nIDEvent)
{
    CMultiChartModeData* pData = GetModeData();
    if (nIDEvent != ID_CYCLE_TIMER || pData == NULL || !pData->GetCycleMode() || !ListExceedsCells())
        return;
    const BOOL bHorz = IsHorzPaging();
    CFlatScrollbar& bar = bHorz ? m_horzBar : m_vertBar;
    SendMessage(bHorz ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
        reinterpret_cast<LPARAM>(bar.GetSafeHwnd()));
}
