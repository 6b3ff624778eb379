/*
 * Runs the option pane's window: it creates the call and put tables with their combos, arrows and
 * scroll bar, loads the settings, and answers sizing, scrolling, paging and header clicks.
 * InitialUpdate copies the mode data into members through ReadViewSettings, builds the columns and
 * combos from them, and then loads the chain. Scrolling by timer ends in ScrollRows, which moves
 * the first line and then renews the quote list, spot subscriptions and computed fields for the
 * series now in view. The current group, the show type and the transposed flag are shared by these
 * paths and decide what counts as a line. Highlights are cleared on the timer tick, cell by cell,
 * through the field services.
 */
#include "panes/option/OptionPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/FrameMgr.h"
#include "panes/PaneFrame.h"
#include "panes/option/CallQuotePaneWnd.h"
#include "panes/option/OptCallPutContractWnd.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/PutQuotePaneWnd.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

// The macro lets MFC create the pane from its runtime class, which needs the default constructor.
// The command ranges in the map are inclusive at both ends, so a new ID placed inside one goes to
// that range's handler.
IMPLEMENT_DYNCREATE(COptionPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(COptionPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_BN_CLICKED(OPTION_PAGE_BUTTON_ID, OnPageButton)
    ON_COMMAND_RANGE(OPTION_ARROW_FIRST_ID, OPTION_ARROW_LAST_ID, OnColumnArrow)
    ON_CBN_SELCHANGE(OPTION_MONTH_COMBO_ID, OnMonthSelected)
    ON_CBN_SELCHANGE(OPTION_UNDERLYING_COMBO_ID, OnUnderlyingSelChange)
    ON_CBN_SELENDOK(OPTION_FUTURES_COMBO_ID, OnFuturesSelected)
    ON_CBN_SELENDOK(OPTION_CALL_CHOICE_COMBO_ID, OnCallChoiceSelected)
    ON_CBN_SELENDOK(OPTION_PUT_CHOICE_COMBO_ID, OnPutChoiceSelected)
    ON_WM_CONTEXTMENU()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_COMMAND_RANGE(OPTION_ROW_CALL_FIRST_ID, OPTION_ROW_LAST_ID, OnRowCommand)
    ON_MESSAGE(WM_OPTION_ROW_MENU, OnRowMenu)
    ON_MESSAGE(WM_OPTION_ROW_LINK, OnRowLink)
    ON_COMMAND(OPTION_SETTINGS_ID, OnPaneSettings)
    ON_COMMAND_RANGE(OPTION_TYPE_BY_MONTH_ID, OPTION_TYPE_BY_STRIKE_ID, OnSelectType)
    ON_UPDATE_COMMAND_UI_RANGE(OPTION_TYPE_BY_MONTH_ID, OPTION_TYPE_BY_STRIKE_ID, OnUpdateSelectType)
    ON_COMMAND_RANGE(OPTION_SHOW_BOTH_ID, OPTION_SHOW_SPREAD_ID, OnSelectShowType)
    ON_UPDATE_COMMAND_UI_RANGE(OPTION_SHOW_BOTH_ID, OPTION_SHOW_SPREAD_ID, OnUpdateSelectShowType)
    ON_COMMAND(OPTION_RESET_WIDTHS_ID, OnResetColumnWidths)
    ON_COMMAND_RANGE(OPTION_SPREAD_KIND_FIRST_ID, OPTION_SPREAD_KIND_LAST_ID, OnSpreadKind)
    ON_CBN_SELENDOK(OPTION_STRIKE_GAP_COMBO_ID, OnStrikeGapSelected)
    ON_CBN_SELENDOK(OPTION_SPREAD_MONTH_COMBO_ID, OnSpreadMonthSelected)
    ON_COMMAND(OPTION_SHOW_QUOTE_ID, OnShowQuote)
    ON_UPDATE_COMMAND_UI(OPTION_SHOW_QUOTE_ID, OnUpdateShowQuote)
    ON_WM_SETCURSOR()
    ON_COMMAND(OPTION_ADD_TO_LIST_ID, OnAddToSymbolList)
    ON_COMMAND(OPTION_RESET_PAGE_ID, OnPageCommand)
    ON_COMMAND_RANGE(OPTION_FONT_LARGER_ID, OPTION_FONT_DEFAULT_ID, OnFontSize)
    ON_COMMAND_RANGE(OPTION_EXPORT_ALL_ID, OPTION_EXPORT_ACTIVE_ID, OnDdeExport)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolChange)
END_MESSAGE_MAP()

namespace {

// For a drop-down combo the height given at creation includes the opened list, not just the closed
// box.
const int kComboDroppedHeight = 200;
// 買權, 賣權 and the two directions of the spread view.
const UINT kSpreadKindTexts[4] = {43401, 43402, 43409, 43410};

} // namespace

COptionPaneWnd::COptionPaneWnd() = default;

COptionPaneWnd::~COptionPaneWnd()
{
    // Also covers a pane whose window was never created. After a normal OnDestroy this is a second
    // call, so FreeChainRecords has to cope with records already freed.
    FreeChainRecords();
}

COptionModeData* COptionPaneWnd::GetOptionModeData()
{
    // The runtime class is checked before the cast, so mode data of another class comes back as
    // NULL, and callers have to test for that.
    CModeData* pData = GetModeData(COptionModeData::MODE);
    return pData != NULL && pData->IsKindOf(RUNTIME_CLASS(COptionModeData)) ? static_cast<COptionModeData*>(pData)
                                                                           : NULL;
}

CColorSet* COptionPaneWnd::GetColorSet()
{
    // Looked up on first use and then kept; a NULL result is not kept and is looked up again at
    // the next call.
    if (m_pColorSet == NULL)
        m_pColorSet = GetColorSetOf(this);
    return m_pColorSet;
}

CFont* COptionPaneWnd::GetPaneFont(int nType)
{
    COptionModeData* pData = GetOptionModeData();
    return pData != NULL ? pData->GetFont(nType) : NULL;
}

// Rebuilds the computed fields first when they are marked stale, so even a plain read can trigger
// that work. The result may be NULL, and callers test it.
CCalcFieldService* COptionPaneWnd::GetFieldService(BOOL bCall)
{
    if (m_bFieldRowsStale)
        BuildComputedFields();
    return bCall ? m_pCallFieldService.get() : m_pPutFieldService.get();
}

// Turns a column position into its field ID; a position outside the list gives -1, so callers may
// pass one unchecked.
int COptionPaneWnd::GetColumnField(int nCol) const
{
    return nCol >= 0 && nCol < m_arrColumnFields.GetSize() ? static_cast<int>(m_arrColumnFields[nCol]) : -1;
}

// Creates the child windows with empty or provisional rectangles; RecalcLayout is run later from
// OnSize and InitialUpdate. Returning -1 makes Windows give up creating the pane.
int COptionPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty;
    if (!m_tblCall.Create(this, rcEmpty, COptionQuoteTableWnd::kCallTableID)
        || !m_tblPut.Create(this, rcEmpty, COptionQuoteTableWnd::kPutTableID))
        return -1;
    const DWORD dwCombo = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    // The futures, side and strike gap combos are created without WS_VISIBLE, so they stay hidden
    // until something shows them.
    if (!m_cboMonth.Create(dwCombo, CRect(0, 0, 80, kComboDroppedHeight), this, OPTION_MONTH_COMBO_ID)
        || !m_cboUnderlying.Create(dwCombo, CRect(0, 0, m_nComboWidth, m_nComboWidth), this,
            OPTION_UNDERLYING_COMBO_ID)
        || !m_cboFutures.Create(dwCombo & ~WS_VISIBLE, CRect(0, 0, m_nComboWidth, m_nComboWidth), this,
            OPTION_FUTURES_COMBO_ID))
        return -1;
    for (int i = 0; i < 2; ++i) {
        // The two side combos take consecutive IDs, starting at the call combo's.
        if (!m_cboSideChoice[i].Create(dwCombo & ~WS_VISIBLE, CRect(0, 0, 80, 60), this, OPTION_CALL_CHOICE_COMBO_ID + i))
            return -1;
    }
    if (!m_cboStrikeGap.Create(dwCombo & ~WS_VISIBLE, CRect(0, 0, 50, 160), this, OPTION_STRIKE_GAP_COMBO_ID))
        return -1;
    for (UINT nID = OPTION_SPREAD_KIND_FIRST_ID; nID <= OPTION_SPREAD_KIND_LAST_ID; ++nID) {
        CString strText;
        // The button's offset from the first ID is also its index in kSpreadKindTexts, so the ID
        // range must not grow past the four texts.
        strText.LoadString(kSpreadKindTexts[nID - OPTION_SPREAD_KIND_FIRST_ID]);
        GetSpreadKindButton(nID)->Create(strText, WS_CHILD | BS_RADIOBUTTON, rcEmpty, this, nID);
    }
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
        pTable->SetFixedColumnCount(0);
        // The window's own image is the buffer: a second one adds a copy.
        pTable->SetDoubleBuffered(FALSE);
    }
    CColorSet* pColors = GetColorSet();
    if (!m_scrollV.Create(NULL, NULL, WS_CHILD | SBS_VERT, rcEmpty, this, OPTION_SCROLLBAR_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0)
        || !m_btnPage.Create("", WS_CHILD | WS_CLIPSIBLINGS | BS_CENTER, rcEmpty, this, OPTION_PAGE_BUTTON_ID))
        return -1;
    // A failed tooltip window does not stop the pane; only the AddTool calls are skipped.
    const BOOL bTips = m_tips.Create(this);
    if (bTips)
        m_tips.AddTool(&m_cboMonth, OPTION_STRIKE_TEXT);
    for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_LAST_ID; ++nID) {
        // The first two arrow IDs point forward and the rest back; the direction also picks the
        // tip text.
        const BOOL bForward = nID <= OPTION_ARROW_FIRST_ID + 1;
        if (!GetArrow(nID)->Create(rcEmpty, this, nID, bForward, pColors))
            return -1;
        if (bTips)
            m_tips.AddTool(GetArrow(nID), bForward ? OPTION_ARROW_ON_TIP : OPTION_ARROW_BACK_TIP);
    }
    return 0;
}

