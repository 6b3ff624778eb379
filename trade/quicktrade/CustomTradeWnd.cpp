/*
 * Runs the quick-trade side panel: it creates the buttons and tables, totals the orders and
 * positions pushed to it, and reads quote fields for the current symbol. Clicks go to the agents
 * held in m_pAgents, which OnCreate makes and OnDestroy clears, so agents can be added only while
 * the window exists. A quote notification refreshes the quote table and, for two of its codes,
 * rebuilds the default contracts. The defaults fill the contract buttons first; until they have,
 * m_bDefaultPending keeps SetSymbol from recording recent symbols.
 */
#include "trade/quicktrade/CustomTradeWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/user/SystemIcons.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/OrderAgent.h"
#include "trade/quicktrade/PooledKey.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeBarSetting.h"
#include "trade/quicktrade/TradeBarSettingDlg.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <cstdlib>

namespace {

const UINT kSettingsText = 59670;
const UINT kResetText = 59672;
// The caption arrays are read by position: entry c is column c and entry r is row r, so their
// order must match the row numbers used by SetOrders and SetPositions.
const UINT kSummaryTitles[] = {59673, 59678, 59679};
const UINT kSummaryRows[] = {59674, 59688, 59675, 59676, 59689, 59677};
const UINT kQuoteRows[] = {59680, 59681, 59682, 59683, 59684, 59685};
const UINT kLockText = 59687;
const UINT kMatchAlertText = 59690;
const int kSummaryWidths[] = {270, 250, 250};
const int kQuoteWidths[] = {270, 250};
// The quote field of each quote row, and the row that reads it as a change.
const int kQuoteFields[] = {48, 78, 79, 52, 10, 11};
// The value cells' rising and falling colours, which the limits fill with
// from the start, before any quote.
const int kRisingColor = 25;
const int kFallingColor = 26;
const int kChangeRow = 1;
const int kStateField = 79;
const int kNameField = 2;
const int kLastField = 48;
// Positions with this bit set are left out of the summary's position row.
const DWORD kPositionClosedFlag = 0x20;
// The two wParam codes of WM_ZUL_QUOTEDATA on which the default contracts are built again.
const int kQuoteNotifySymbols = 2;
const int kQuoteNotifyGroups = 14;
const int kReportStyle = 0x50010115;
const DWORD kButtonXStyle = 0x1000;
// These keys are turned into read ids, and the ids are then searched for inside the codes of the
// futures group.
const char* const kContinuousFutures[] = {"FITX*1.TF", "FITE*1.TF", "FITF*1.TF", "FIMTX*1.TF"};
// The last price of this key picks the strike of the default option.
const char* const kIndexOption = "TXO00.TF";

CString FieldText(CStockKey* pKey, int nField, int nMode = 0)
{
    CString strText;
    pKey->GetFieldString(nField, strText, nMode);
    return strText;
}

} // namespace

// The reset button and the match alert share OnReset, because they stand in the same place and
// only one of them shows at a time.
BEGIN_MESSAGE_MAP(CCustomTradeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify)
    ON_BN_CLICKED(CTW_IDC_SETTINGS, OnSettings)
    ON_COMMAND_RANGE(CTW_IDC_CONTRACT1, CTW_IDC_CONTRACT1 + CTW_CONTRACTS - 1, OnContract)
    ON_BN_CLICKED(CTW_IDC_RESET, OnReset)
    ON_BN_CLICKED(CTW_IDC_MATCHALERT, OnReset)
    ON_BN_CLICKED(CTW_IDC_LOCK, OnLock)
END_MESSAGE_MAP()

CCustomTradeWnd::CCustomTradeWnd() : CCustomTradeWnd(std::make_unique<CCustomButton>()) { }

// Takes ownership of the alert button. It must not be null: CreateControls and the layout use it
// without a test.
CCustomTradeWnd::CCustomTradeWnd(std::unique_ptr<CCustomButton> pMatchAlert)
    : m_pMatchAlert(std::move(pMatchAlert))
{
}

