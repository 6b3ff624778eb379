/*
 * Finds the row nearest to the reference price and keeps the call and put lists of a group
 * matched. GetAtTheMoneyStrike feeds FindNearestValue, and IsAtTheMoneyStateSet uses the strike
 * found to read one series' market state. The pairing methods add placeholder rows, which m_series
 * owns while the lists hold plain pointers, and renumbering then tells real series from
 * placeholders.
 */
#include "panes/option/OptionPaneWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <cstdlib>
#include <cstring>

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const int kStateField = 5;
// The series' state while the market holds its quotes back for the strike.
const int kHeldStates[] = {'4', '5'};
const int kSymbolTailAt = 7;

} // namespace

int COptionPaneWnd::FindNearestValue(double dPrice, const std::vector<double>& values)
{
    // Exact distances: 100.7 stands nearer 101 than 100.
    int nBest = -1;
    double dBest = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double dDistance = std::fabs(dPrice - values[i]);
        // The strict comparison lets the earlier value win a tie: 100.5 between 100 and 101 gives
        // 100 when it comes first. An empty list gives -1.
        if (nBest < 0 || dDistance < dBest) {
            dBest = dDistance;
            nBest = static_cast<int>(i);
        }
    }
    return nBest;
}

CString COptionPaneWnd::GetAtTheMoneyStrike()
{
    if (GetOptionModeData() == NULL || (m_nShowType != 4 && m_nType == 2) || m_pCurGroup == NULL)
        return CString();
    CStockKey* pRef = m_strRefSymbolID.IsEmpty() ? NULL : m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID);
    CString strPrice;
    if (pRef == NULL || pRef->GetFieldString(kPriceField, strPrice, 0) == kNoValue)
        return CString();
    // The two vectors grow together, so the index found among the values also picks the text.
    std::vector<CString> texts;
    std::vector<double> values;
    for (size_t i = 0; i < m_pCurGroup->calls.size(); ++i) {
        // Show type 3 reads the puts and the others read the calls. Placeholders are left out for
        // types 2 and 3 only; otherwise their strike still counts as a row.
        const SERIESREC* pRow = m_nShowType == 3 ? (i < m_pCurGroup->puts.size() ? m_pCurGroup->puts[i] : NULL)
                                                 : m_pCurGroup->calls[i];
        if (pRow == NULL || ((m_nShowType == 2 || m_nShowType == 3) && pRow->IsPlaceholder()))
            continue;
        CString strText = pRow->terms.szStrike;
        if (m_nType != 1) {
            strText = FormatSeriesLabel(pRow->terms);
            // Appends the symbol from its eighth character on: "ABCDEFGHI" adds "HI", and a symbol
            // of seven characters or fewer adds nothing.
            if (CString(pRow->terms.szKind).CompareNoCase("W6") != 0 && strlen(pRow->szSymbol) > kSymbolTailAt)
                strText += pRow->szSymbol + kSymbolTailAt;
        }
        texts.push_back(strText);
        values.push_back(atof(strText));
    }
    const int nBest = FindNearestValue(atof(strPrice), values);
    return nBest >= 0 ? texts[static_cast<size_t>(nBest)] : CString();
}

BOOL COptionPaneWnd::IsAtTheMoneyStateSet()
{
    if (m_pCurGroup == NULL)
        return FALSE;
    const CString strStrike = GetAtTheMoneyStrike();
    for (const SERIESREC* pRow : m_pCurGroup->calls) {
        if (pRow == NULL || pRow->IsPlaceholder() || strStrike != pRow->terms.szStrike)
            continue;
        CStockKey* pKey = m_poolSeries.GetPoolStockKey(pRow->szSymbol);
        if (pKey == NULL)
            continue;
        const int nState = pKey->GetField(kStateField);
        // The first matching call with a key decides alone. The field is compared with the
        // character codes of '4' and '5', 52 and 53, not with the numbers 4 and 5.
        return nState == kHeldStates[0] || nState == kHeldStates[1];
    }
    return FALSE;
}

namespace {

// Leaves nCall out, since the two rows compared stand on opposite sides.
BOOL SameTerms(const SERIESTERMS& a, const SERIESTERMS& b)
{
    return a.nContract == b.nContract && strcmp(a.szStrike, b.szStrike) == 0 && strcmp(a.szCode, b.szCode) == 0;
}

} // namespace

// FALSE only when both lists are empty. The second pass already sees the placeholders added to the
// calls, but each has its put, so none is added for them.
BOOL COptionPaneWnd::PairCallPutRows(std::vector<SERIESREC*>& calls, std::vector<SERIESREC*>& puts)
{
    return AddMissingCallRows(calls, puts) && AddMissingPutRows(puts, calls);
}

BOOL COptionPaneWnd::AddMissingCallRows(std::vector<SERIESREC*>& calls, const std::vector<SERIESREC*>& puts)
{
    return AddMissingRows(calls, puts, 1);
}

BOOL COptionPaneWnd::AddMissingPutRows(std::vector<SERIESREC*>& puts, const std::vector<SERIESREC*>& calls)
{
    return AddMissingRows(puts, calls, 0);
}

// Calls 100, 101 and puts 101, 102 end as 100, 101, 102 and 101, 102, 100: new rows go to the end,
// so both lists need one common order before they are read by index. The lists must not hold NULL
// here.
BOOL COptionPaneWnd::AddMissingRows(std::vector<SERIESREC*>& side, const std::vector<SERIESREC*>& other, int nCall)
{
    if (side.empty() && other.empty())
        return FALSE;
    for (const SERIESREC* pOther : other) {
        if (std::any_of(side.begin(), side.end(), [&](const SERIESREC* p) { return SameTerms(p->terms, pOther->terms); }))
            continue;
        auto pHolder = std::make_unique<SERIESREC>();
        pHolder->terms = pOther->terms;
        pHolder->terms.nCall = nCall;
        // The plain pointer stays valid after the move, because only ownership passes to m_series
        // and the record stays where it is.
        side.push_back(pHolder.get());
        m_series.push_back(std::move(pHolder));
    }
    return TRUE;
}

namespace {

void Renumber(std::vector<SERIESREC*>& calls, std::vector<SERIESREC*>& puts)
{
    // A placeholder keeps its negative number: the tables take it as no series.
    for (size_t i = 0; i < calls.size(); ++i) {
        // The loop runs over the calls, so puts beyond their count keep their old number; pairing
        // comes first.
        for (SERIESREC* pRow : {calls[i], i < puts.size() ? puts[i] : NULL}) {
            if (pRow != NULL)
                pRow->nRow = pRow->szSymbol[0] != '\0' ? static_cast<int>(i) : -1;
        }
    }
}

} // namespace

void COptionPaneWnd::RenumberMonthRows(MONTHREC* pMonth)
{
    Renumber(pMonth->calls, pMonth->puts);
}

void COptionPaneWnd::RenumberStrikeRows(STRIKEREC* pStrike)
{
    Renumber(pStrike->calls, pStrike->puts);
}

// The countdowns are left running; with the flag at 0 they run out without a redraw.
void COptionPaneWnd::ClearFlashFlags(SERIESREC* pSeries)
{
    if (pSeries != NULL)
        std::fill(std::begin(pSeries->nArbFlash), std::end(pSeries->nArbFlash), 0);
}