// Stops the outside callers first, the paging timer and the timer sink, and then lets go of the
// data they work on. The base class comes last, when the pane's own lists and child panes are
// already gone.
void COptionPaneWnd::OnDestroy()
{
    KillTimer(kPagingTimer);
    if (m_bSinkAdded && GetFrameMgr() != NULL)
        GetFrameMgr()->RemoveTimerSink(this);
    // With the flag cleared, a second pass would not remove the sink again.
    m_bSinkAdded = FALSE;
    m_pCurGroup.reset();
    FreeChainRecords();
    // An ID of 0 means no series list is held. The list is removed before the pool's own keys are
    // cleared.
    if (m_nSeriesListID != 0)
        m_poolSeries.RemoveQuoteListWithData(m_nSeriesListID);
    m_nSeriesListID = 0;
    m_poolSeries.ClearPoolStockKey();
    m_poolUnderlying.ClearPoolStockKey();
    m_poolSpots.ClearPoolStockKey();
    m_underlyingHeld.clear();
    m_underlyingStale.clear();
    m_pCallFieldService.reset();
    m_pPutFieldService.reset();
    DestroyCallQuotePane();
    DestroyContractStrip();
    DestroyPutQuotePane();
    DestroySpreadGrid();
    CPaneWnd::OnDestroy();
}