// The window goes while the members still exist, so OnDestroy can empty the tables and agents. A
// derived panel with its own message handlers has to do the same in its own destructor, since its
// part is already gone here; the handle test then makes this a no-op.
CCustomTradeWnd::~CCustomTradeWnd()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

// The window starts with no size, so nothing is laid out until the parent gives it one and OnSize
// runs with positive numbers.
BOOL CCustomTradeWnd::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
}

// Returning -1 makes the creation fail, so Create reports FALSE when a control can't be made.
int CCustomTradeWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Paired with RemoveNotifyWnd in OnDestroy; both are skipped when there is no manager.
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    if (!CreateControls())
        return -1;
    if (m_pAgents == NULL)
        m_pAgents = std::make_unique<CAgentMap>();
    return 0;
}

// The rectangles are only starting values. RecalcLayout sets the positions and widths later, but
// reads the button and lock heights back from the windows, so the height of 20 given here lasts.
// Controls made without WS_VISIBLE stay hidden until that layout or ShowMatchAlert shows them.
BOOL CCustomTradeWnd::CreateControls()
{
    const CRect rcWide(0, 0, 160, 20);
    const CRect rcHalf(0, 0, 77, 20);
    CFont* pFont = XTPPaintManager()->GetRegularFont();
    if (!m_settings.Create(LoadResString(kSettingsText), WS_CHILD | BS_PUSHBUTTON, rcWide, this, CTW_IDC_SETTINGS))
        return FALSE;
    for (int i = 0; i < CTW_CONTRACTS; ++i)
        if (!m_contracts[i].Create("", WS_CHILD | BS_PUSHBUTTON, rcWide, this, CTW_IDC_CONTRACT1 + i))
            return FALSE;
    // The buttons are listed one by one here and in RecalcLayout, so both lists must change along
    // with CTW_CONTRACTS.
    for (CXTButton* pButton : {&m_settings, &m_contracts[0], &m_contracts[1], &m_contracts[2], &m_contracts[3], &m_contracts[4]}) {
        pButton->SetXButtonStyle(kButtonXStyle, TRUE);
        pButton->SetFontEx(pFont);
    }
    // The alert is made without WS_VISIBLE, so the panel opens with the reset button showing.
    if (!m_reset.Create(LoadResString(kResetText), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rcHalf, this, CTW_IDC_RESET)
        || !m_pMatchAlert->Create(LoadResString(kMatchAlertText), WS_CHILD | BS_PUSHBUTTON, rcHalf, this, CTW_IDC_MATCHALERT))
        return FALSE;
    m_pMatchAlert->SetIcon(CSize(15, 15), ::LoadIcon(NULL, IDI_WARNING), FALSE);
    m_pMatchAlert->SetColorText(RGB(255, 0, 0));
    if (!m_summary.Create(kReportStyle, rcWide, this, CTW_IDC_SUMMARY)
        || !m_quotes.Create(kReportStyle, rcWide, this, CTW_IDC_QUOTES))
        return FALSE;
    // Columns and records are added only after both report controls have their windows.
    CreateSummary();
    CreateQuotes();
    if (!m_lock.Create(LoadResString(kLockText), WS_CHILD | WS_VISIBLE | BS_CHECKBOX, rcWide, this, CTW_IDC_LOCK))
        return FALSE;
    m_lock.SetFont(pFont, TRUE);
    return TRUE;
}

// Virtual, so that a derived panel can supply its own cell class. It is called during OnCreate,
// not from a constructor, so the override does take effect.
CCustomRecordItem* CCustomTradeWnd::NewSummaryItem(LPCTSTR lpszText) const
{
    return new CCustomRecordItem(lpszText);
}

