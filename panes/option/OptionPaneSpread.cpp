// The option pane's spread view (show type 4): the grid of the vertical
// spreads of the shown month, its columns and rows, the legs' quotes and
// the cells formed from them, and the kind, distance and month selectors.
#include "panes/option/OptionPaneWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/OptionModeData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// Marks a missing value in both directions: TextOf writes it and PriceOf reads it as no value.
const char kNoText[] = "--";
const int kTextColor = 21;
const int kDownColor = 29;
const int kLimitUpBack = 31;
const int kLimitDownBack = 33;
const int kFieldBid = 49;
const int kFieldAsk = 50;
const int kFieldBidSize = 101;
const int kFieldAskSize = 102;
const int kFieldLimitUp = 10;
const int kFieldLimitDown = 11;
const int kColumnCount = 12;
const int kGapItems = 5;
const int kMonthComboWidth = 160;
const UINT kLabelText = 43455;
const UINT kMonthTip = 43403;
const UINT kStrikeTip = 43404;
const UINT kKindTexts[4] = {43401, 43402, 43409, 43410};

// nMinChars counts full-width characters, as SetSpreadColumns multiplies it by the width of one.
struct CSpreadColumn {
    UINT nTitle;
    int nMinChars;
};

// The order is that of the cells FillSpreadCells fills, and DefineSpreadColumns groups columns 6
// to 11 by the same indexes. A change of order must be made in all three places.
const CSpreadColumn kSpreadColumns[kColumnCount] = {
    {43411, 6}, {43412, 6}, {43413, 7}, {43414, 7}, {43415, 5}, {43416, 5},
    {43418, 5}, {43419, 5}, {43420, 5}, {43420, 5}, {43422, 5}, {43419, 5},
};

using Value = std::optional<double>;

// A missing price gives no value rather than 0, so it blanks the results formed from it instead of
// bending them.
Value PriceOf(const CString& strText)
{
    if (strText.CompareNoCase(kNoText) == 0 || strText.IsEmpty())
        return std::nullopt;
    return atof(strText);
}

CString TextOf(const Value& v)
{
    CString str = kNoText;
    if (v)
        str.Format("%.2f", *v);
    return str;
}

// One missing operand makes the result missing, so the sums in FillSpreadCells can be nested
// without checks of their own.
Value Minus(const Value& a, const Value& b)
{
    return a && b ? Value(*a - *b) : std::nullopt;
}

Value Plus(const Value& a, const Value& b)
{
    return a && b ? Value(*a + *b) : std::nullopt;
}

} // namespace

// Fills one row's texts and text colours from the quotes of two legs. Leg b is expected to have
// the higher strike, so that w, its strike less that of leg a, is the positive width of the
// spread.
void COptionPaneWnd::FillSpreadCells(int nKind, const SPREADLEG& a, const SPREADLEG& b, std::vector<GRIDCELL>* pCells)
{
    pCells->assign(kColumnCount, GRIDCELL());
    const Value ka = PriceOf(a.strStrike);
    const Value kb = PriceOf(b.strStrike);
    const Value w = Minus(kb, ka);
    const Value aBid = PriceOf(a.strBid);
    const Value aAsk = PriceOf(a.strAsk);
    const Value bBid = PriceOf(b.strBid);
    const Value bAsk = PriceOf(b.strAsk);
    // Closing and opening: bought leg A (kinds 1, 3) or B (2, 4).
    const BOOL bBuyA = nKind == 1 || nKind == 3;
    const Value aBidLessBAsk = Minus(aBid, bAsk);
    const Value bBidLessAAsk = Minus(bBid, aAsk);
    Value loss;
    Value gain;
    Value breakEven;
    switch (nKind) {
    // Buys a and sells b. With strikes 100 and 105, a's ask 4 and b's bid 1, the cost is 3: loss
    // -3, gain 5 - 3 = 2, break-even 100 + 3 = 103.
    case 1:
        loss = bBidLessAAsk;
        gain = Minus(w, Minus(aAsk, bBid));
        breakEven = Plus(ka, Minus(aAsk, bBid));
        break;
    // Sells a and buys b. With strikes 100 and 105, a's bid 4 and b's ask 1, 3 comes in: gain 3,
    // loss 3 - 5 = -2, break-even 100 + 3 = 103.
    case 2:
        loss = Minus(aBidLessBAsk, w);
        gain = aBidLessBAsk;
        breakEven = Plus(ka, aBidLessBAsk);
        break;
    // Buys a and sells b on the puts. With strikes 100 and 105, b's bid 4 and a's ask 1, 3 comes
    // in: gain 3, loss 3 - 5 = -2, break-even 105 - 3 = 102.
    case 3:
        loss = Minus(bBidLessAAsk, w);
        gain = bBidLessAAsk;
        breakEven = Minus(kb, bBidLessAAsk);
        break;
    // Kind 4, and any value outside 1 to 3. With strikes 100 and 105, b's ask 4 and a's bid 1, the
    // cost is 3: loss -3, gain 2, break-even 105 - 3 = 102.
    default:
        loss = aBidLessBAsk;
        gain = Minus(w, Minus(bAsk, aBid));
        breakEven = Minus(kb, Minus(bAsk, aBid));
        break;
    }
    std::vector<GRIDCELL>& cells = *pCells;
    cells[0].strText = TextOf(loss);
    cells[1].strText = TextOf(gain);
    // Gain over the loss's size; nothing over no loss.
    const double g = atof(cells[1].strText);
    const double l = atof(cells[0].strText);
    // The ratio is formed from the rounded texts: 2.00 over -3.00 gives 0.67. A missing loss reads
    // as 0 through atof, so it too ends as "--" and nothing is divided by zero.
    cells[2].strText = l == 0 ? CString(kNoText) : TextOf(g / std::fabs(l));
    cells[3].strText = TextOf(breakEven);
    // Closing sells the bought leg at its bid and buys the sold leg back at its ask; opening takes
    // the opposite sides. A negative figure is money paid out, as in kind 1 with an ask of 4 and a
    // bid of 1, which opens at -3.
    cells[4].strText = TextOf(bBuyA ? aBidLessBAsk : bBidLessAAsk);
    cells[5].strText = TextOf(bBuyA ? bBidLessAAsk : aBidLessBAsk);
    const SPREADLEG& bought = bBuyA ? a : b;
    const SPREADLEG& sold = bBuyA ? b : a;
    cells[6].strText = bought.strAsk;
    cells[7].strText = bought.strAskSize;
    cells[8].strText = bought.strStrike;
    cells[9].strText = sold.strStrike;
    cells[10].strText = sold.strBid;
    cells[11].strText = sold.strBidSize;
    // The break-even, column 3, is not coloured by sign. A missing value and 0 both take the
    // normal text colour.
    for (int nCol : {0, 1, 2, 4, 5}) {
        const Value v = PriceOf(cells[static_cast<size_t>(nCol)].strText);
        cells[static_cast<size_t>(nCol)].nTextColor = v && *v < 0 ? kDownColor : kTextColor;
    }
}