// Copies the mode data into members and brings values out of range back to usable ones. Without
// option mode data the members keep what they had.
void COptionPaneWnd::ReadViewSettings()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    m_strSymbolID = strSymbol;
    m_nType = pData->GetType() == 2 ? 2 : 1;
    m_bCycle = pData->GetCycleMode() != 0 ? 1 : 0;
    m_nCycleSec = pData->GetCycleSec();
    const int nShowType = pData->GetShowType();
    // Types 2 to 4 are kept and everything else becomes 1, so a stored 0 or 7 shows type 1.
    m_nShowType = nShowType >= 2 && nShowType <= 4 ? nShowType : 1;
    m_nSpreadQuoteType = std::clamp(pData->GetSpreadQuoteType(), 1, 4);
    m_bStrikeAscending = pData->GetPriceSortType() != 2 ? 1 : 0;
    m_bShowArbitrage = pData->GetShowArbitrage() > 0;
    m_bShowQuote = pData->GetShowQuote() != 0 ? 1 : 0;
    m_arrTitleIDs.RemoveAll();
    const CUIntArray* pIDs = pData->GetTitleIDs();
    for (INT_PTR i = 0; i < pIDs->GetSize(); ++i) {
        // Only IDs from 1 to 999 are taken. If none is left, the default titles are used, so that
        // bad settings do not leave the list empty.
        if (pIDs->GetAt(i) > 0 && pIDs->GetAt(i) < 1000)
            m_arrTitleIDs.Add(pIDs->GetAt(i));
    }
    if (m_arrTitleIDs.GetSize() == 0)
        COptionModeData::GetDefaultTitleIDs(&m_arrTitleIDs);
    m_nSortColumn = pData->GetSortColumn();
    m_nSortOrder = std::clamp(pData->GetAscending(), 0, 2);
    m_nSortTable = pData->GetCall() != 0 ? 1 : 0;
    // Has to follow the reading of the sort settings, because a transposed layout wipes the sort
    // column and order just stored.
    SetTransposedLayout(IsTransposedType(pData->GetType(), pData->GetFieldType()));
}

