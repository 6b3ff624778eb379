/*
 * Runs the quote table pane's life from window creation to teardown, and turns its settings into
 * the rows, columns, colours and cues the tiles draw. InitialUpdate drives the loading: the
 * settings name a list and a title, the list becomes m_rows, and layout comes last. The tiles hold
 * no quotes themselves but ask the pane through its getters for keys, fonts, cues and bars. The
 * settings object is fetched anew in each method and may be NULL, so the methods that need it test
 * it first. The stock list is shared with other threads and is exchanged only through
 * ReplaceStockList, under m_listLock.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muStock/muStockConstants.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/quote/BackProcProgressDlg.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/quote/QuotePaneSignalEventAdapter.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <new>

// MFC can create the pane from its runtime class by this, which requires the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CQuotePaneWnd, CPaneWnd)

int CQuotePaneWnd::s_nBackProcState = QUOTE_BACKPROC_IDLE;
BOOL CQuotePaneWnd::s_bBackProcComplete = FALSE;

// Commands 1 to 1000 are field ids used directly as command ids, so no other command of this pane
// may take a number in that range. The partial-sort button's id 105000 does not fit the 16 bits of
// WM_COMMAND, so its entry uses the low word, 105000 - 65536 = 39464.
BEGIN_MESSAGE_MAP(CQuotePaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_ZUL_CALCFIELDSREADY, OnCalcFieldsReady)
    ON_MESSAGE(WM_PANE_LIST, OnListChange)
    ON_MESSAGE(WM_PANE_LISTID_TEXT, OnListIDText)
    ON_MESSAGE(WM_BACKPROC_REPLY, OnBackProcReply)
    ON_MESSAGE(WM_SIGNAL_DATA_CHANGED, OnMessageFieldChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnMUSNotify)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolChange)
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_CBN_SELENDOK(QUOTE_GROUP_COMBO_ID, OnSelectGroup)
    ON_CBN_SELENDOK(QUOTE_LIST_COMBO_ID, OnSelectList)
    ON_COMMAND(QUOTE_DELETE_COLUMN_ID, OnDeleteColumn)
    ON_COMMAND(QUOTE_RESET_SYSTEM_FILES_ID, OnResetSystemFiles)
    ON_COMMAND(QUOTE_CYCLE_BUTTON_ID, OnToggleCycle)
    ON_COMMAND(QUOTE_COLUMNS_LEFT_ID, OnScrollColumnsLeft)
    ON_COMMAND(QUOTE_COLUMNS_RIGHT_ID, OnScrollColumnsRight)
    ON_COMMAND(QUOTE_FIT_COLUMNS_ID, OnAutoFitColumns)
    ON_COMMAND_RANGE(1, 1000, OnInsertField)
    ON_UPDATE_COMMAND_UI_RANGE(1, 1000, OnUpdateInsertField)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(QUOTE_SHOW_SUBTITLE_ID, OnToggleSubTitle)
    ON_UPDATE_COMMAND_UI(QUOTE_SHOW_SUBTITLE_ID, OnUpdateToggleSubTitle)
    ON_COMMAND_RANGE(QUOTE_PARTIAL_SORT_OFF_ID, QUOTE_PARTIAL_SORT_ON_ID, OnPartialSort)
    ON_UPDATE_COMMAND_UI_RANGE(QUOTE_PARTIAL_SORT_OFF_ID, QUOTE_PARTIAL_SORT_ON_ID, OnUpdatePartialSort)
    ON_WM_SETCURSOR()
    ON_COMMAND(QUOTE_SHOW_TITLE_ID, OnToggleTitle)
    ON_UPDATE_COMMAND_UI(QUOTE_SHOW_TITLE_ID, OnUpdateToggleTitle)
    ON_COMMAND(QUOTE_SHOW_HEADER_ID, OnToggleHeader)
    ON_UPDATE_COMMAND_UI(QUOTE_SHOW_HEADER_ID, OnUpdateToggleHeader)
    ON_COMMAND(QUOTE_SHOW_UPDOWN_ID, OnToggleUpDownSymbol)
    ON_UPDATE_COMMAND_UI(QUOTE_SHOW_UPDOWN_ID, OnUpdateToggleUpDownSymbol)
    ON_COMMAND(QUOTE_SHOW_SUTTLE_ID, OnToggleSuttle)
    ON_UPDATE_COMMAND_UI(QUOTE_SHOW_SUTTLE_ID, OnUpdateToggleSuttle)
    ON_COMMAND_RANGE(QUOTE_GRID_COLUMNS_FIRST_ID, QUOTE_GRID_COLUMNS_LAST_ID, OnGridColumns)
    ON_UPDATE_COMMAND_UI_RANGE(QUOTE_GRID_COLUMNS_FIRST_ID, QUOTE_GRID_COLUMNS_LAST_ID, OnUpdateGridColumns)
    ON_COMMAND_RANGE(QUOTE_FONT_LARGER_ID, QUOTE_FONT_DEFAULT_ID, OnFontSize)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnMuColorSetChange)
    ON_COMMAND_RANGE(QUOTE_KEY_UP_ID, QUOTE_KEY_DOWN_ID, OnKeyCommand)
    ON_UPDATE_COMMAND_UI_RANGE(QUOTE_KEY_UP_ID, QUOTE_KEY_DOWN_ID, OnUpdateKeyCommand)
    ON_COMMAND(QUOTE_PARTIAL_SORT_BUTTON_CMD, OnTogglePartialSort)
    ON_COMMAND(QUOTE_EDIT_LIST_ID, OnEditSymbols)
    ON_UPDATE_COMMAND_UI(QUOTE_EDIT_LIST_ID, OnUpdateEditSymbols)
    ON_COMMAND(QUOTE_ADD_TYPED_SYMBOL_ID, OnAddTypedSymbol)
    ON_COMMAND(QUOTE_ADD_SYMBOLS_ID, OnAddSymbols)
    ON_UPDATE_COMMAND_UI(QUOTE_ADD_SYMBOLS_ID, OnUpdateAddSymbols)
    ON_COMMAND(QUOTE_SETTINGS_ID, OnPaneSettings)
    ON_COMMAND_RANGE(QUOTE_EXPORT_ALL_ID, QUOTE_EXPORT_CURSOR_ID, OnExportToDDE)
END_MESSAGE_MAP()

CQuotePaneWnd::CQuotePaneWnd() : m_pTitle(std::make_unique<CTitleColumnSet>(this, nullptr))
{
    // Both flags are static: creating a pane resets them for every pane in the process.
    s_nBackProcState = QUOTE_BACKPROC_IDLE;
    s_bBackProcComplete = FALSE;
}

CQuotePaneWnd::~CQuotePaneWnd()
{
    // OnDestroy sets this pointer to NULL after its own release, so the list is released here only
    // when the window never went through OnDestroy.
    if (m_pUnderlyingList != NULL)
        m_pUnderlyingList->Release();
    ReplaceStockList(NULL);
    m_nBackProcJob = 0;
    m_pColorSet = NULL;
}

BOOL CQuotePaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's own painting from drawing over the tiles, combos and buttons, which are
    // child windows.
    cs.style |= WS_CLIPCHILDREN;
    // The tiles and the strip cover the pane: no cursor, brush or icon of its own.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, NULL, NULL, NULL);
    return CPaneWnd::PreCreateWindow(cs);
}

// Returning -1 makes Windows give up the creation, so each control that is required ends the
// method that way. The colour set is found first because the scroll bar takes its style from it.
int CQuotePaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_pColorSet = GetColorSetOf(this);
    // Outside a main window the pane takes the hub's colours.
    if (m_pColorSet == NULL && g_pStockMgr != NULL)
        m_pColorSet = g_pStockMgr->GetColorSet();
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Style 0 serves a pane that found no colour set in either place; GetGridColor has fixed
    // colours for the same case.
    const int nStyle = m_pColorSet != NULL ? m_pColorSet->GetStyle() : 0;
    if (!m_scrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_VERT, CRect(), this,
            QUOTE_SCROLLBAR_ID, 0, nStyle))
        return -1;
    if (!CreateCombos() || !CreateSideControls())
        return -1;
    // The progress dialog is optional: a failed allocation leaves the pointer null and the pane is
    // still created, so users of the pointer must test it.
    m_pProgressDlg.reset(new (std::nothrow) CBackProcProgressDlg(this));
    return 0;
}

// Teardown goes from the sources of events to the data they use: messages, signal objects, timers
// and the feed stop before the lists and tiles go. The base class comes last, while the window
// handle is still valid for the calls before it.
void CQuotePaneWnd::OnDestroy()
{
    if (m_pProgressDlg != NULL && m_pProgressDlg->GetSafeHwnd() != NULL)
        m_pProgressDlg->DestroyWindow();
    // Also kills the message timer, which is why that timer is not in the loop below.
    StopMessages();
    // The sink was built with this pane's plain pointer, and sink and data are held by shared_ptr,
    // so either can outlive the window. They are therefore detached and not merely dropped.
    if (m_spSignalSink != NULL)
        m_spSignalSink->Detach();
    if (m_spSignalData != NULL)
        m_spSignalData->Detach();
    for (UINT_PTR nTimer : {QUOTE_TIMER_CYCLE, QUOTE_TIMER_TITLE, QUOTE_TIMER_WIDTHS, QUOTE_TIMER_BKCUE, QUOTE_TIMER_SIGNALCUE})
        KillTimer(nTimer);
    StopFeed();
    if (m_dwQuoteList != 0)
        m_keyPool.RemoveQuoteListWithData(m_dwQuoteList);
    m_dwQuoteList = 0;
    m_underlyingPool.ClearPoolStockKey();
    if (m_pUnderlyingList != NULL)
        m_pUnderlyingList->Release();
    m_pUnderlyingList = NULL;
    // Passes NULL so that the service is not left with the list just released.
    m_pCalcService->SetUnderlyingList(NULL, &m_mapUnderlyingSymbols);
    ReplaceStockList(NULL);
    DestroyGrids();
    CPaneWnd::OnDestroy();
}

// Can run again on a live pane. Pools, tiles, signal data, sort state and the restored cursor
// belong to the first run only; list, title, rows, combos and layout are done each time.
void CQuotePaneWnd::InitialUpdate()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const BOOL bFirst = !IsReady();
    if (bFirst) {
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
        m_underlyingPool.Init(ZUL_KEYPOOL_NAME);
        m_nSortField = pData->m_nSortColumn;
        m_nSortOrder = pData->m_nAscending;
        CreateGrids();
        CreateSignalData();
    }
    m_bShowSubTitle = static_cast<BYTE>(pData->m_nShowSubTitle != 0 ? 1 : 0);
    const CPaneItem* pItem = GetPaneItem();
    // A sync id of -1 counts as no sync group, the same as a pane without an item.
    m_bLinkListToFrame = static_cast<BYTE>(pItem != NULL && pItem->GetSyncID() != -1 ? 1 : 0);
    // The order matters from here: the fixed columns depend on the title, and ReloadRows needs
    // both the list for its rows and the title to decide whether the saved sort order still
    // applies.
    LoadListAndTitle();
    UpdateFixedColumns();
    ReloadRows();
    ApplyTitleColumns();
    // Needs the rows just built. Later runs leave the cursor to the code that moved it.
    if (bFirst)
        RestoreActiveRow();
    RebuildUnderlyingList();
    LoadGroupNames();
    FillGroupCombo();
    FillListCombo();
    ApplyComboFonts();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    CPaneWnd::InitialUpdate();
}

// May be repeated after a settings change: SetTimer with an id already in use replaces that timer,
// and each else branch stops one the settings no longer ask for.
void CQuotePaneWnd::LoadListAndTitle()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // Comes before ReloadList, because CreateStockList reads list 0 of the settings again to know
    // what to create.
    pData->BindListID(pData->GetListID(0));
    LoadTitle();
    ReloadList();
    if (pData->m_nBkCue != 0)
        SetTimer(QUOTE_TIMER_BKCUE, QUOTE_CUE_CHECK_MS, NULL);
    else
        KillTimer(QUOTE_TIMER_BKCUE);
    if (pData->m_nSignalCue != 0)
        SetTimer(QUOTE_TIMER_SIGNALCUE, QUOTE_CUE_CHECK_MS, NULL);
    else
        KillTimer(QUOTE_TIMER_SIGNALCUE);
    if (ShowsMessageField())
        StartMessages();
    else
        StopMessages();
    RestartCycleTimer();
    RestartTitleTimer();
}

// The signal data is an extra: when memory runs out the pane goes on without it, and
// StartMessages, StopMessages and OnTimer test the pointer for that reason.
void CQuotePaneWnd::CreateSignalData()
{
    if (m_spSignalData != NULL)
        return;
    try {
        m_spSignalSink = std::make_shared<CQuotePaneSignalEventAdapter>(this);
        m_spSignalData = std::make_shared<CQuotePaneSignalDataMgr>();
        m_spSignalData->SetEventAdapter(m_spSignalSink);
        m_spSignalData->ApplyModeData(GetModeData());
        // The filter keeps this pane's pointer. It goes through IsSymbolInList, which takes the
        // list lock, so a call from another thread cannot meet a list being exchanged.
        m_spSignalData->SetSymbolFilter([this](const CString& strSymbol) { return IsSymbolInList(strSymbol); });
    } catch (const std::bad_alloc&) {
        // The sink may already exist when a later allocation fails; both are dropped so that the
        // pane never holds half of the pair.
        m_spSignalSink.reset();
        m_spSignalData.reset();
    }
}

BOOL CQuotePaneWnd::ShowsMessageField()
{
    CQuoteModeData* pData = GetModeData();
    return pData != NULL && pData->m_nShowMessageField != 0;
}

void CQuotePaneWnd::StartMessages()
{
    SetTimer(QUOTE_TIMER_MESSAGE, QUOTE_MESSAGE_PERIOD_MS, NULL);
    if (m_spSignalData != NULL)
        m_spSignalData->SetActive(TRUE);
}

void CQuotePaneWnd::StopMessages()
{
    KillTimer(QUOTE_TIMER_MESSAGE);
    if (m_spSignalData != NULL)
        m_spSignalData->SetActive(FALSE);
}

LRESULT CQuotePaneWnd::OnMessageFieldChange(WPARAM, LPARAM)
{
    if (!ShowsMessageField())
        return 0;
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i) {
        CQuoteGridWnd* pGrid = m_grids[static_cast<size_t>(i)].get();
        for (int j = 0; j < pGrid->RowFromY(0); ++j) {
            const int nRow = pGrid->GetTopRow() + j;
            if (nRow >= 0 && nRow < m_nRowCount && m_rows[static_cast<size_t>(nRow)].IsSymbolRow())
                RedrawFieldCells(i, j, QUOTE_SIGNAL_FIELD);
        }
    }
    return 0;
}

void CQuotePaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A tick that comes at a bad time is dropped but its timer keeps running, so the work is done
    // on a later tick. This also holds back ticks meant for the base class.
    if (!CanRunTimers())
        return;
    if (nIDEvent == QUOTE_TIMER_WIDTHS)
        OnWidthTimer();
    else if (nIDEvent == QUOTE_TIMER_BKCUE)
        ExpireBkCues(TRUE);
    else if (nIDEvent == QUOTE_TIMER_SIGNALCUE)
        ExpireSignalCues(TRUE);
    else if (nIDEvent == QUOTE_TIMER_CYCLE)
        OnCycleTimer();
    else if (nIDEvent == QUOTE_TIMER_TITLE)
        ShowNextTitleGroup();
    else if (nIDEvent == QUOTE_TIMER_MESSAGE) {
        if (ShowsMessageField() && m_spSignalData != NULL)
            m_spSignalData->OnCueTimer();
    }
    else
        CPaneWnd::OnTimer(nIDEvent);
}

CQuoteModeData* CQuotePaneWnd::GetModeData()
{
    // The base class hands out settings by mode, 4 being this table. Settings of another type make
    // the cast give NULL, which callers treat as no settings.
    return dynamic_cast<CQuoteModeData*>(GetModeData(4));
}

BOOL CQuotePaneWnd::GetActiveSymbolID(CString* pID)
{
    // Every failing path leaves *pID untouched, so a caller must look at the result before using
    // the text.
    if (pID == NULL || m_pStockList == NULL || m_nCurRow < 0 || m_nCurRow >= m_nRowCount)
        return FALSE;
    const CQuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
    if (!row.IsSymbolRow())
        return FALSE;
    *pID = row.strSymbol;
    return TRUE;
}

BOOL CQuotePaneWnd::WantKeyMessage(MSG*)
{
    return FALSE;
}

BOOL CQuotePaneWnd::AcceptSymbol(CString* pSymbol)
{
    CQuoteModeData* pData = GetModeData();
    return pData != NULL && pSymbol != NULL && pData->CheckSymbol(*pSymbol, FALSE, TRUE);
}

BOOL CQuotePaneWnd::GetPrintScale(int* pScale)
{
    // The table print lays its pages out for the paper at this scale.
    *pScale = 3;
    return TRUE;
}

void CQuotePaneWnd::OnPaneEvent() {}

void CQuotePaneWnd::OnShowView(BOOL bShow)
{
    for (auto& pGrid : m_grids)
        pGrid->EnableTimerSink(bShow);
}

CObject* CQuotePaneWnd::GetActiveSymbolList()
{
    // The pane keeps its own reference and adds none for the caller. ReplaceStockList may release
    // the list at the next reload, so the pointer is not for keeping.
    return m_pStockList;
}

CString CQuotePaneWnd::GetPaneTitle(BOOL bFull)
{
    if (m_pStockList == NULL)
        return CPaneWnd::GetPaneTitle(bFull);
    return m_pStockList->GetName();
}

void CQuotePaneWnd::ReloadList()
{
    BOOL bChanged = FALSE;
    CreateStockList(&bChanged, 1);
    if (m_pStockList != NULL)
        m_pStockList->Activate(IsPaneActive());
}

BOOL CQuotePaneWnd::CreateStockList(BOOL* pChanged, int nOption)
{
    *pChanged = TRUE;
    CQuoteModeData* pData = GetModeData();
    // This early return leaves the shown list in place, unlike a failed creation below, which
    // replaces it with NULL and so empties the pane.
    if (pData == NULL || g_pStockMgr == NULL)
        return FALSE;
    // A copy, so that the manager, which gets a pointer to it, cannot alter the settings' own
    // identifier.
    CListID id = *pData->GetListID(0);
    CStockList* pList = NULL;
    const BOOL bMade = g_pStockMgr->CreateStockList(&id, &pList, nOption);
    ReplaceStockList(bMade ? pList : NULL);
    return bMade;
}

// Takes over the caller's reference to pList; NULL only lets the old list go. Passing the list
// already shown without an extra reference would release the one in use.
void CQuotePaneWnd::ReplaceStockList(CStockList* pList)
{
    CStockList* pOld = NULL;
    {
        // Only the exchange happens under the write lock. IsSymbolInList uses the list entirely
        // within its read lock, so once this lock is held no such reader is still in the old list,
        // and it can be released after the lock is given up.
        CReadWriteLockGuard guard(&m_listLock, FALSE);
        pOld = m_pStockList;
        m_pStockList = pList;
    }
    // The icons belong to the old list's symbols.
    for (auto& pGrid : m_grids)
        pGrid->ClearAlertMarks();
    if (pOld != NULL)
        pOld->Release();
}

BOOL CQuotePaneWnd::IsSymbolInList(const CString& strSymbol)
{
    CReadWriteLockGuard guard(&m_listLock, TRUE);
    int nIndex = 0;
    return m_pStockList != NULL && m_pStockList->FindSymbol(strSymbol, &nIndex);
}

void CQuotePaneWnd::ReloadRows()
{
    // These maps are keyed by item number, not by symbol. Kept over a reload, a flash or bar would
    // show on whichever symbol now has that number.
    m_mapBkCue.clear();
    m_mapSignalCues.clear();
    m_mapLastValues.clear();
    BuildRows();
    if (GetModeData() == NULL || m_pStockList == NULL) {
        m_pCalcService->Clear();
        return;
    }
    RebuildCalcServiceAround(GetModeData()->m_nScreenStart);
    CQuoteModeData* pData = GetModeData();
    // The saved order holds where its sort column shows, and on a warrant
    // page always; one that no longer fits the rows is dropped.
    const BOOL bRestore = IsWarrantPage() || (pData->m_nSortColumn > 0 && m_pTitle->HasField(pData->m_nSortColumn));
    // ApplySavedOrder leaves the rows unchanged when it refuses, so they then stay in list order,
    // and the two saved arrays are emptied together.
    if (bRestore && !pData->m_arrSortIdxInList.empty() && !ApplySavedOrder(pData)) {
        pData->m_arrSortIdxInList.clear();
        pData->m_arrSortIdx.clear();
    }
}

void CQuotePaneWnd::BuildRows()
{
    m_rows.clear();
    m_nSubTitleRows = 0;
    m_nRowCount = 0;
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_pStockList == NULL)
        return;
    // Headers sit between the entries at their place in the source list.
    const std::vector<CStockListHeader>& headers = *m_pStockList->GetHeaders();
    size_t nHeader = 0;
    const int nCount = m_pStockList->GetCount();
    // Runs one step past the last entry so that headers standing after it still get their rows;
    // the break below ends that extra step before an entry is read.
    for (int nEntry = 0; nEntry <= nCount; ++nEntry) {
        // A header's position counts the headers before it, so their number is subtracted to get
        // an entry index. With three entries and headers at 0 and 3, the first gives 0 and goes
        // before entry 0; the second gives 3 - 1 = 2 and goes before entry 2, which makes it row 3
        // of five. The while lets several headers stand in a row.
        while (nHeader < headers.size() && headers[nHeader].m_nPos - static_cast<int>(nHeader) <= nEntry) {
            CQuoteRow row;
            // Sub-titles are numbered in multiples of the base, starting at one base and not at 0,
            // while symbol rows carry their list entry as index. nListPos counts both kinds and
            // records the place before any sorting.
            row.nIndex = QUOTE_SUBTITLE_BASE * (m_nSubTitleRows + 1);
            row.nListPos = static_cast<int>(m_rows.size());
            row.strText = headers[nHeader].m_strText;
            m_rows.push_back(row);
            ++m_nSubTitleRows;
            ++nHeader;
        }
        if (nEntry == nCount)
            break;
        CQuoteRow row;
        row.nIndex = nEntry;
        row.nListPos = static_cast<int>(m_rows.size());
        m_pStockList->GetSymbolStr(nEntry, row.strSymbol, FALSE);
        m_rows.push_back(row);
    }
    m_nRowCount = static_cast<int>(m_rows.size());
    pData->m_nSubTitleCount = m_nSubTitleRows;
}

void CQuotePaneWnd::LoadTitle()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    m_pTitle = std::make_unique<CTitleColumnSet>(this, g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL);
    // When the settings' title cannot be selected, a built-in one with a few fields takes its
    // place, so the rest of the pane can rely on having columns.
    if (!m_pTitle->SelectByID(pData->m_strTitleListID)) {
        auto pBuiltIn = std::make_unique<CMUTitle>("", "", 0, TRUE);
        for (int nField : {1, 2, 48, 78, 79, 80})
            pBuiltIn->AddTitleField({{nField, 0, 0}});
        m_pTitle->HoldTitle(std::move(pBuiltIn));
    }
    m_mapLastValues.clear();
    // The pane's title group and the title row of every tile go back to 0 together; otherwise the
    // tiles would show a different row than the one the pane counts from.
    m_nTitleGroup = 0;
    for (auto& pGrid : m_grids)
        pGrid->SetTitleRow(0);
}

CFont* CQuotePaneWnd::GetGridFont(BOOL bDigits)
{
    return bDigits ? GetDigitFont() : GetTextFont();
}

CFont* CQuotePaneWnd::GetTextFont()
{
    return GetSettingsFont(0);
}

CFont* CQuotePaneWnd::GetDigitFont()
{
    return GetSettingsFont(1);
}

CFont* CQuotePaneWnd::GetSettingsFont(int nType)
{
    CQuoteModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(nType) : NULL;
    // The fallback is a system stock font, which nobody has to delete. FromHandle may return a
    // temporary object that MFC discards in idle time, so callers should ask again instead of
    // storing the pointer.
    return pFont != NULL ? pFont : CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
}

CStockKey* CQuotePaneWnd::GetRowKey(const CString& strSymbol)
{
    return GetKeyFromPools(strSymbol);
}

CStockKey* CQuotePaneWnd::GetKeyFromPools(const CString& strSymbol)
{
    if (strSymbol.IsEmpty())
        return NULL;
    CStockKey* pKey = m_keyPool.GetPoolStockKey(strSymbol);
    return pKey != NULL ? pKey : m_underlyingPool.GetPoolStockKey(strSymbol);
}

// Takes two steps: the row's own key names its spot symbol, then that symbol is looked up in the
// underlying pool. NULL stands alike for an unknown row symbol, a row without a spot and a spot
// that is not in the pool.
CStockKey* CQuotePaneWnd::GetSpotKey(const CString& strSymbol)
{
    CStockKey* pKey = strSymbol.IsEmpty() ? NULL : m_keyPool.GetPoolStockKey(strSymbol);
    CString strSpot;
    if (pKey == NULL || pKey->GetSpotID(strSpot, 0) == 0 || strSpot.IsEmpty())
        return NULL;
    return m_underlyingPool.GetPoolStockKey(strSpot);
}

BOOL CQuotePaneWnd::GetCellCue(int nItem, int nField, int* pColor)
{
    *pColor = 20;
    // Colour 20 means no cue. The background cue is looked up first and hides a signal cue on the
    // same cell; even one that holds colour 20 keeps the signal cue from being looked up, and the
    // result is FALSE.
    auto it = m_mapBkCue.find({nItem, nField});
    if (it != m_mapBkCue.end()) {
        *pColor = it->second.nColor;
    } else {
        it = m_mapSignalCues.find({nItem, nField});
        if (it != m_mapSignalCues.end())
            *pColor = it->second.nColor;
    }
    return *pColor != 20;
}

BOOL CQuotePaneWnd::GetKBar(int nItem, long* pValues)
{
    auto it = m_mapLastValues.find(nItem);
    if (it == m_mapLastValues.end())
        return FALSE;
    // Writes four values without knowing the size of the target, so pValues must have room for
    // four longs. On FALSE nothing is written.
    std::copy(it->second.begin(), it->second.end(), pValues);
    return TRUE;
}

CString CQuotePaneWnd::GetMarkerText()
{
    return GetCursorMark();
}

CString CQuotePaneWnd::GetCursorMark()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || pData->m_nShowCursor != 0 || IsFullScreen())
        return CString();
    return ">>";
}

int CQuotePaneWnd::GetSymbolKind(const CString& strSymbol)
{
    int nKind = 0;
    // Kind 0 covers a missing manager and a failed lookup, so callers cannot tell these from a
    // symbol whose kind really is 0.
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(110, strSymbol, "", nKind))
        return 0;
    return nKind;
}

BOOL CQuotePaneWnd::IsFullScreen()
{
    return IsBorderlessFullScreenOf(this);
}

void CQuotePaneWnd::OnLinkClick(const CString& strSymbol, const CString&)
{
    BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, QuerySyncFlag());
}

COLORREF CQuotePaneWnd::GetGridColor(int nIndex)
{
    if (m_pColorSet != NULL)
        return m_pColorSet->GetColor(nIndex);
    // Fixed colours for a pane without a colour set: 20 is black, 22 dark blue, and any other
    // index white.
    switch (nIndex) {
    case 20:
        return RGB(0, 0, 0);
    case 22:
        return RGB(0, 0, 128);
    default:
        return RGB(255, 255, 255);
    }
}