// Recomputes a row from the quotes now in the pool. If either leg has no key there, the row keeps
// its former cells. With bUpdate TRUE the cells whose text differs are marked and stamped; with
// FALSE the new cells replace the old ones and former marks are not carried over.
void COptionPaneWnd::ComputeSpreadRow(SPREADROW* pRow, BOOL bUpdate)
{
    if (pRow == NULL || pRow->legs.size() < 4)
        return;
    CStockKey* pKeyA = m_poolSeries.GetPoolStockKey(pRow->legs[0]);
    CStockKey* pKeyB = m_poolSeries.GetPoolStockKey(pRow->legs[1]);
    if (pKeyA == NULL || pKeyB == NULL)
        return;
    auto legOf = [](CStockKey* pKey, const CString& strStrike) {
        SPREADLEG leg;
        pKey->GetFieldString(kFieldBid, leg.strBid, 0);
        pKey->GetFieldString(kFieldAsk, leg.strAsk, 0);
        pKey->GetFieldString(kFieldBidSize, leg.strBidSize, 0);
        pKey->GetFieldString(kFieldAskSize, leg.strAskSize, 0);
        leg.strStrike = strStrike;
        return leg;
    };
    std::vector<GRIDCELL> cells;
    FillSpreadCells(m_nSpreadQuoteType, legOf(pKeyA, pRow->legs[2]), legOf(pKeyB, pRow->legs[3]), &cells);
    const BOOL bBuyA = m_nSpreadQuoteType == 1 || m_nSpreadQuoteType == 3;
    // The bought leg's ask and the sold leg's bid on their limit colours.
    for (const auto& [nCol, pKey, nField] : {std::tuple<int, CStockKey*, int>(6, bBuyA ? pKeyA : pKeyB, kFieldAsk),
             std::tuple<int, CStockKey*, int>(10, bBuyA ? pKeyB : pKeyA, kFieldBid)}) {
        GRIDCELL& cell = cells[static_cast<size_t>(nCol)];
        CString strText;
        const long v = pKey->GetFieldString(nField, strText, 0);
        // A leg without a price keeps the plain colours, so a missing quote is never compared with
        // the limits.
        if (strText.CompareNoCase(kNoText) == 0 || v <= 0)
            continue;
        cell.nTextColor = GetPriceColorIndex(this, m_pColorSet, pKey, v, nField, 1, 0, 0);
        // When the field's colours are set as swapped, the two limit backgrounds change places as
        // well.
        const BOOL bSwapped = GetFieldColorSetting(nField, m_pColorSet) == FIELDCOLOR_COMPARE_SWAPPED;
        CString strLimit;
        // The limits are compared by the numbers GetFieldString returns, not by the texts, so
        // formatting cannot hide a match.
        if (v == pKey->GetFieldString(kFieldLimitUp, strLimit, 0)) {
            cell.nBackColor = bSwapped ? kLimitDownBack : kLimitUpBack;
            cell.nBackMode = 2;
        } else if (v == pKey->GetFieldString(kFieldLimitDown, strLimit, 0)) {
            cell.nBackColor = bSwapped ? kLimitUpBack : kLimitDownBack;
            cell.nBackMode = 2;
        }
    }
    // Gives a row without cells its full set first, so that the loop can compare index by index.
    pRow->cells.resize(kColumnCount);
    const time_t tmNow = CTime::GetCurrentTime().GetTime();
    for (size_t i = 0; i < cells.size(); ++i) {
        GRIDCELL& now = cells[i];
        const GRIDCELL& was = pRow->cells[i];
        if (bUpdate && now.strText.CompareNoCase(was.strText) != 0) {
            now.bChanged = 1;
            now.tmChange = tmNow + 1;
        } else if (bUpdate) {
            // A cell whose text did not change keeps its mark and its stamp, so a quote that
            // alters other cells neither ends nor renews its highlight.
            now.bChanged = was.bChanged;
            now.tmChange = was.tmChange;
        }
        pRow->cells[i] = now;
    }
}