BOOL COptionPaneWnd::SetTransposedLayout(BOOL bTransposed)
{
    // Compared as truth values before the member is overwritten; the result tells the caller
    // whether the layout really changed.
    const BOOL bChanged = (m_bTransposed != 0) != (bTransposed != 0);
    m_bTransposed = bTransposed ? 1 : 0;
    // The series run across: a column is no field to sort on.
    if (m_bTransposed) {
        m_nSortOrder = 0;
        m_nSortColumn = -1;
    }
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
        // Both tables get the same state, so the sort mark and orientation cannot differ between
        // calls and puts.
        pTable->SetShowSortMark(!m_bTransposed);
        pTable->SetTransposed(m_bTransposed);
    }
    return bChanged;
}

// Serves the first showing and later updates alike. The pools, the quote band and the spread grid
// are set up only while the pane is not ready; the rest runs each time option mode data is there.
void COptionPaneWnd::InitialUpdate()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    if (!IsReady()) {
        m_poolUnderlying.Init(ZUL_KEYPOOL_NAME);
        m_poolSeries.Init(ZUL_KEYPOOL_NAME);
        m_poolSpots.Init(ZUL_KEYPOOL_NAME);
    }
    // Kept in a local ahead of the base class call further down, so the first-time steps rest on
    // the state at entry.
    const BOOL bFirst = !IsReady();
    ReadViewSettings();
    if (bFirst) {
        BuildQuoteBand();
        if (m_nShowType == 4)
            CreateSpreadGrid();
    }
    ShowSpreadKind();
    FillStrikeGapCombo();
    SetSpreadRadioFonts();
    {
        // The inner block releases the device context as soon as the width is measured.
        CClientDC dc(this);
        m_nCharWidth = MeasureCharWidth(&dc);
    }
    ForceSpreadSettings();
    BuildGroupSymbolMap();
    InitTables();
    RebuildColumns();
    InitSelectorLooks();
    ShowSideCombosForType();
    // The same combo lists months in type 1 and strikes in type 2, so its tip has to follow the
    // type.
    if (m_tips.GetSafeHwnd() != NULL)
        m_tips.UpdateTipText(m_nType == 1 ? OPTION_STRIKE_TEXT : OPTION_MONTH_TEXT, &m_cboMonth);
    SyncUnderlyingCombo(pData);
    SetStripShowType();
    OnBandFontChanged();
    InitSplitter();
    CPaneWnd::InitialUpdate();
    // The page's selection and scroll position stand.
    ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
    RecalcLayout();
    ApplyModeProducts();
    // The interval is at least one second: a stored 0 gives 1000 ms, a stored 5 gives 5000 ms.
    if (m_bCycle)
        SetTimer(kPagingTimer, static_cast<UINT>(std::max(m_nCycleSec, 1)) * 1000, NULL);
}

