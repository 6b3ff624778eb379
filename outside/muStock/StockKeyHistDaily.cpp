/*
 * Keeps one past day's quote and deals in a second CStockKey, m_pHistDaily, to which the past-day
 * getters pass their calls. AddHistDailyDataRequest notes the wanted day, UpdateHistDailyData asks
 * the server for it, and LoadHistDaily builds the store from the answer. With no store the getters
 * give MU_NOVALUE, "--" or 0.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/muStockTickTables.h"

// The past-day store and the list of days it can hold.

namespace {

// The past-day deals also give their price and volume under fields of their own.
int HistDealField(int nList, int nFieldID)
{
    if (nList != MU_TICKLIST_TRADES)
        return nFieldID;
    // Only the trades list is translated: 514 is read as the last price and 515 as the tick
    // volume.
    return nFieldID == 514 ? MU_FIELD_LAST : nFieldID == 515 ? MU_FIELD_TICKVOL : nFieldID;
}

} // namespace

bool CStockKey::AddHistDailyDataRequest(int nFreq, long nDate)
{
    if (nFreq != 1 || nDate <= 0)
        return false;
    // Only the wish is noted; the day loaded before stays readable until another replaces it.
    m_nHistRequest = static_cast<int>(nDate);
    return true;
}

// True means either that the day is loaded or that it has just been asked for; GetHistDailyDate
// tells the two apart.
bool CStockKey::UpdateHistDailyData()
{
    if (m_nHistRequest <= 0)
        return false;
    if (GetHistDailyDate() == m_nHistRequest)
        return true;
    // Asked once a day: a second call takes the answer the server has.
    if (m_nHistAsked == m_nHistRequest) {
        LoadHistDaily(m_nHistRequest);
        return GetHistDailyDate() == m_nHistRequest;
    }
    CString strID;
    if (GetID(strID, 0) <= 0 || !ZNUpdateHistDaily(strID, m_nHistRequest))
        return false;
    // Set only once the server has taken the request, so a refused one can be made again.
    m_nHistAsked = m_nHistRequest;
    return true;
}

void CStockKey::ClearHistDailyData()
{
    m_pHistDaily.reset();
    m_nHistRequest = 0;
    m_nHistAsked = 0;
}

int CStockKey::GetHistDailyDate() const
{
    return m_pHistDaily != nullptr ? m_pHistDaily->m_nDate : 0;
}

void CStockKey::LoadHistDaily(int nDate)
{
    CString strID;
    if (!HasAttr() || GetID(strID, 0) <= 0)
        return;
    int values[ZNF_COUNT];
    ZNTick* pTicks = nullptr;
    int nCount = 0;
    if (!ZNGetHistDaily(strID, nDate, values, &pTicks, &nCount))
        return;
    // The day is built in a new key and moved into place at the end, so a failed Setup leaves the
    // previous store untouched.
    auto pStore = std::make_unique<CStockKey>();
    BaseAttr attr = GetBaseAttr();
    if (pStore->Setup(strID, 0, &attr, "", 1, FALSE)) {
        pStore->SetDate(nDate);
        DWORD dwMask = 0;
        for (int value = 0; value < ZNF_COUNT; value++) {
            // Only fields that have a value enter the mask passed to ApplyValues.
            if (values[value] != ZN_NOVALUE)
                dwMask |= ZNFieldBit(value);
        }
        pStore->ApplyValues(values, dwMask);
        pStore->AppendTicks(pTicks, nCount);
        // A closed day has no trading state.
        pStore->SetField(MU_FIELD_STATE, MU_NOVALUE);
        m_pHistDaily = std::move(pStore);
    }
    ZNFreeBuffer(pTicks);
}

int CStockKey::GetHistDailyTickCurrentIndex(int nList) const
{
    return m_pHistDaily != nullptr ? m_pHistDaily->GetTickCurrentIndex(nList) : 0;
}

int CStockKey::GetHistDailyTickField(int nList, int nIndex, int nFieldID) const
{
    return m_pHistDaily != nullptr ? m_pHistDaily->GetTickField(nList, nIndex, HistDealField(nList, nFieldID))
                                   : MU_NOVALUE;
}

int CStockKey::GetHistDailyTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int nFlag) const
{
    if (m_pHistDaily == nullptr) {
        strText = "--";
        return MU_NOVALUE;
    }
    return m_pHistDaily->GetTickFieldString(nList, nIndex, HistDealField(nList, nFieldID), strText, nFlag);
}

int CStockKey::GetHistDailyField(int nFieldID) const
{
    return m_pHistDaily != nullptr ? m_pHistDaily->GetField(nFieldID) : MU_NOVALUE;
}

int CStockKey::GetHistDailyFieldString(int nFieldID, CString& strText, int nMode) const
{
    if (m_pHistDaily == nullptr) {
        strText = "--";
        return MU_NOVALUE;
    }
    return m_pHistDaily->GetFieldString(nFieldID, strText, nMode);
}

// Writes the dates of the stored days into one item, comma-separated and newest first. A history
// that succeeds with no bars still adds an item, with empty text.
void CStockKey::FillTradeDates(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    if (!ZNGetHistory(strID, ZN_HIST_DAYS, -1, 0, 0, ZN_HIST_MINUTE_DAYS, TRUE, TRUE, &pBars, &nCount))
        return;
    CString strDates;
    for (int i = nCount - 1; i >= 0; --i) {
        CString strDate;
        strDate.Format(strDates.IsEmpty() ? "%d" : ",%d", pBars[i].m_nDate);
        strDates += strDate;
    }
    table.m_nDate = nCount > 0 ? pBars[nCount - 1].m_nDate : 0;
    ZNFreeBuffer(pBars);
    auto pItem = std::make_unique<CStringArray>();
    pItem->Add(strDates);
    table.m_items.push_back(std::move(pItem));
}