// Pairs each series with the one nGap places further on: 10 series and a gap of 2 give 8 rows,
// from 0 with 2 to 7 with 9. The old rows go first, so a missing group or gap leaves the view
// empty rather than stale.
void COptionPaneWnd::BuildSpreadRows()
{
    if (m_nShowType != 4)
        return;
    m_arrSpreadRows.clear();
    if (m_pCurGroup == NULL || m_pCurGroup->calls.empty() || m_cboStrikeGap.GetSafeHwnd() == NULL)
        return;
    const int nSel = m_cboStrikeGap.GetCurSel();
    const int nGap = nSel >= 0 ? static_cast<int>(m_cboStrikeGap.GetItemData(nSel)) : -1;
    if (nGap < 0)
        return;
    // Kinds 1 and 2 pair calls, 3 and 4 pair puts. The loop stays within both lists, so the number
    // of calls also limits the put spreads.
    const std::vector<SERIESREC*>& list = m_nSpreadQuoteType <= 2 ? m_pCurGroup->calls : m_pCurGroup->puts;
    const size_t nCalls = m_pCurGroup->calls.size();
    for (size_t i = 0; i < nCalls && i < list.size() && nCalls > i + static_cast<size_t>(nGap)
         && i + static_cast<size_t>(nGap) < list.size();
         ++i) {
        const SERIESREC* pA = list[i];
        const SERIESREC* pB = list[i + static_cast<size_t>(nGap)];
        if (pA == NULL || pB == NULL)
            break;
        SPREADROW row;
        row.nNumber = static_cast<int>(m_arrSpreadRows.size());
        // ComputeSpreadRow reads these by position: the two symbols first, then their strikes in
        // the same order.
        row.legs = {pA->szSymbol, pB->szSymbol, pA->terms.szStrike, pB->terms.szStrike};
        row.cells.assign(kColumnCount, GRIDCELL());
        m_arrSpreadRows.push_back(row);
    }
}

// Puts both legs of the rows in range on a single quote list. The first call creates the list and
// keeps its ID in m_nSeriesListID; later calls replace its contents through that ID. Rows are
// built here if there are none yet.
void COptionPaneWnd::SubscribeSpreadQuotes(BOOL bVisibleOnly)
{
    if (m_arrSpreadRows.empty())
        BuildSpreadRows();
    if (m_arrSpreadRows.empty())
        return;
    const int nCount = static_cast<int>(m_arrSpreadRows.size());
    const int nFirst = bVisibleOnly && m_pCurGroup != NULL ? std::max(m_pCurGroup->nTopRow, 0) : 0;
    // With top row 15, 10 visible rows and 20 spreads, the range is 15 to 20, the end excluded.
    const int nEnd = bVisibleOnly ? std::min(nFirst + m_nVisibleRows, nCount) : nCount;
    CStringArray legs;
    for (int i = nFirst; i < nEnd; ++i) {
        const SPREADROW& row = m_arrSpreadRows[static_cast<size_t>(i)];
        if (row.legs.size() < 4)
            break;
        legs.Add(row.legs[0]);
        legs.Add(row.legs[1]);
    }
    const CString strList = JoinStrings(&legs);
    if (!strList.IsEmpty()) {
        if (m_nSeriesListID != 0)
            m_poolSeries.UpdateQuoteListWithData(m_nSeriesListID, strList, TRUE, FALSE);
        else
            m_nSeriesListID = m_poolSeries.AddQuoteListWithData(strList, TRUE, FALSE, TRUE);
    }
    if (m_pSpreadGrid != NULL)
        m_pSpreadGrid->SetKeyPool(&m_poolSeries);
}

