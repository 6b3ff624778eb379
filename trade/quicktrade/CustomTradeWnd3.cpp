/*
 * Runs a variant of the panel that reports to an owner object instead of agents and has average
 * price and profit tables in place of the quote table and lock box. It reuses the base panel's
 * summary, default contracts and recent list, while its own message map takes over the contract
 * and reset clicks. SetPositions computes the average and stores the position pointers;
 * UpdateProfitLoss then prices them again on each quote notification. Layout follows the height of
 * the contents rather than that of the window.
 */
#include "trade/quicktrade/CustomTradeWnd3.h"

#include "base/TextUtil.h"
#include "base/MemDCCache.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/LayoutUtil.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/user/SystemIcons.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/PooledKey.h"
#include "trade/quicktrade/QuickTradeOwner.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <cmath>
#include <cstdlib>

namespace {

const UINT kAverageCaption = 59691;
const UINT kBothSidesText = 59692;
const UINT kProfitLossCaption = 59693;
// Two separate bits: the summary row takes positions without the first, the average and the profit
// those with the second.
const DWORD kClosedFlag = 0x20;
const DWORD kOpenFlag = 0x10;
const int kPointValueField = 184;
const int kPointValueList = 12;
const int kQuoteNotifySymbols = 2;
const int kQuoteNotifyGroups = 14;
const int kReportStyle = 0x50010115;
const double kButtonShare = 0.65;
const char* const kNoValue = "--";

// Two side codes count as long and two as short for the average and the profit, whereas the
// summary row accepts only 'B' and 'S'.
BOOL IsLong(const COrder& order)
{
    return order.GetSide() == 'B' || order.GetSide() == 'O';
}

BOOL IsShort(const COrder& order)
{
    return order.GetSide() == 'S' || order.GetSide() == 'L';
}

// One off-screen DC for every panel of this kind.
CMemDCCache& PanelDCCache()
{
    // Built on first use and shared, so another panel's paint may overwrite its contents. Each
    // paint therefore has to fill and copy it in one go.
    static CMemDCCache cache;
    return cache;
}

// Adds up the row heights, plus the header if asked. A table without rows gives 0 even with
// bHeader set.
int ContentHeight(CXTPReportControl& table, BOOL bHeader)
{
    int nHeight = 0;
    CXTPReportRows* pRows = table.GetRows();
    for (int i = 0; i < pRows->GetCount(); ++i)
        nHeight += table.GetPaintManager()->GetRowHeight(NULL, pRows->GetAt(i));
    if (bHeader && nHeight > 0)
        nHeight += table.GetPaintManager()->GetHeaderHeight();
    return nHeight;
}

} // namespace

// Entries here are searched before those of the base class, so these handlers replace OnContract,
// OnReset and OnQuoteNotify for the same messages. Creation, sizing and destruction still reach
// the base handlers.
BEGIN_MESSAGE_MAP(CCustomTradeWnd3, CCustomTradeWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify3)
    ON_MESSAGE(WM_CTW_FOCUSLADDER, OnFocusLadder)
    ON_COMMAND_RANGE(CTW_IDC_CONTRACT1, CTW_IDC_CONTRACT1 + CTW_CONTRACTS - 1, OnContract3)
    ON_BN_CLICKED(CTW_IDC_RESET, OnReset3)
    ON_BN_CLICKED(CTW_IDC_MATCHALERT, OnReset3)
END_MESSAGE_MAP()

CCustomTradeWnd3::CCustomTradeWnd3() : CCustomTradeWnd(std::make_unique<CCustomButton3>()) { }

// Destroys the window while this class's tables still exist. The base destructor then finds no
// handle and does nothing.
CCustomTradeWnd3::~CCustomTradeWnd3()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

CCustomRecordItem* CCustomTradeWnd3::NewSummaryItem(LPCTSTR lpszText) const
{
    return new CCustomRecordItem3(lpszText);
}