void COptionPaneWnd::ApplyModeData(CModeData* pData)
{
    CPaneWnd::ApplyModeData(pData);
    // The dynamic_cast gives NULL for mode data of another class, so ApplySettings has to accept a
    // NULL second argument. The pane is redrawn only if it reports a change.
    if (ApplySettings(GetOptionModeData(), dynamic_cast<COptionModeData*>(pData)))
        Invalidate(FALSE);
}

void COptionPaneWnd::OnShowView(BOOL bShow)
{
    CPaneWnd::OnShowView(bShow);
    // Carries out a reload put off earlier, once the pane is shown and ready. The flag is cleared
    // before ReloadChain, so a request made during the reload is not lost.
    if (bShow && IsReady() && m_bReloadPending) {
        m_bReloadPending = FALSE;
        ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
    }
}

CString COptionPaneWnd::GetPaneTitle(BOOL bFull)
{
    // The title is the text of the chosen underlying; with no combo window or no selection the
    // base class supplies it.
    int nSel = m_cboUnderlying.GetSafeHwnd() != NULL ? m_cboUnderlying.GetCurSel() : CB_ERR;
    if (nSel == CB_ERR)
        return CPaneWnd::GetPaneTitle(bFull);
    CString strTitle;
    m_cboUnderlying.GetLBText(nSel, strTitle);
    return strTitle;
}

// The output is written even when the symbol is empty, so the return value tells whether it can be
// used.
BOOL COptionPaneWnd::GetActiveSymbolID(CString* pID)
{
    *pID = m_strSymbolID;
    return !m_strSymbolID.IsEmpty();
}

void COptionPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    // A minimised or empty window is ignored, so the split and the row count keep their last real
    // values.
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
        return;
    // The split keeps its share of the new height.
    if (m_rcSplitter.IsRectEmpty()) {
        SetDefaultSplitter();
    } else {
        m_rcSplitter.right = m_rcSplitter.left + cx;
        // Marks the split as due for the new height; only its right edge is set here, ahead of
        // RecalcLayout.
        m_bSplitResized = 1;
    }
    // Taken before RecalcLayout, so that the subscriptions are renewed only when the number of
    // visible rows changed or the width matters.
    const int nOldRows = m_nVisibleRows;
    RecalcLayout();
    // Transposed, the width decides which series are in view.
    if (IsReady() && (m_nVisibleRows != nOldRows || m_bTransposed)) {
        RefreshSeriesQuoteList();
        SubscribeSeriesSpots();
        RegisterComputedFields();
    }
    Invalidate(FALSE);
}

BOOL COptionPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's own painting off its child windows.
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    // CS_DBLCLKS is what makes Windows send double-click messages, which the message map handles.
    // The class is supplied only if the caller named none.
    return CPaneWnd::PreCreateWindow(cs);
}

BOOL COptionPaneWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased without drawing, which avoids flicker; the pane's painting
    // has to cover its whole area itself.
    return TRUE;
}

BOOL COptionPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // A page a notch, whatever the number of notches.
    if (zDelta == 0 || zDelta % WHEEL_DELTA != 0)
        return FALSE;
    // Takes the same route as a click in the scroll bar. A delta of -240 still means one page
    // down, while a delta of 30 is no whole notch and is returned unhandled above.
    SendMessage(WM_VSCROLL, zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, reinterpret_cast<LPARAM>(m_scrollV.GetSafeHwnd()));
    return TRUE;
}