// Passes FALSE on to ComputeSpreadRow, so a recompute of the rows does not mark their cells as
// changed.
void COptionPaneWnd::UpdateSpreadRows(BOOL bVisibleOnly)
{
    if (m_arrSpreadRows.empty())
        return;
    const int nCount = static_cast<int>(m_arrSpreadRows.size());
    const int nFirst = bVisibleOnly && m_pCurGroup != NULL ? std::max(m_pCurGroup->nTopRow, 0) : 0;
    const int nEnd = bVisibleOnly ? std::min(nFirst + m_nVisibleRows, nCount) : nCount;
    for (int i = nFirst; i < nEnd; ++i)
        ComputeSpreadRow(&m_arrSpreadRows[static_cast<size_t>(i)], FALSE);
}

// The order matters: the subscription works on the rows just built, and ComputeSpreadRow skips
// rows whose legs have no key in the pool, so it comes after the subscription. The grid is given
// the rows last, once their cells are filled.
void COptionPaneWnd::RefreshSpreadView()
{
    if (m_nShowType != 4 || m_pSpreadGrid == NULL)
        return;
    BuildSpreadRows();
    SubscribeSpreadQuotes(FALSE);
    UpdateSpreadRows(FALSE);
    m_pSpreadGrid->SetFirstRow(m_pCurGroup != NULL ? std::max(m_pCurGroup->nTopRow, 0) : 0);
    m_pSpreadGrid->SetRows(m_arrSpreadRows);
    m_pSpreadGrid->Invalidate(TRUE);
}

void COptionPaneWnd::OnSpreadLegQuote(CString strSymbol)
{
    if (m_pSpreadGrid == NULL)
        return;
    const int nTop = m_pCurGroup != NULL ? std::max(m_pCurGroup->nTopRow, 0) : 0;
    // The search goes on after a match, because one series can be a leg of two spreads: with a gap
    // of 2, series 5 is the second leg of row 3 and the first leg of row 5.
    for (size_t i = 0; i < m_arrSpreadRows.size(); ++i) {
        SPREADROW& row = m_arrSpreadRows[i];
        if (row.legs.size() < 4 || (row.legs[0].CompareNoCase(strSymbol) != 0 && row.legs[1].CompareNoCase(strSymbol) != 0))
            continue;
        ComputeSpreadRow(&row, TRUE);
        m_pSpreadGrid->SetRow(static_cast<UINT>(i), row);
        const int nLine = static_cast<int>(i) - nTop;
        if (nLine >= 0 && nLine < m_nVisibleRows)
            m_pSpreadGrid->InvalidateRowArea(nLine);
    }
}

void COptionPaneWnd::ExpireSpreadMarks()
{
    if (m_pSpreadGrid == NULL)
        return;
    // Adds the same second as the stamp does. A cell changed at second 100 is stamped 101; at 101
    // the difference is 1 and the mark stays, at 102 it is 2 and the mark goes.
    const time_t tmNow = CTime::GetCurrentTime().GetTime() + 1;
    const int nTop = m_pCurGroup != NULL ? std::max(m_pCurGroup->nTopRow, 0) : 0;
    // Rows above the top are passed over, so their marks stay set until a run in which they are at
    // or below the top row.
    for (size_t r = static_cast<size_t>(nTop); r < m_arrSpreadRows.size(); ++r) {
        std::vector<GRIDCELL>& cells = m_arrSpreadRows[r].cells;
        for (size_t c = 0; c < cells.size(); ++c) {
            // A mark stays until a whole second past its stamp.
            if (!cells[c].bChanged || tmNow - cells[c].tmChange <= 1)
                continue;
            cells[c].bChanged = 0;
            m_pSpreadGrid->SetCell(static_cast<UINT>(r), static_cast<UINT>(c), cells[c]);
            m_pSpreadGrid->InvalidateCellArea(static_cast<int>(r) - nTop, static_cast<int>(c));
        }
    }
}

// Blanks the cells and also the legs. Without their symbols the rows no longer answer to
// OnSpreadLegQuote for a series, until BuildSpreadRows makes new ones.
void COptionPaneWnd::ResetSpreadCells()
{
    if (m_pSpreadGrid == NULL)
        return;
    for (size_t r = 0; r < m_arrSpreadRows.size(); ++r) {
        SPREADROW& row = m_arrSpreadRows[r];
        for (GRIDCELL& cell : row.cells) {
            for (CString& strLeg : row.legs)
                strLeg = kNoText;
            cell.Reset();
            cell.strText = kNoText;
        }
        m_pSpreadGrid->SetRow(static_cast<UINT>(r), row);
    }
}

void COptionPaneWnd::ForceSpreadSettings()
{
    if (m_nShowType != 4)
        return;
    m_nType = 1;
    // BuildSpreadRows takes the later series as the leg with the higher strike. In descending
    // order the width in FillSpreadCells would be negative, and loss, gain and break-even would be
    // wrong.
    m_bStrikeAscending = TRUE;
    m_nSortOrder = 0;
    m_nSortColumn = -1;
}