// Lays out one caption column and two value columns over six rows. SetOrders later fills rows 0 to
// 4 and SetPositions row 5, both by index.
void CCustomTradeWnd::CreateSummary()
{
    for (int c = 0; c < 3; ++c) {
        auto* pColumn = m_summary.AddColumn(new CXTPReportColumn(c, LoadResString(kSummaryTitles[c]), kSummaryWidths[c]));
        // The rows and columns have fixed meanings, so the user may neither drag nor sort them.
        pColumn->SetAllowDrag(FALSE);
        pColumn->SetSortable(FALSE);
        if (c > 0)
            pColumn->SetHeaderAlignment(DT_CENTER);
    }
    for (int r = 0; r < 6; ++r) {
        auto* pRecord = new CXTPReportRecord;
        for (int c = 0; c < 3; ++c) {
            // The value cells show "--" until the first orders or positions are pushed.
            CCustomRecordItem* pItem = NewSummaryItem(c == 0 ? LoadResString(kSummaryRows[r]).GetString() : "--");
            // The first row (ordered quantity) and the last (open positions) are the ones set off
            // from the rest.
            if (r == 0 || r == 5) {
                pItem->SetLarge(1);
                pItem->SetColoured(1);
            }
            if (c > 0)
                pItem->SetPlain(1);
            // Captions get choice 2, the buy column 0 and the sell column 1.
            pItem->SetColourChoice(c == 0 ? 2 : c - 1);
            pRecord->AddItem(pItem);
        }
        m_summary.AddRecord(pRecord);
    }
    // The kit sizes the columns to the panel's width.
    m_summary.GetReportHeader()->SetAutoColumnSizing(TRUE);
    m_summary.SetFont(XTPPaintManager()->GetRegularFont());
    m_summary.GetPaintManager()->SetColumnStyle(3);
    // Builds the visible rows from the records, so it has to follow the last AddRecord.
    m_summary.Populate();
}

// Each record holds a caption and a CCustomDataItem. RefreshQuoteTable and GetQuoteItem cast item
// 1 to that class without a check, so the order of the two items must stay.
void CCustomTradeWnd::CreateQuotes()
{
    for (int c = 0; c < 2; ++c)
        m_quotes.AddColumn(new CXTPReportColumn(c, "", kQuoteWidths[c]))->SetAllowDrag(FALSE);
    for (int r = 0; r < 6; ++r) {
        auto* pRecord = new CXTPReportRecord;
        auto* pCaption = new CCustomRecordItem(LoadResString(kQuoteRows[r]));
        pCaption->SetLarge(1);
        pRecord->AddItem(pCaption);
        auto* pValue = new CCustomDataItem;
        pValue->SetMode(r);
        pValue->SetLargeFont(1);
        pValue->SetColors(GetColor(kRisingColor), GetColor(kFallingColor));
        pRecord->AddItem(pValue);
        m_quotes.AddRecord(pRecord);
    }
    m_quotes.GetPaintManager()->SetColumnStyle(3);
    // The header shows "--" until RefreshQuoteTable replaces it with the symbol's name field.
    m_quotes.SetReportHeader(new CCustomHeader(&m_quotes, m_quotes.GetColumns(), "--"));
    m_quotes.Populate();
}

// Notifications stop first, so no quote message reaches a half-emptied panel; then the tables and
// the agents are cleared, and the base class comes last.
void CCustomTradeWnd::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    // A table may have no window if CreateControls failed before reaching it, hence the test.
    for (CXTPReportControl* pTable : {&m_summary, &m_quotes})
        if (pTable->GetSafeHwnd() != NULL) {
            pTable->ResetContent(FALSE);
            pTable->GetColumns()->Clear();
        }
    if (m_pAgents != NULL) {
        // Agents are unregistered before they are deleted. After the reset GetSymbolAgent and
        // GetOrderAgent return NULL, and their callers do nothing.
        m_pAgents->UnregisterAll();
        m_pAgents->DeleteAll();
        m_pAgents.reset();
    }
    CWnd::OnDestroy();
}

// An accepted agent goes through UnregisterAll and DeleteAll in OnDestroy, so the caller must not
// delete it too. On FALSE it was not taken and stays with the caller.
BOOL CCustomTradeWnd::AddAgent(CMuAgent* pAgent)
{
    if (pAgent == NULL || m_pAgents == NULL)
        return FALSE;
    m_pAgents->Add(pAgent);
    return TRUE;
}