// Moves the first line by nRows, negative for up, and returns FALSE if nothing moved. What a line
// is depends on the view: a spread row, a field line when transposed, or a series.
BOOL COptionPaneWnd::ScrollRows(int nRows)
{
    if (m_pCurGroup == NULL || m_nVisibleRows <= 0)
        return FALSE;
    const int nLines = m_nShowType == 4 ? static_cast<int>(m_arrSpreadRows.size())
        : m_bTransposed                  ? GetLineCount()
                                         : static_cast<int>(m_pCurGroup->calls.size());
    const int nFirst = std::max(GetFirstLine(), 0);
    // Keeps the last page full: with 40 lines, 12 visible and the first at 25, a move of 10 stops
    // at 28. With fewer lines than fit, the upper limit is 0.
    const int nTop = std::clamp(nFirst + nRows, 0, std::max(nLines - m_nVisibleRows, 0));
    if (nTop == nFirst)
        return FALSE;
    // Transposed the bar keeps the first field line; the series stay.
    if (m_bTransposed && m_nShowType != 4)
        SetScrollPosition(nLines, nTop);
    else
        m_pCurGroup->nTopRow = nTop;
    if (m_pSpreadGrid != NULL)
        m_pSpreadGrid->SetFirstRow(nTop);
    // The series in view changed, so quotes, spots and computed fields are asked for again before
    // the layout and the redraw.
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    RecalcLayout();
    UpdateScrollBar(FALSE);
    RedrawAll();
    return TRUE;
}

void COptionPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kPagingTimer) {
        // The timer runs on while the pane is paused or hidden; only the paging step is left out,
        // and paging resumes with a later tick.
        if (!IsTimerPaused() && IsWindowVisible())
            PageRows();
        return;
    }
    CPaneWnd::OnTimer(nIDEvent);
}

BOOL COptionPaneWnd::PageRows()
{
    if (m_pCurGroup == NULL)
        return FALSE;
    const int n = m_bTransposed ? GetLineCount() : static_cast<int>(m_pCurGroup->calls.size());
    const int v = m_nVisibleRows;
    const int t = std::max(GetFirstLine(), 0);
    if (v <= 0 || n <= v)
        return FALSE;
    // Passes ScrollRows the distance to the next page and wraps after the last. With 25 lines and
    // 10 visible the first line goes 0, 10, 15 and back to 0; the second step is cut short so that
    // the last page stays full.
    ScrollRows((t + v >= n ? 0 : std::min(t + v, n - v)) - t);
    return TRUE;
}

void COptionPaneWnd::OnMonthSelected()
{
    // The month and strike choices are kept apart, so picking one does not overwrite the other.
    if (m_nType == 1)
        m_nMonthSel = m_cboMonth.GetCurSel();
    else
        m_nStrikeSel = m_cboMonth.GetCurSel();
    m_bCentred = 0;
    // Runs ahead of ApplySelection, while the former group is still the current one.
    SaveActiveItem();
    ResetSort();
    ApplySelection(FALSE);
}

LRESULT COptionPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    // The spread cells are reset even when the pane is not ready; only the chain reload waits for
    // that.
    ResetSpreadCells();
    if (IsReady())
        ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
    ForwardRefresh();
    return 0;
}

// Handles the two tables' header clicks, column drags and width changes; other notifications go to
// the base class.
BOOL COptionPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
    const UINT nID = static_cast<UINT>(wParam);
    if (pInfo != NULL && (nID == COptionQuoteTableWnd::kCallTableID || nID == COptionQuoteTableWnd::kPutTableID)
        && pInfo->hdr.code == TABLE_NOTIFY_HEADERCLICK && pInfo->nCol >= 0) {
        // Transposed, a header is a series: its click is the series' command.
        if (m_bTransposed) {
            // The column number is added to the side's first row ID, so column 3 of the put table
            // sends OPTION_ROW_PUT_FIRST_ID + 3.
            SendMessage(WM_COMMAND, (nID == COptionQuoteTableWnd::kCallTableID ? OPTION_ROW_CALL_FIRST_ID : OPTION_ROW_PUT_FIRST_ID) + pInfo->nCol, 0);
            RedrawGrids();
        } else {
            ToggleSortColumn(nID == COptionQuoteTableWnd::kCallTableID, pInfo->nCol);
        }
        *pResult = 0;
        return TRUE;
    }
    if (pInfo != NULL && (nID == COptionQuoteTableWnd::kCallTableID || nID == COptionQuoteTableWnd::kPutTableID)
        && (pInfo->hdr.code == TABLE_NOTIFY_COLUMNDRAG || pInfo->hdr.code == TABLE_NOTIFY_COLUMNWIDTH)) {
        if (pInfo->hdr.code == TABLE_NOTIFY_COLUMNDRAG)
            m_bHoldRefresh = pInfo->nWidth != 0;
        else
            SaveColumnWidth(nID == COptionQuoteTableWnd::kCallTableID, pInfo->nCol, pInfo->nWidth);
        *pResult = 0;
        return TRUE;
    }
    return CPaneWnd::OnNotify(wParam, lParam, pResult);
}