// Buttons 0 and 1 stand for calls and puts, 2 and 3 for buying or selling the lower strike. Kind 3
// therefore checks buttons 1 and 2. A kind outside 1 to 4 leaves the buttons as they are.
void COptionPaneWnd::ShowSpreadKind()
{
    if (m_nSpreadQuoteType < 1 || m_nSpreadQuoteType > 4 || m_btnSpreadKind[0].GetSafeHwnd() == NULL)
        return;
    const BOOL bCalls = m_nSpreadQuoteType <= 2;
    const BOOL bLowBought = m_nSpreadQuoteType == 1 || m_nSpreadQuoteType == 3;
    m_btnSpreadKind[0].SetCheck(bCalls ? BST_CHECKED : BST_UNCHECKED);
    m_btnSpreadKind[1].SetCheck(bCalls ? BST_UNCHECKED : BST_CHECKED);
    m_btnSpreadKind[2].SetCheck(bLowBought ? BST_CHECKED : BST_UNCHECKED);
    m_btnSpreadKind[3].SetCheck(bLowBought ? BST_UNCHECKED : BST_CHECKED);
}

// The inverse of ShowSpreadKind: with the puts and button 3 checked it gives kind 4. The result is
// also stored in the mode data.
void COptionPaneWnd::ReadSpreadKind()
{
    const BOOL bCalls = m_btnSpreadKind[0].GetCheck() == BST_CHECKED;
    if (m_btnSpreadKind[2].GetCheck() == BST_CHECKED)
        m_nSpreadQuoteType = bCalls ? 1 : 3;
    else
        m_nSpreadQuoteType = bCalls ? 2 : 4;
    if (COptionModeData* pData = GetOptionModeData())
        pData->SetSpreadQuoteType(m_nSpreadQuoteType);
}

void COptionPaneWnd::OnSpreadKind(UINT nID)
{
    // The two groups: the side (1106, 1107) and the direction (1108, 1109).
    const UINT nPair = nID <= OPTION_SPREAD_KIND_FIRST_ID + 1 ? OPTION_SPREAD_KIND_FIRST_ID : OPTION_SPREAD_KIND_FIRST_ID + 2;
    // Only the pair of the clicked button is changed, so the other choice stands: a click on puts
    // while the lower strike is bought turns kind 1 into 3.
    for (UINT n = nPair; n <= nPair + 1; ++n)
        GetSpreadKindButton(n)->SetCheck(n == nID ? BST_CHECKED : BST_UNCHECKED);
    // Reads the buttons, so it must come after the checks above, and before the refresh, which
    // builds its rows from the new kind.
    ReadSpreadKind();
    SetPageModified(2);
    RefreshSpreadView();
}

// The gaps are places in the strike list, not price differences. BuildSpreadRows reads them from
// the item data, not from the text.
void COptionPaneWnd::FillStrikeGapCombo()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_cboStrikeGap.GetSafeHwnd() == NULL)
        return;
    m_cboStrikeGap.ResetContent();
    const double g = atof(pData->GetPriceGapInfo());
    int nSel = 0;
    for (int n = 1; n <= kGapItems; ++n) {
        CString str;
        str.Format("%.0f", n * 1.0);
        const int nItem = m_cboStrikeGap.AddString(str);
        m_cboStrikeGap.SetItemData(nItem, static_cast<DWORD_PTR>(n));
        // A kept gap that is none of the offered numbers, such as 2.5 or 9, matches nothing, and
        // the first item stays selected.
        if (n == g)
            nSel = nItem;
    }
    CString strSel;
    m_cboStrikeGap.GetLBText(nSel, strSel);
    m_cboStrikeGap.SetCurSelString(strSel);
    m_cboStrikeGap.SetCurSel(nSel);
}

void COptionPaneWnd::OnStrikeGapSelected()
{
    COptionModeData* pData = GetOptionModeData();
    const int nSel = m_cboStrikeGap.GetCurSel();
    if (pData == NULL || nSel < 0)
        return;
    CString str;
    m_cboStrikeGap.GetLBText(nSel, str);
    // Stored as the item's text, which FillStrikeGapCombo turns back into a number with atof.
    pData->SetPriceGapInfo(str);
    SetPageModified(2);
    RefreshSpreadView();
}

void COptionPaneWnd::OnSpreadMonthSelected()
{
    if (m_pSpreadMonthCombo == NULL || m_pSpreadMonthCombo->GetCurSel() < 0)
        return;
    // The view's month is the pane's month selector's.
    m_cboMonth.SetCurSel(m_pSpreadMonthCombo->GetCurSel());
    // Setting a combo box's selection from code sends no selection message, so the handler is
    // called directly.
    OnMonthSelected();
}