// Agents are looked up by number, 3 here and 2 for the order agent. The dynamic_cast also gives
// NULL when the agent under that number is of another class, so every caller tests the result.
CSymbolAgent* CCustomTradeWnd::GetSymbolAgent()
{
    return m_pAgents != NULL ? dynamic_cast<CSymbolAgent*>(m_pAgents->Get(3)) : NULL;
}

COrderAgent* CCustomTradeWnd::GetOrderAgent()
{
    return m_pAgents != NULL ? dynamic_cast<COrderAgent*>(m_pAgents->Get(2)) : NULL;
}

// A minimised window reports a size of zero; skipping it keeps the last layout instead of
// computing negative heights.
void CCustomTradeWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0)
        RecalcLayout(cx, cy);
}

// Stacks the controls from the top down, with y as the running position. The six upper buttons
// take 65 percent of the width and are centred: for cx = 206 they start at 39 and are 130 wide.
void CCustomTradeWnd::RecalcLayout(int cx, int cy)
{
    int y = 3;
    const int nLeft = static_cast<int>(cx * (1 - 0.65) / 2) + 3;
    const int nWidth = static_cast<int>((cx - 6) * 0.65);
    CXTButton* buttons[] = {&m_settings, &m_contracts[0], &m_contracts[1], &m_contracts[2], &m_contracts[3], &m_contracts[4]};
    for (int i = 0; i < 6; ++i) {
        CRect rc;
        buttons[i]->GetWindowRect(&rc);
        buttons[i]->MoveWindow(nLeft, y, nWidth, rc.Height());
        buttons[i]->ShowWindow(SW_SHOW);
        // The gap is wider after the settings button and after the last contract. From y = 3 the
        // steps 26, 4 x 20 and 26 put the reset button at 135.
        y += i == 0 || i == 5 ? 26 : 20;
    }
    CRect rcLast;
    m_contracts[4].GetWindowRect(&rcLast);
    m_reset.MoveWindow(3, y, cx - 6, rcLast.Height());
    // The alert gets the same rectangle as the reset button, so swapping them moves nothing else.
    m_pMatchAlert->MoveWindow(3, y, cx - 6, rcLast.Height());
    y += 20;
    CRect rcLock;
    m_lock.GetWindowRect(&rcLock);
    // What is left is shared 45 to 55 between the two tables. With cy = 500, y = 155 and a lock
    // height of 20, 317 remain: 142 for the summary and 174 for the quotes, fractions dropped.
    const int nSpace = cy - y - 8 - rcLock.Height();
    const int nSummary = static_cast<int>(nSpace * 0.45);
    m_summary.MoveWindow(3, y, cx - 6, nSummary);
    m_summary.ShowWindow(SW_SHOW);
    y += nSummary + 6;
    const int nQuotes = static_cast<int>(nSpace * 0.55);
    m_quotes.MoveWindow(3, y, cx - 6, nQuotes);
    m_quotes.ShowWindow(SW_SHOW);
    // Each layout gives both tables a new paint manager whose fixed row height spreads the records
    // over the client area. The column style is set again because the new manager starts without
    // it.
    for (CXTPReportControl* pTable : {&m_summary, &m_quotes}) {
        auto* pPaint = new CCustomPaintMgr;
        pPaint->SetColumnStyle(3);
        CRect rcClient;
        pTable->GetClientRect(&rcClient);
        // At least 1, so that an empty table can't cause a division by zero below.
        const int nRecords = std::max(1, static_cast<int>(pTable->GetRecords()->GetCount()));
        pPaint->SetFixedRowHeight((rcClient.Height() - pPaint->GetHeaderHeight()) / nRecords);
        pTable->SetPaintManager(pPaint);
    }
    y += nQuotes + 6;
    m_lock.MoveWindow(3, y, 128, rcLock.Height());
    m_lock.ShowWindow(SW_SHOW);
}

void CCustomTradeWnd::OnPaint()
{
    // The children cover the panel: painting only validates it.
    CPaintDC dc(this);
}