// Replaces the base version without calling it, so m_quotes and m_lock never get a window here.
// Base code that touches the quote table relies on its handle test.
BOOL CCustomTradeWnd3::CreateControls()
{
    const CRect rcWide(0, 0, 160, 20);
    CFont* pFont = XTPPaintManager()->GetRegularFont();
    // The settings button has no command here: a hidden popup.
    if (!m_settings.Create(LoadResString(59670), WS_CHILD | BS_PUSHBUTTON, rcWide, this, CTW_IDC_SETTINGS))
        return FALSE;
    m_settings.ModifyStyle(WS_CHILD, WS_POPUP);
    for (int i = 0; i < CTW_CONTRACTS; ++i) {
        if (!m_contracts[i].Create("", WS_CHILD | BS_PUSHBUTTON, rcWide, this, CTW_IDC_CONTRACT1 + i))
            return FALSE;
        m_contracts[i].SetXButtonStyle(0x1000, TRUE);
        m_contracts[i].SetFontEx(pFont);
    }
    if (!m_reset.Create(LoadResString(59672), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rcWide, this, CTW_IDC_RESET)
        || !m_pMatchAlert->Create(LoadResString(59690), WS_CHILD | BS_PUSHBUTTON, rcWide, this, CTW_IDC_MATCHALERT))
        return FALSE;
    m_pMatchAlert->SetIcon(CSize(15, 15), ::LoadIcon(NULL, IDI_WARNING), FALSE);
    m_pMatchAlert->SetColorText(RGB(255, 0, 0));
    if (!m_summary.Create(kReportStyle, rcWide, this, CTW_IDC_SUMMARY))
        return FALSE;
    // Set before CreateSummary, which applies the column style to whichever paint manager the
    // table has at that moment.
    m_summary.SetPaintManager(new CQTPaintMgr);
    CreateSummary();
    // Overrides the alignment from CreateSummary, which centres only the two value columns.
    for (int c = 0; c < m_summary.GetColumns()->GetCount(); ++c)
        m_summary.GetColumns()->GetAt(c)->SetHeaderAlignment(DT_CENTER | DT_VCENTER);
    if (!CreateOneRowTable(m_average, CTW_IDC_AVERAGE, kAverageCaption)
        || !CreateOneRowTable(m_profitLoss, CTW_IDC_PROFITLOSS, kProfitLossCaption))
        return FALSE;
    if (!m_spare.Create("", WS_CHILD | BS_PUSHBUTTON, rcWide, this, CTW_IDC_SPARE))
        return FALSE;
    m_spare.SetFont(pFont);
    m_spare.SetWindowPos(NULL, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

// Makes a table of one record: the caption in item 0 and the value in item 1, where ValueText and
// SetValueText look for it.
BOOL CCustomTradeWnd3::CreateOneRowTable(CXTPReportControl& table, UINT nID, UINT nCaption)
{
    if (!table.Create(kReportStyle, CRect(0, 0, 160, 20), this, nID))
        return FALSE;
    const int aligns[2] = {DT_CENTER | DT_VCENTER, DT_LEFT | DT_VCENTER};
    for (int c = 0; c < 2; ++c) {
        CXTPReportColumn* pColumn = table.AddColumn(new CXTPReportColumn(c, "", 270));
        pColumn->SetAllowDrag(FALSE);
        pColumn->SetSortable(FALSE);
        pColumn->SetHeaderAlignment(aligns[c]);
    }
    table.ShowHeader(FALSE);
    table.ShowFooter(FALSE);
    // Automatic sizing is off because RecalcLayout sets these columns to line up with the
    // summary's.
    table.GetReportHeader()->SetAutoColumnSizing(FALSE);
    table.SetFont(XTPPaintManager()->GetRegularFont());
    table.GetPaintManager()->SetColumnStyle(3);
    auto* pRecord = new CXTPReportRecord;
    auto* pCaption = new CCustomRecordItem3(LoadResString(nCaption));
    pCaption->SetColourChoice(2);
    auto* pValue = new CCustomRecordItem3(kNoValue);
    pValue->SetColourChoice(0);
    pValue->SetPlain(1);
    for (CCustomRecordItem3* pItem : {pCaption, pValue}) {
        pItem->SetFont(XTPPaintManager()->GetRegularFont());
        pRecord->AddItem(pItem);
    }
    table.AddRecord(pRecord);
    table.Populate();
    return TRUE;
}

// Gives an empty string when the table has no record or the cell is of another class, so it can be
// called before the tables are filled.
CString CCustomTradeWnd3::ValueText(const CXTPReportControl& table)
{
    CXTPReportRecord* pRecord = table.GetRecords()->GetCount() > 0 ? table.GetRecords()->GetAt(0) : NULL;
    auto* pItem = pRecord != NULL ? dynamic_cast<CCustomRecordItem*>(pRecord->GetItem(1)) : NULL;
    return pItem != NULL ? pItem->GetText() : CString();
}

// Finds the cell as ValueText does and does nothing if it isn't there; otherwise it redraws the
// table at once.
void CCustomTradeWnd3::SetValueText(CXTPReportControl& table, const CString& strText)
{
    CXTPReportRecord* pRecord = table.GetRecords()->GetCount() > 0 ? table.GetRecords()->GetAt(0) : NULL;
    auto* pItem = pRecord != NULL ? dynamic_cast<CCustomRecordItem*>(pRecord->GetItem(1)) : NULL;
    if (pItem == NULL)
        return;
    pItem->SetText(strText);
    table.RedrawControl();
}

// Layout and painting --------------------------------------------------------------

void CCustomTradeWnd3::RecalcLayout(int cx, int)
{
    // The summary's header height serves as the height of the contract and reset buttons, with 20
    // as the fallback when there is no paint manager.
    CXTPReportPaintManager* pPaint = m_summary.GetPaintManager();
    const int h = pPaint != NULL ? pPaint->GetHeaderHeight() : 20;
    m_settings.ShowWindow(SW_HIDE);
    const int nButtonWidth = static_cast<int>((cx - 6) * kButtonShare);
    for (CXTButton& button : m_contracts) {
        button.SetWindowPos(NULL, 0, 0, nButtonWidth, h, SWP_NOMOVE | SWP_NOZORDER);
        button.ShowWindow(SW_SHOW);
    }
    std::vector<LayoutField> buttons;
    for (int i = 0; i < CTW_CONTRACTS; ++i)
        buttons.push_back({static_cast<UINT>(CTW_IDC_CONTRACT1 + i), TRUE, TRUE, TRUE});
    LayoutUtil(CRect(static_cast<int>(cx * (1 - kButtonShare) / 2) + 3, 3, nButtonWidth, 5 * h), buttons, this, 0, TRUE, 6);
    CRect rcLast;
    m_contracts[CTW_CONTRACTS - 1].GetWindowRect(&rcLast);
    // GetWindowRect gives screen coordinates, while the layout below needs them relative to this
    // window.
    ScreenToClient(&rcLast);
    const int y0 = rcLast.bottom + 3;
    const int nSummary = ContentHeight(m_summary, TRUE);
    // Both one-row tables take this height, which is measured on the average table alone.
    const int nRow = ContentHeight(m_average, FALSE);
    m_summary.SetWindowPos(NULL, 0, 0, cx - 6, nSummary, SWP_NOMOVE | SWP_NOZORDER);
    m_reset.SetWindowPos(NULL, 0, 0, cx - 6, h, SWP_NOMOVE | SWP_NOZORDER);
    for (CXTPReportControl* pTable : {&m_average, &m_profitLoss})
        pTable->SetWindowPos(NULL, 0, 0, cx - 6, nRow, SWP_NOMOVE | SWP_NOZORDER);
    m_spare.ShowWindow(SW_HIDE);
    const std::vector<LayoutField> fields = {{CTW_IDC_RESET, TRUE, FALSE, TRUE}, {CTW_IDC_SUMMARY, TRUE, FALSE, TRUE},
        {CTW_IDC_AVERAGE, TRUE, FALSE, TRUE}, {CTW_IDC_PROFITLOSS, TRUE, FALSE, TRUE}, {CTW_IDC_SPARE, TRUE, FALSE, TRUE}};
    LayoutUtil(CRect(3, y0, cx - 6, y0 + nSummary + nRow + 20 + 6), fields, this, 0, FALSE, 6);
    CRect rcReset;
    m_reset.GetWindowRect(&rcReset);
    ScreenToClient(&rcReset);
    // The alert isn't in the layout list; it is placed over the reset button once that has its
    // final position.
    m_pMatchAlert->MoveWindow(&rcReset);
    // The summary's width shared by its titles' text widths.
    CXTPReportColumns* pColumns = m_summary.GetColumns();
    if (pColumns->GetCount() != 3)
        return;
    int nSum = 0;
    int widths[3] = {};
    int nTotal = 0;
    CDC* pDC = GetDC();
    for (int c = 0; c < 3; ++c) {
        // The widths are summed before any is changed, so the total stays the same apart from
        // rounding. With 300 in all and titles 60, 45 and 45 wide, the columns become 120, 90 and
        // 90.
        nSum += pColumns->GetAt(c)->GetWidth();
        const CString strTitle = pColumns->GetAt(c)->GetCaption();
        widths[c] = strTitle.IsEmpty() || pDC == NULL ? 0 : pDC->GetTextExtent(strTitle).cx;
        nTotal += widths[c];
    }
    if (pDC != NULL)
        ReleaseDC(pDC);
    // Avoids a division by zero when no title has any width.
    if (nTotal == 0)
        nTotal = 1;
    for (int c = 0; c < 3; ++c)
        pColumns->GetAt(c)->SetWidth(nSum * widths[c] / nTotal);
    // The caption column matches the summary's first, and the value column spans the buy and sell
    // columns: 120 and 180 in the example above.
    for (CXTPReportControl* pTable : {&m_average, &m_profitLoss}) {
        pTable->GetColumns()->GetAt(0)->SetWidth(pColumns->GetAt(0)->GetWidth());
        pTable->GetColumns()->GetAt(1)->SetWidth(pColumns->GetAt(1)->GetWidth() + pColumns->GetAt(2)->GetWidth());
    }
}

void CCustomTradeWnd3::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // At least 1 by 1, as the client area may be empty.
    CDC* pMemDC = PanelDCCache().GetMemDC(std::max(rc.Width(), 1), std::max(rc.Height(), 1), FALSE);
    // Without an off-screen DC the background is painted straight to the window.
    if (pMemDC == NULL) {
        dc.FillSolidRect(&rc, GetColor(4));
        return;
    }
    pMemDC->FillSolidRect(&rc, GetColor(4));
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), pMemDC, 0, 0, SRCCOPY);
}