// Builds the grid and the month combo that stands in its header as the grid's child window. The
// first step removes what an earlier call left, including a call that failed halfway and returned
// FALSE with its objects still held.
BOOL COptionPaneWnd::CreateSpreadGrid()
{
    DestroySpreadGrid();
    m_pSpreadGrid = std::make_unique<CSpreadQuoteGridWnd>();
    if (!m_pSpreadGrid->Create(this, CRect(), SPREAD_GRID_ID))
        return FALSE;
    m_pSpreadGrid->SetFixedColumnCount(0);
    m_pSpreadGrid->SetDoubleBuffered(FALSE);
    m_pSpreadMonthCombo = std::make_unique<CMUCustomizeComboBox>();
    const DWORD dwCombo = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
    if (!m_pSpreadMonthCombo->Create(dwCombo, CRect(0, 0, 0, 160), m_pSpreadGrid.get(), OPTION_SPREAD_MONTH_COMBO_ID))
        return FALSE;
    m_pSpreadMonthCombo->SetOwner(this);
    if (CFont* pFont = GetPaneFont(2))
        m_pSpreadMonthCombo->SetFont(pFont);
    if (CColorSet* pColors = GetColorSet()) {
        m_pSpreadMonthCombo->SetComboBackClr(pColors->GetColor(50));
        m_pSpreadMonthCombo->SetComboForeClr(pColors->GetColor(56));
        m_pSpreadMonthCombo->SetComboBorderClr(pColors->GetColor(52));
    }
    if (m_tips.GetSafeHwnd() != NULL)
        m_tips.AddTool(m_pSpreadMonthCombo.get(), m_nType == 1 ? kMonthTip : kStrikeTip);
    // The items must match the pane's month selector one for one, as OnSpreadMonthSelected passes
    // only the index across.
    for (int i = 0; i < m_cboMonth.GetCount(); ++i) {
        CString str;
        m_cboMonth.GetLBText(i, str);
        m_pSpreadMonthCombo->AddString(str);
    }
    m_pSpreadMonthCombo->SetCurSel(m_cboMonth.GetCurSel());
    if (COptionModeData* pData = GetOptionModeData())
        m_pSpreadGrid->SetLayoutMode(pData->GetGridAlign());
    m_pSpreadGrid->ScrollToColumn(0);
    // Must precede SetSpreadColumns, which measures the definitions stored here and returns early
    // when there are none.
    DefineSpreadColumns();
    m_pSpreadGrid->SetLeftAligned(TRUE);
    m_pSpreadGrid->ResetColumnLayout();
    SetSpreadColumns();
    UpdateSpreadRows(TRUE);
    m_pSpreadGrid->SetRows(m_arrSpreadRows);
    m_pSpreadGrid->Invalidate(TRUE);
    return TRUE;
}

// The tool is taken off while the combo still exists. Destroying the grid's window also destroys
// the combo's, its child, so both objects are freed after their windows are gone. It may be called
// when nothing was created.
void COptionPaneWnd::DestroySpreadGrid()
{
    if (m_pSpreadMonthCombo != NULL && m_tips.GetSafeHwnd() != NULL)
        m_tips.DelTool(m_pSpreadMonthCombo.get());
    if (m_pSpreadGrid != NULL && m_pSpreadGrid->GetSafeHwnd() != NULL)
        m_pSpreadGrid->DestroyWindow();
    m_pSpreadMonthCombo.reset();
    m_pSpreadGrid.reset();
}

void COptionPaneWnd::DefineSpreadColumns()
{
    if (m_pSpreadGrid == NULL || m_pSpreadGrid->GetSafeHwnd() == NULL || m_pSpreadMonthCombo == NULL
        || m_pSpreadMonthCombo->GetSafeHwnd() == NULL)
        return;
    m_pSpreadGrid->SetHeaderLines(2);
    m_arrSpreadColumns.clear();
    for (const CSpreadColumn& column : kSpreadColumns) {
        GRIDCOLDEF def;
        def.nTitleID = static_cast<int>(column.nTitle);
        def.nMinChars = column.nMinChars;
        m_arrSpreadColumns.push_back(def);
    }
    m_pSpreadGrid->SetColumnDefs(m_arrSpreadColumns);
    CRect rcCombo;
    m_pSpreadMonthCombo->GetWindowRect(&rcCombo);
    // The two strike columns, 8 and 9, stand under the month combo; the bought leg's quote on
    // their left and the sold leg's on their right have titles of their own.
    std::vector<GRIDCOLDEF> groups(3);
    groups[0].nTitleID = 43417;
    groups[0].nFormat = DT_CENTER;
    groups[0].arrColumns = {6, 7};
    groups[1].nKind = 2;
    groups[1].pWnd = m_pSpreadMonthCombo.get();
    groups[1].nWidth = kMonthComboWidth;
    // Index -1 asks a combo box for the height of its selection field rather than of a list item.
    groups[1].nHeight = m_pSpreadMonthCombo->GetItemHeight(-1) + 6;
    groups[1].arrColumns = {8, 9};
    groups[2].nTitleID = 43421;
    groups[2].nFormat = DT_CENTER;
    groups[2].arrColumns = {10, 11};
    m_pSpreadGrid->SetColumnGroups(groups);
}