void COptionPaneWnd::OnTimerTick()
{
    if (IsReady() && !m_bHoldRefresh && m_nShowType == 4)
        ExpireSpreadMarks();
    else if (IsReady() && !m_bHoldRefresh)
        ExpireHighlights();
}

// Ends the highlight of changed cells in the series now in view. Cells outside that range keep
// their mark until they are in view at a later tick.
void COptionPaneWnd::ExpireHighlights()
{
    if (m_pCurGroup == NULL || m_pCurGroup->nTopRow < 0)
        return;
    // A mark stamped at S (its update plus a second) goes at S + 2.
    const CTime limit = CTime::GetCurrentTime() - CTimeSpan(1);
    CountDownArbitrageFlashes();
    int nBegin = 0;
    int nEnd = 0;
    GetShownSeries(&nBegin, &nEnd);
    for (BOOL bCall : {TRUE, FALSE}) {
        CCalcFieldService* pService = GetFieldService(bCall);
        for (int nSeries = nBegin; pService != NULL && nSeries < nEnd; ++nSeries) {
            CCalcFieldRow* pRow = pService->FindRow(nSeries);
            for (int nPos = 0; pRow != NULL && nPos < GetColumnCount(); ++nPos) {
                int nCell = -1;
                // A displayed column need not be a computed field, and a row may hold fewer cells
                // than the service has columns; both cases are passed over.
                if (!pService->LookupColumn(GetColumnField(nPos), nCell) || nCell < 0 || nCell >= pRow->GetCellCount())
                    continue;
                CCalcFieldCell* pCell = pRow->GetCellPtr(nCell);
                if (pCell->GetChanged() && pCell->GetStamp() < limit) {
                    // Cleared before the redraw, so the cell is painted without its highlight, and
                    // the next tick does not redraw it again.
                    pCell->SetChanged(0);
                    RedrawSeriesCell(bCall, nSeries, nPos);
                }
            }
        }
    }
}

void COptionPaneWnd::RedrawSeriesCell(BOOL bCall, int nSeries, int nFieldPos)
{
    int nLine = -1;
    int nCol = -1;
    // GetSeriesCell turns series and field into line and column, so callers need not know whether
    // the table is transposed. If it finds no cell, nothing is drawn.
    if (GetSeriesCell(nSeries, nFieldPos, &nLine, &nCol))
        GetTable(bCall)->RedrawCell(nLine, nCol);
}

void COptionPaneWnd::RedrawSeries(BOOL bCall, int nSeries)
{
    for (int nPos = 0; nPos < GetColumnCount(); ++nPos)
        RedrawSeriesCell(bCall, nSeries, nPos);
}

// Takes a cell as the table counts it and maps it back to series and field, the reverse of
// RedrawSeriesCell.
BOOL COptionPaneWnd::IsCellMarked(BOOL bCall, int nRow, int nCol)
{
    CCalcFieldService* pService = GetFieldService(bCall);
    int nRowKey = -1;
    int nPos = -1;
    if (pService == NULL || m_pCurGroup == NULL || !GetCellAddress(nRow, nCol, &nRowKey, &nPos))
        return FALSE;
    const int nField = GetColumnField(nPos);
    const int nMarked = pService->IsFieldMarked(nRowKey, nField);
    const int nMark = pService->GetFieldMark(nRowKey, nField);
    // kNoValue from IsFieldMarked counts as not marked. Otherwise both the flag and the field's
    // mark must be nonzero.
    return nMarked != static_cast<int>(CCalcFieldCell::kNoValue) && nMarked != 0 && nMark != 0;
}