// Reports the background as erased, which avoids flicker; OnPaint fills the whole client area
// itself.
BOOL CCustomTradeWnd3::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CCustomTradeWnd3::OnSetFont(WPARAM wParam, LPARAM)
{
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(wParam));
    // The font may arrive before the tables exist. The message is then answered without effect.
    if (wParam == 0 || pFont == NULL || m_summary.GetSafeHwnd() == NULL)
        return 1;
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    for (CXTPReportControl* pTable : {&m_summary, &m_average, &m_profitLoss}) {
        pTable->GetPaintManager()->SetTextFont(lf);
        pTable->GetPaintManager()->SetCaptionFont(lf);
        CXTPReportRecords* pRecords = pTable->GetRecords();
        for (int r = 0; r < pRecords->GetCount(); ++r)
            for (int c = 0; c < pRecords->GetAt(r)->GetItemCount(); ++c) {
                auto* pItem = dynamic_cast<CCustomRecordItem*>(pRecords->GetAt(r)->GetItem(c));
                if (pItem == NULL)
                    continue;
                // Rows 0 and 5 of the summary get their emphasis again, set before the new font is
                // given to the item.
                if (pTable == &m_summary && (r == 0 || r == 5)) {
                    pItem->SetLarge(1);
                    pItem->SetColoured(1);
                }
                pItem->SetFont(pFont);
            }
        pTable->RedrawControl();
    }
    if (GetParent() != NULL)
        GetParent()->UpdateWindow();
    return 1;
}