void COptionPaneWnd::SetSpreadColumns()
{
    COptionModeData* pData = GetOptionModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    // A missing pData leaves pFont null, so this test also covers the uses of pData further down.
    if (m_pSpreadGrid == NULL || m_arrSpreadColumns.empty() || pFont == NULL || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    const int u = MeasureTextWidth(&dc, pFont, "國");
    CStringArray titles;
    CUIntArray widths;
    for (const GRIDCOLDEF& def : m_arrSpreadColumns) {
        CString strTitle;
        strTitle.LoadString(static_cast<UINT>(def.nTitleID));
        titles.Add(strTitle);
        // The larger of the padded title and the minimum wins. With u = 15, a title 60 wide needs
        // 72, while a minimum of 5 characters needs 75, so the column gets 75.
        widths.Add(static_cast<UINT>(std::max(static_cast<int>(MeasureTextWidth(&dc, pFont, strTitle) + u * 0.8), u * def.nMinChars)));
    }
    const CUIntArray* pKept = pData->GetSpreadQuoteGridColWidths();
    // Kept widths are used only if there is one for each column; otherwise the computed defaults
    // serve.
    const BOOL bKept = !m_bUseDefaultWidths && pKept->GetSize() == widths.GetSize();
    m_pSpreadGrid->SetUseDefaultWidths(!bKept);
    m_pSpreadGrid->SetColumns(titles, widths, bKept ? *pKept : widths);
    m_pSpreadGrid->SetRowHeight(GetRowTextHeight());
    LayoutGrids();
}

// Starts from each column's present width, so columns can only get wider. All rows are measured,
// not just those in view, so scrolling reveals no cut text.
void COptionPaneWnd::FitSpreadColumns()
{
    COptionModeData* pData = GetOptionModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(2) : NULL;
    if (m_pSpreadGrid == NULL || m_pSpreadGrid->GetColumnCount() == 0 || m_arrSpreadRows.empty() || pFont == NULL)
        return;
    CClientDC dc(this);
    const int u = MeasureTextWidth(&dc, pFont, "國");
    for (int nCol = 0; nCol < m_pSpreadGrid->GetColumnCount(); ++nCol) {
        int nWidth = m_pSpreadGrid->GetColumnWidth(nCol);
        for (const SPREADROW& row : m_arrSpreadRows)
            if (nCol < static_cast<int>(row.cells.size()))
                nWidth = std::max(nWidth, MeasureTextWidth(&dc, pFont, row.cells[static_cast<size_t>(nCol)].strText) + u);
        // Set without a recalculation for each column; the single RecalcLayout after the loop does
        // it for all.
        m_pSpreadGrid->SetColumnWidth(nCol, nWidth, FALSE);
    }
    m_pSpreadGrid->RecalcLayout();
    m_pSpreadGrid->Invalidate(TRUE);
}

// Without a device context or a font it returns the last known m_nCharWidth.
int COptionPaneWnd::MeasureCharWidth(CDC* pDC)
{
    COptionModeData* pData = GetOptionModeData();
    CFont* pFont = pData != NULL ? pData->GetLargerFont(0) : NULL;
    return pDC != NULL && pFont != NULL ? MeasureTextWidth(pDC, pFont, "國") : m_nCharWidth;
}

void COptionPaneWnd::HideSpreadControls()
{
    m_cboStrikeGap.MoveWindow(CRect(), FALSE);
    m_cboStrikeGap.ShowWindow(SW_HIDE);
    for (CButton& button : m_btnSpreadKind) {
        button.MoveWindow(CRect(), FALSE);
        button.ShowWindow(SW_HIDE);
    }
}

void COptionPaneWnd::LayoutSpreadControls()
{
    if (m_cboStrikeGap.GetSafeHwnd() == NULL)
        return;
    if (m_nShowType != 4) {
        m_rcSpreadLabel.SetRectEmpty();
        HideSpreadControls();
        return;
    }
    const CRect r = m_rcTopLine;
    // These selectors have no use for the spreads and would stand in the line that the spread
    // controls share.
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_cboSideChoice[0]), static_cast<CWnd*>(&m_cboSideChoice[1]),
             static_cast<CWnd*>(&m_cboFutures)}) {
        pWnd->MoveWindow(CRect(), FALSE);
        pWnd->ShowWindow(SW_HIDE);
    }
    const int u = m_nCharWidth;
    const int w = 4 * u;
    // The room needed is four buttons of 4u, each followed by a gap of u, and the label of 4u,
    // which makes 24u, plus 2 pixels of space and the combo's 50.
    const int nLeft = std::max(r.right - (24 * u + 52), static_cast<int>(r.left));
    // Gives up the part of the top line that the controls take. A second call would cut off as
    // much again, so the top line must be set afresh before each layout.
    m_rcTopLine.right = nLeft;
    int x = nLeft;
    for (CButton& button : m_btnSpreadKind) {
        button.MoveWindow(x, r.top, w, r.Height(), FALSE);
        button.ShowWindow(SW_SHOWNA);
        button.Invalidate(TRUE);
        x += w + u;
    }
    // Takes back the gap after the last button, as the label's own left edge adds it again.
    x -= u;
    m_rcSpreadLabel.SetRect(x + u, r.top, x + u + w, r.bottom);
    InvalidateRect(&m_rcSpreadLabel, TRUE);
    // For a combo box this height includes the dropped list, hence the room for ten rows.
    m_cboStrikeGap.MoveWindow(m_rcSpreadLabel.right + 2, r.top, 50, (GetRowTextHeight() + 2) * 10, FALSE);
    m_cboStrikeGap.ShowWindow(SW_SHOWNA);
}