BOOL CCustomTradeWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetColor(4));
    return CWnd::OnEraseBkgnd(pDC);
}

// Any notification refreshes the quotes, but only the two list codes go on to the default
// contracts.
LRESULT CCustomTradeWnd::OnQuoteNotify(WPARAM wParam, LPARAM)
{
    RefreshQuoteTable();
    if (wParam == kQuoteNotifySymbols || wParam == kQuoteNotifyGroups)
        TakeListedContracts();
    return 1;
}

// The defaults are rebuilt each time, but the buttons are refilled only while they are still
// waiting for their first defaults. Otherwise a later list change would wipe the recent symbols.
void CCustomTradeWnd::TakeListedContracts()
{
    BuildDefaultContracts();
    if (!m_bDefaultPending)
        return;
    // A window opened before the lists came fills its buttons now and, with
    // no symbol yet, takes the first as at start-up.
    FillRecentFromDefaults();
    // Sent as a command rather than called directly, so the message map chooses the handler and a
    // derived panel's own one runs.
    if (m_strSymbol.IsEmpty() && !m_recent.empty() && GetSafeHwnd() != NULL)
        SendMessage(WM_COMMAND, CTW_IDC_CONTRACT1, 0);
}

// Returns FALSE for an empty or unchanged symbol, and then nothing is refreshed. m_strSymbol is
// set first because RefreshQuoteTable reads it. While the defaults are pending the symbol isn't
// recorded, as FillRecentFromDefaults would clear it again.
BOOL CCustomTradeWnd::SetSymbol(const CString& strSymbol, int nKind)
{
    if (strSymbol.IsEmpty() || strSymbol == m_strSymbol)
        return FALSE;
    m_strSymbol = strSymbol;
    RefreshQuoteTable();
    if (!m_bDefaultPending)
        AddRecentSymbol(strSymbol, nKind);
    return TRUE;
}

// The row must exist, as it isn't checked. Redrawing is left to the callers, who do it once after
// all their rows are set.
void CCustomTradeWnd::SetSummaryRow(int nRow, int nBuy, int nSell)
{
    CXTPReportRecord* pRecord = m_summary.GetRecords()->GetAt(nRow);
    const int values[] = {nBuy, nSell};
    for (int c = 1; c <= 2; ++c) {
        CString strText;
        strText.Format("%d", values[c - 1]);
        static_cast<CCustomRecordItem*>(pRecord->GetItem(c))->SetText(strText);
    }
}

// Totals each order into five rows by side: ordered, cancelled, still open, matched, refused. An
// order of 10 with 2 cancelled and 3 matched adds 10, 2, 5, 3, 0. An empty array writes zeros,
// while NULL leaves the table as it was.
BOOL CCustomTradeWnd::SetOrders(CPtrArray* pOrders)
{
    if (pOrders == NULL)
        return FALSE;
    int sums[5][2] = {};
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
        const COrder& order = *static_cast<const COrder*>(pOrders->GetAt(i));
        if (order.GetSide() != 'B' && order.GetSide() != 'S')
            continue;
        const int s = order.GetSide() == 'B' ? 0 : 1;
        // A refused order counts as failed with its whole quantity, which also takes it out of the
        // open row: a refused 10 with nothing cancelled or matched adds 10, 0, 0, 0, 10.
        const int nFailed = IsRefusedOrder(order) ? order.GetQuantity() : 0;
        sums[0][s] += order.GetQuantity();
        sums[1][s] += order.m_nCancelQty;
        sums[2][s] += order.GetQuantity() - order.m_nCancelQty - order.m_nMatchQty - nFailed;
        sums[3][s] += order.m_nMatchQty;
        sums[4][s] += nFailed;
    }
    for (int r = 0; r < 5; ++r)
        SetSummaryRow(r, sums[r][0], sums[r][1]);
    m_summary.RedrawControl();
    return TRUE;
}