// Owner --------------------------------------------------------------------------

BOOL CCustomTradeWnd3::PreTranslateMessage(MSG* pMsg)
{
    // Messages for the child controls pass through here too, so a click anywhere in the panel
    // counts. The request is posted, not sent, so that the button handles its mouse-up before the
    // focus moves.
    if (pMsg->message == WM_LBUTTONUP && GetSafeHwnd() != NULL)
        PostMessage(WM_CTW_FOCUSLADDER, 0, 0);
    return CCustomTradeWnd::PreTranslateMessage(pMsg);
}

LRESULT CCustomTradeWnd3::OnFocusLadder(WPARAM, LPARAM)
{
    if (m_pOwner != NULL)
        m_pOwner->FocusLadder(1);
    return 0;
}

// Returns the focus only when the owner's settings have a non-zero keyboard mode; without an owner
// or settings it does nothing.
void CCustomTradeWnd3::OfferFocusReturn()
{
    CTradeBarSetting3* pSetting = m_pOwner != NULL ? m_pOwner->GetSetting() : NULL;
    if (pSetting != NULL && pSetting->GetKeyboardMode() != 0)
        m_pOwner->FocusLadder(1);
}

// The owner changes the symbol here, not an agent. The focus is offered back even when the button
// has no contract.
void CCustomTradeWnd3::OnContract3(UINT nID)
{
    const size_t i = nID - CTW_IDC_CONTRACT1;
    CString strCaption;
    m_contracts[i].GetWindowText(strCaption);
    if (!strCaption.IsEmpty() && i < GetRecent().size() && !GetRecent()[i].strSymbol.IsEmpty() && m_pOwner != NULL)
        m_pOwner->ChangeSymbol(GetRecent()[i].strSymbol, GetRecent()[i].nKind);
    OfferFocusReturn();
}