void COptionPaneWnd::SetSpreadRadioFonts()
{
    COptionModeData* pData = GetOptionModeData();
    CFont* pFont = pData != NULL ? pData->GetLargerFont(0) : NULL;
    if (pFont == NULL)
        return;
    for (CButton& button : m_btnSpreadKind)
        if (button.GetSafeHwnd() != NULL)
            button.SetFont(pFont, TRUE);
}

void COptionPaneWnd::PlaceSpreadArrowButtons()
{
    if (m_nShowType != 4 || m_pSpreadGrid == NULL || m_pSpreadGrid->GetSafeHwnd() == NULL)
        return;
    if (m_pSpreadGrid->GetColumnCount() == 0) {
        for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_LAST_ID; ++nID)
            PlaceArrow(nID, CRect());
        return;
    }
    PlaceArrow(OPTION_ARROW_FIRST_ID + 1, CRect());
    PlaceArrow(OPTION_ARROW_LAST_ID, CRect());
    CRect h;
    // The header rectangle is in the grid's coordinates and goes through the screen's to reach the
    // pane's, where the arrows are placed.
    m_pSpreadGrid->GetHeaderRect(&h);
    m_pSpreadGrid->ClientToScreen(&h);
    ScreenToClient(&h);
    // The two arrows share the header's height, one above the other: a header 41 high gives each
    // of them 20.
    const CRect rcOn(h.right, h.top, h.right + 16, h.top + h.Height() / 2);
    const CRect rcBack(h.right, rcOn.bottom, h.right + 16, rcOn.bottom + rcOn.Height());
    BOOL bLastWhole = FALSE;
    BOOL bFirstWhole = FALSE;
    const int nLast = m_pSpreadGrid->GetLastShownColumn(&bLastWhole);
    const int nFirst = m_pSpreadGrid->GetFirstShownColumn(&bFirstWhole);
    // With every column fully in view there is nothing to scroll, so both arrows get an empty
    // rectangle.
    if (nLast + 1 == m_pSpreadGrid->GetColumnCount() && bLastWhole && nFirst == 0 && bFirstWhole) {
        PlaceArrow(OPTION_ARROW_FIRST_ID, CRect());
        PlaceArrow(OPTION_ARROW_FIRST_ID + 2, CRect());
        return;
    }
    PlaceArrow(OPTION_ARROW_FIRST_ID, rcOn);
    PlaceArrow(OPTION_ARROW_FIRST_ID + 2, rcBack);
    // Each arrow is disabled at its own end: this one when the last column is wholly in view, the
    // other when the first is.
    GetArrow(OPTION_ARROW_FIRST_ID)->EnableWindow(!(nLast + 1 == m_pSpreadGrid->GetColumnCount() && bLastWhole));
    const BOOL bAtStart = nFirst == 0 && bFirstWhole;
    GetArrow(OPTION_ARROW_FIRST_ID + 2)->EnableWindow(!bAtStart);
    if (bAtStart)
        m_pSpreadGrid->SetLayoutMode(1);
}

void COptionPaneWnd::ReserveScrollRoom(BOOL bApply, BOOL bVertical, CRect* pRect)
{
    if (!bApply || pRect == NULL)
        return;
    if (bVertical) {
        pRect->right -= kScrollBarWidth;
        return;
    }
    if (m_nShowType != 4 || m_pSpreadGrid == NULL)
        return;
    int nSum = 0;
    for (int nCol = 0; nCol < m_pSpreadGrid->GetColumnCount(); ++nCol)
        nSum += m_pSpreadGrid->GetColumnWidth(nCol);
    if (nSum > m_rcBody.Width())
        pRect->right -= kScrollBarWidth;
}

void COptionPaneWnd::DrawSpreadLabel(CDC* pDC)
{
    COptionModeData* pData = GetOptionModeData();
    CFont* pFont = pData != NULL ? pData->GetLargerFont(0) : NULL;
    CColorSet* pColors = GetColorSet();
    // The label's rectangle is empty outside the spread view, as LayoutSpreadControls clears it
    // there.
    if (m_nShowType != 4 || pFont == NULL || pColors == NULL || m_rcSpreadLabel.IsRectEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    CString strLabel;
    strLabel.LoadString(kLabelText);
    CRect rc = m_rcSpreadLabel;
    pDC->DrawText(strLabel, &rc, DT_SINGLELINE | DT_VCENTER);
    // The former font goes back in, so that pDC does not keep a font owned elsewhere.
    pDC->SelectObject(pOld);
}