BOOL CCustomTradeWnd::SetPositions(CPtrArray* pPositions)
{
    if (pPositions == NULL)
        return FALSE;
    int sums[2] = {};
    for (INT_PTR i = 0; i < pPositions->GetSize(); ++i) {
        const COrder& position = *static_cast<const COrder*>(pPositions->GetAt(i));
        // Quantities are added up per side, not netted: 3 bought and 2 sold show as 3 and 2.
        if ((position.GetSide() == 'B' || position.GetSide() == 'S') && (position.m_dwFlags & kPositionClosedFlag) == 0)
            sums[position.GetSide() == 'B' ? 0 : 1] += position.GetQuantity();
    }
    SetSummaryRow(5, sums[0], sums[1]);
    m_summary.RedrawControl();
    return TRUE;
}

CString CCustomTradeWnd::GetSummaryText(int nRow, int nColumn) const
{
    return static_cast<CCustomRecordItem*>(m_summary.GetRecords()->GetAt(nRow)->GetItem(nColumn))->GetText();
}

const CCustomDataItem* CCustomTradeWnd::GetQuoteItem(int nRow) const
{
    return static_cast<const CCustomDataItem*>(m_quotes.GetRecords()->GetAt(nRow)->GetItem(1));
}

// The alert stays until a click on it reaches OnReset, which swaps the two buttons back.
void CCustomTradeWnd::ShowMatchAlert()
{
    m_reset.ShowWindow(SW_HIDE);
    m_pMatchAlert->ShowWindow(SW_SHOW);
}

BOOL CCustomTradeWnd::GetLockCheck() const
{
    return m_lock.GetCheck() != 0;
}

void CCustomTradeWnd::SetLockCheck(BOOL bCheck)
{
    m_lock.SetCheck(bCheck ? BST_CHECKED : BST_UNCHECKED);
}

// Reads the current symbol's fields into the quote table. Without a window or a key it returns
// early and the cells keep their earlier contents. A panel that never creates m_quotes may
// therefore still call it through SetSymbol.
void CCustomTradeWnd::RefreshQuoteTable()
{
    if (m_quotes.GetSafeHwnd() == NULL)
        return;
    CPooledKey key(m_strSymbol);
    CStockKey* pKey = key.Get();
    if (pKey == NULL)
        return;
    // The quote is updated before any field is read, so that all the cells come from the same
    // update.
    pKey->UpdateQuote();
    const int nField79 = pKey->GetField(kStateField);
    int nState = CUSTOMDATA_STATE_NONE;
    // This value stands for no data. It is tested first because, as the lowest int, it would
    // otherwise count as falling. The sign of the one field then sets the state of every row
    // updated below.
    if (nField79 != static_cast<int>(0x80000000))
        nState = nField79 > 0 ? CUSTOMDATA_STATE_RISING : nField79 < 0 ? CUSTOMDATA_STATE_FALLING : CUSTOMDATA_STATE_NONE;
    m_quotes.SetReportHeader(new CCustomHeader(&m_quotes, m_quotes.GetColumns(), FieldText(pKey, kNameField)));
    for (int r = 0; r < 6; ++r) {
        const CString strText = FieldText(pKey, kQuoteFields[r], r == kChangeRow ? 1 : 0);
        // A field without text leaves its cell unchanged: the last text and state stay instead of
        // going blank.
        if (strText.IsEmpty())
            continue;
        auto* pItem = static_cast<CCustomDataItem*>(m_quotes.GetRecords()->GetAt(r)->GetItem(1));
        pItem->SetText(strText);
        pItem->SetState(nState);
        pItem->SetColors(GetColor(kRisingColor), GetColor(kFallingColor));
    }
    m_quotes.RedrawControl();
}