void CCustomTradeWnd3::OnReset3()
{
    // Without an owner nothing is reset, and the alert, if shown, stays.
    if (m_pOwner == NULL)
        return;
    m_pOwner->ResetQuery();
    m_pMatchAlert->ShowWindow(SW_HIDE);
    m_reset.ShowWindow(SW_SHOW);
    OfferFocusReturn();
}

void CCustomTradeWnd3::ReloadDefaults()
{
    // The settings are only tested for being there; no value is read from them.
    if (m_pOwner == NULL || m_pOwner->GetSetting() == NULL)
        return;
    BuildDefaultContracts();
    FillRecentFromDefaults();
}

// The profit is priced again on every notification, whatever its code.
LRESULT CCustomTradeWnd3::OnQuoteNotify3(WPARAM wParam, LPARAM)
{
    if (wParam == kQuoteNotifySymbols || wParam == kQuoteNotifyGroups)
        TakeListedContracts();
    UpdateProfitLoss();
    return 1;
}

// Positions ----------------------------------------------------------------------

BOOL CCustomTradeWnd3::SetPositions(CPtrArray* pPositions)
{
    // NULL changes nothing. An empty array is valid: it shows zeros in the summary row, 0.00 as
    // the average, and clears the stored positions.
    if (pPositions == NULL)
        return FALSE;
    int sums[2] = {};
    BOOL bLong = FALSE;
    BOOL bShort = FALSE;
    double dAmount = 0;
    int nQuantity = 0;
    for (INT_PTR i = 0; i < pPositions->GetSize(); ++i) {
        const COrder& position = *static_cast<const COrder*>(pPositions->GetAt(i));
        if ((position.GetSide() == 'B' || position.GetSide() == 'S') && (position.m_dwFlags & kClosedFlag) == 0)
            sums[position.GetSide() == 'B' ? 0 : 1] += position.GetQuantity();
        if ((position.m_dwFlags & kOpenFlag) == 0)
            continue;
        bLong = bLong || IsLong(position);
        bShort = bShort || IsShort(position);
        // Weights each price by its quantity: 2 at 100 and 1 at 103 give 303 / 3 = 101.00.
        dAmount += position.GetQuantity() * position.GetPrice();
        nQuantity += position.GetQuantity();
    }
    // If a table has no rows yet, FALSE is returned before the positions are stored, so the profit
    // goes on using the earlier ones.
    if (m_summary.GetRecords()->GetCount() < 6)
        return FALSE;
    SetSummaryRow(5, sums[0], sums[1]);
    m_summary.RedrawControl();
    if (m_average.GetRecords()->GetCount() == 0)
        return FALSE;
    CString strAverage;
    // One average over long and short positions would mean nothing, so a text takes its place.
    if (bLong && bShort)
        strAverage = LoadResString(kBothSidesText);
    else
        strAverage.Format("%.2f", nQuantity > 0 ? dAmount / nQuantity : 0.0);
    SetValueText(m_average, strAverage);
    // Only the pointers are kept. The orders must stay alive until the next call replaces them,
    // since each quote notification reads them again.
    m_positions.clear();
    for (INT_PTR i = 0; i < pPositions->GetSize(); ++i)
        m_positions.push_back(static_cast<const COrder*>(pPositions->GetAt(i)));
    UpdateProfitLoss();
    return TRUE;
}

void CCustomTradeWnd3::UpdateProfitLoss()
{
    // Nothing to do until the table has its record, as a notification may come before that.
    if (m_profitLoss.GetRecords()->GetCount() == 0)
        return;
    double dLong = 0;
    double dShort = 0;
    BOOL bPriced = TRUE;
    // Only open positions in the first position's symbol are counted; those in other symbols are
    // passed over.
    const CString strSymbol = m_positions.empty() ? CString() : m_positions.front()->GetSymbol();
    for (const COrder* pPosition : m_positions) {
        if (pPosition->GetSymbol() != strSymbol || (pPosition->m_dwFlags & kOpenFlag) == 0)
            continue;
        const double P = GetCurrentPrice(pPosition->GetSymbol());
        // Without a price the position's value is unknown, not a loss.
        bPriced = bPriced && P != 0;
        // Price difference times point value times quantity: 2 long at 100 with a price of 103 and
        // a point value of 50 give 300, and 1 short at 105 gives 100, together 400.00.
        const double M = GetPointValue(pPosition->GetSymbol());
        if (IsLong(*pPosition))
            dLong += (P - pPosition->GetPrice()) * M * pPosition->GetQuantity();
        else if (IsShort(*pPosition))
            dShort += (pPosition->GetPrice() - P) * M * pPosition->GetQuantity();
    }
    if (!bPriced) {
        SetValueText(m_profitLoss, kNoValue);
        return;
    }
    // A side's result below 1 in size becomes 0: 0.8 is dropped and 1.5 stays 1.5. Each side is
    // tested separately, before they are added.
    for (double* pResult : {&dLong, &dShort})
        if (std::fabs(std::trunc(*pResult)) < 1)
            *pResult = 0;
    CString strTotal;
    strTotal.Format("%.2f", dLong + dShort);
    SetValueText(m_profitLoss, COrderUtil::ConvertNumber(strTotal, -1));
}

// Returns 0 for an unknown price, which UpdateProfitLoss takes as a reason to show "--" instead of
// a number.
double CCustomTradeWnd3::GetCurrentPrice(const CString& strSymbol)
{
    if (strSymbol.IsEmpty() || StockMgr() == NULL)
        return 0;
    CPooledKey key(strSymbol);
    if (key.Get() == NULL)
        return 0;
    key.Get()->UpdateQuote();
    // The price is asked for only if the key, once updated, still answers to this symbol.
    return key.Get()->IsMyID(strSymbol) ? StockMgr()->GetPriceNow(strSymbol, NULL) : 0;
}

// Looks up the symbol's code in a list whose entries hold the code at 0 and the value at 2. With
// no key, code, list or match the result is 1.0, so the profit is then in plain points.
double CCustomTradeWnd3::GetPointValue(const CString& strSymbol)
{
    CPooledKey key(strSymbol);
    if (key.Get() == NULL)
        return 1.0;
    key.Get()->UpdateQuote();
    CString strCode;
    key.Get()->GetFieldString(kPointValueField, strCode, 0);
    const CPtrArray* pList = CStockKey::GetInfoArray(kPointValueList);
    if (strCode.IsEmpty() || pList == NULL)
        return 1.0;
    double dValue = 1.0;
    for (INT_PTR i = 0; i < pList->GetSize(); ++i) {
        const auto* pEntry = static_cast<const CStringArray*>(pList->GetAt(i));
        // Entries with fewer than three strings are skipped. The loop runs to the end, so if a
        // code appears twice the later entry counts.
        if (pEntry != NULL && pEntry->GetSize() >= 3 && pEntry->GetAt(0) == strCode)
            dValue = std::atof(pEntry->GetAt(2));
    }
    return dValue;
}