// Collects the futures codes first and then at most one option. The old list is cleared at the
// start, so an early return leaves it empty or with the futures alone, and m_nOptionDefault at -1.
void CCustomTradeWnd::BuildDefaultContracts()
{
    m_defaults.RemoveAll();
    m_nOptionDefault = -1;
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pLists == NULL)
        return;
    const int nGroups = pLists->GetGroupCount(1, NULL);
    HANDLE hTop = NULL;
    // Stops at the first group with this id. The handle only proves that the group is listed; the
    // groups below are fetched by their full path.
    for (int i = 0; i < nGroups && hTop == NULL; ++i) {
        GroupInfo info {};
        HANDLE hGroup = NULL;
        if (pLists->GetGroupInfo(1, NULL, i, &info) && pLists->GetGroupHandle(info.m_nKind, info.m_szID, &hGroup, TRUE)
            && CString(info.m_szID) == "G01010")
            hTop = hGroup;
    }
    if (hTop == NULL)
        return;
    CStringArray readIDs;
    for (const char* pszContinuous : kContinuousFutures) {
        CPooledKey key(pszContinuous);
        CString strID;
        if (key.Get() != NULL && key.Get()->GetReadID(strID, 0) && !strID.IsEmpty())
            readIDs.Add(strID);
    }
    HANDLE hFutures = NULL;
    // Without group listing the read ids themselves become the defaults. With it, the codes that
    // contain an id are added in the order of the group, not of kContinuousFutures.
    if (!ListsGroupFutures())
        m_defaults.Append(readIDs);
    else if (pLists->GetGroupHandle(1, "G01010,G11010010", &hFutures, TRUE)) {
        for (int s = 0; s < pLists->GetGroupSymbolCount(hFutures); ++s) {
            SymbolInfo info {};
            if (!pLists->GetGroupSymbolInfo(hFutures, s, &info))
                continue;
            for (INT_PTR k = 0; k < readIDs.GetSize(); ++k)
                if (CString(info.m_szCode).Find(readIDs[k]) >= 0)
                    m_defaults.Add(info.m_szCode);
        }
    }
    HANDLE hOptions = NULL;
    if (!pLists->GetGroupHandle(1, "G01010,G11010110", &hOptions, TRUE))
        return;
    CString strStrike;
    {
        CPooledKey key(kIndexOption);
        // Integer division cuts the price down to a full hundred: 17853 / 100 * 100 gives 17800.
        if (key.Get() != NULL)
            strStrike.Format("%d", static_cast<int>(std::atol(FieldText(key.Get(), kLastField)) / 100 * 100));
    }
    const int nOptions = pLists->GetGroupSymbolCount(hOptions);
    CString strOption;
    for (int s = 0; s < nOptions && strOption.IsEmpty(); ++s) {
        SymbolInfo info {};
        // The strike must be found after the first character, since a match at position 0 is not
        // accepted. The first fitting symbol ends the loop.
        if (pLists->GetGroupSymbolInfo(hOptions, s, &info) && !strStrike.IsEmpty() && CString(info.m_szCode).Find(strStrike) > 0)
            strOption = info.m_szCode;
    }
    SymbolInfo last {};
    // With no fitting strike, the last symbol of the group is taken.
    if (strOption.IsEmpty() && nOptions > 0 && pLists->GetGroupSymbolInfo(hOptions, nOptions - 1, &last))
        strOption = last.m_szCode;
    if (!strOption.IsEmpty()) {
        // The size before the Add is the index the option is about to get, so with four futures it
        // is 4.
        m_nOptionDefault = static_cast<int>(m_defaults.GetSize());
        m_defaults.Add(strOption);
    }
}

// Replaces the recent list with up to five defaults. With no defaults it returns with the list
// empty and m_bDefaultPending unchanged, so the next list notification can try again.
void CCustomTradeWnd::FillRecentFromDefaults()
{
    m_recent.clear();
    m_recentKeys.clear();
    if (m_defaults.IsEmpty())
        return;
    for (INT_PTR i = 0; i < m_defaults.GetSize() && m_recent.size() < CTW_CONTRACTS; ++i) {
        if (m_defaults[i].IsEmpty())
            continue;
        // The entry from the options group is an option wherever it stands.
        m_recent.push_back({m_defaults[i], i == m_nOptionDefault ? 2 : 1});
        m_recentKeys.insert(m_defaults[i]);
    }
    RefreshContractCaptions();
    m_bDefaultPending = FALSE;
}

// Puts a new symbol on the first button and drops the last: F added to A B C D E gives F A B C D.
// A symbol already listed keeps its place. m_recentKeys must hold the same symbols as m_recent.
void CCustomTradeWnd::AddRecentSymbol(const CString& strSymbol, int nKind)
{
    if (m_recentKeys.count(strSymbol) != 0)
        return;
    if (m_recent.size() >= CTW_CONTRACTS) {
        // The key is erased before pop_back, because it is read from the element being removed.
        m_recentKeys.erase(m_recent.back().strSymbol);
        m_recent.pop_back();
    }
    m_recent.insert(m_recent.begin(), {strSymbol, nKind});
    m_recentKeys.insert(strSymbol);
    RefreshContractCaptions();
}

// Captions come from each symbol's name field. The first symbol without a key ends the loop, and
// the buttons after it keep their captions.
void CCustomTradeWnd::RefreshContractCaptions()
{
    for (size_t i = 0; i < m_recent.size() && i < CTW_CONTRACTS; ++i) {
        CPooledKey key(m_recent[i].strSymbol);
        if (key.Get() == NULL)
            return;
        key.Get()->UpdateQuote();
        if (m_contracts[i].GetSafeHwnd() != NULL)
            m_contracts[i].SetWindowText(FieldText(key.Get(), kNameField));
    }
}

// Filling from the defaults drops the recent symbols gathered so far.
void CCustomTradeWnd::ReloadSettings()
{
    CSymbolAgent* pAgent = GetSymbolAgent();
    if (pAgent == NULL || pAgent->GetParam() == NULL)
        return;
    SetLockCheck(pAgent->GetParam()->GetLock() != 0);
    BuildDefaultContracts();
    FillRecentFromDefaults();
}

void CCustomTradeWnd::OnSettings()
{
    CSymbolAgent* pAgent = GetSymbolAgent();
    if (pAgent == NULL || pAgent->GetParam() == NULL)
        return;
    // The dialog works on a copy, so cancelling leaves the agent's settings untouched.
    CTradeBarSetting setting = *pAgent->GetParam();
    CTradeBarSettingDlg dlg(this);
    dlg.SetSetting(&setting);
    if (dlg.DoModal() == IDOK)
        pAgent->ApplyParam(dlg.GetSetting());
}

void CCustomTradeWnd::OnContract(UINT nID)
{
    const size_t i = nID - CTW_IDC_CONTRACT1;
    CString strCaption;
    m_contracts[i].GetWindowText(strCaption);
    // There may be fewer recent symbols than buttons, so the index is tested as well as the
    // caption. The panel doesn't change m_strSymbol here; SetSymbol does that.
    if (strCaption.IsEmpty() || i >= m_recent.size() || m_recent[i].strSymbol.IsEmpty())
        return;
    if (CSymbolAgent* pAgent = GetSymbolAgent())
        pAgent->SetSymbol(m_recent[i].strSymbol, m_recent[i].nKind);
}

// Without an order agent nothing is reset, and the alert stays visible.
void CCustomTradeWnd::OnReset()
{
    COrderAgent* pAgent = GetOrderAgent();
    if (pAgent == NULL)
        return;
    pAgent->ResetQuery();
    m_pMatchAlert->ShowWindow(SW_HIDE);
    m_reset.ShowWindow(SW_SHOW);
}

void CCustomTradeWnd::OnLock()
{
    CSymbolAgent* pAgent = GetSymbolAgent();
    if (pAgent == NULL || pAgent->GetParam() == NULL)
        return;
    CTradeBarSetting setting = *pAgent->GetParam();
    // BS_CHECKBOX doesn't toggle itself, so the box still shows the state before the click and is
    // switched here. With no agent or settings the handler has already returned and the box
    // doesn't move.
    const BOOL bLock = !GetLockCheck();
    SetLockCheck(bLock);
    setting.SetLock(bLock ? 1 : 0);
    setting.Save();
    pAgent->ApplyParam(&setting);
}
