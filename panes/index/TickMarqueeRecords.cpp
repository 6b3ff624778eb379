/*
 * Turns alert ticks into display-ready records and hands them to marquee items. AddRecord formats
 * a tick through BuildRecord and puts the result at the head of two lists. FillItems takes records
 * off the pending list and refills it from the recent list when it runs short; the recent list is
 * copied, not used up, so earlier alerts come round again. Nothing here locks, so callers must
 * hold the marquee's lock.
 */
#include "panes/index/TickMarqueeRecords.h"

#include "base/QuoteFieldUtil.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "panes/index/TickAlertRecords.h"
#include "panes/index/TickMarqueeItem.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <ctime>

namespace {

const UINT kLoggedInText = 47246;
const UINT kNotLoggedInText = 47247;

// Drops the oldest record from the tail before the new one goes in at the head, so a list at its
// limit stays there. The empty check keeps pop_back off an empty list; with it, a limit of 0 still
// holds one record.
void Hold(std::list<CTickMarqueeRecord>& list, const CTickMarqueeRecord& rec, int nLimit)
{
    if (static_cast<int>(list.size()) >= nLimit && !list.empty())
        list.pop_back();
    list.push_front(rec);
}

} // namespace

BOOL CTickMarqueeRecordStore::BuildRecord(CTickMarqueeRecord* pRec, const AlertTickData* pTick) const
{
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    if (m_pSource == NULL || pRec == NULL || pTick == NULL || pTable == NULL)
        return FALSE;
    CString strSymbol;
    m_pSource->GetSymbol(pRec->nKey, strSymbol);
    int nValue = 0;
    // A failed lookup leaves the record's ZN_NOVALUE default in place.
    if (pTable->LookUpSymbolGetInt(110, strSymbol, "", nValue))
        pRec->nSymbolType = nValue;
    if (pTable->LookUpSymbolGetInt(111, strSymbol, "", nValue))
        pRec->nSubType = nValue;
    pRec->strSymbol = strSymbol;
    pTable->LookUpSymbolGetString(2, strSymbol, "", pRec->strName);
    // The time counts seconds from midnight: 34215 gives 9, 570 % 60 = 30 and 15, so "09:30:15".
    // Zero or less leaves the text empty.
    const int t = pTick->m_nTime;
    pRec->strTime.Empty();
    if (t >= 1)
        pRec->strTime.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    const int nScale = pTable->LookUpSymbolGetInt(1005, strSymbol, "", nValue) ? nValue : 0;
    const int nRule = pTable->LookUpSymbolGetInt(1006, strSymbol, "", nValue) ? nValue : 0;
    const int nType = pRec->nSymbolType;
    const int nSub = pRec->nSubType;
    // Type 17 is priced from the bid, the other types from the deal price.
    const int p = nType == 17 ? pTick->m_nBid : pTick->m_nDeal;
    const BOOL bPrice = IsValidPrice(p, nType, nSub);
    pRec->nPrice = bPrice ? p : 0;
    pRec->strPrice = bPrice ? CTickAlertStore::PriceText(p, nScale, nRule) : CString();
    pRec->nChange = ZN_NOVALUE;
    pRec->nLimitUp = 0;
    pRec->nLimitDown = 0;
    const int r = pTick->m_nRef;
    if (!bPrice) {
        pRec->strChange.Empty();
    } else if (!IsValidPrice(r, nType, nSub)) {
        pRec->strChange = "--";
    } else {
        // Subtracting in 64 bits keeps the difference of two ints from overflowing. Only a change
        // that yields a text sets nChange and the limits; otherwise they stay at ZN_NOVALUE and 0.
        const long long d = static_cast<long long>(p) - r;
        pRec->strChange = CTickAlertStore::PriceText(static_cast<int>(d), nScale, nRule);
        if (pRec->strChange.IsEmpty()) {
            pRec->strChange = "--";
        } else {
            pRec->nChange = static_cast<int>(d);
            pRec->nLimitUp = pTick->m_nLimitUp;
            pRec->nLimitDown = pTick->m_nLimitDown;
        }
    }
    return TRUE;
}

void CTickMarqueeRecordStore::AddRecord(int nKey, const AlertTickData* pTick, int)
{
    CTickMarqueeRecord rec;
    rec.nKey = nKey;
    BuildRecord(&rec, pTick);
    Hold(m_listPending, rec, m_nLimit);
    Hold(m_listRecent, rec, m_nLimit);
}

void CTickMarqueeRecordStore::RemoveByKey(int nKey)
{
    auto byKey = [nKey](const CTickMarqueeRecord& rec) { return rec.nKey == nKey; };
    m_listPending.remove_if(byKey);
    m_listRecent.remove_if(byKey);
}

BOOL CTickMarqueeRecordStore::PopPending(CTickMarqueeRecord& rec)
{
    if (m_listPending.empty())
        return FALSE;
    rec = m_listPending.front();
    m_listPending.pop_front();
    return TRUE;
}

int CTickMarqueeRecordStore::JoinSymbols(CString& str) const
{
    str.Empty();
    int nCount = 0;
    for (const std::list<CTickMarqueeRecord>* pList : {&m_listPending, &m_listRecent}) {
        for (const CTickMarqueeRecord& rec : *pList) {
            if (rec.strSymbol.IsEmpty() || str.Find(rec.strSymbol) >= 0)
                continue;
            str += rec.strSymbol + ",";
            ++nCount;
        }
    }
    str.TrimRight(',');
    return nCount;
}

BOOL CTickMarqueeRecordStore::FillItems(CMarqueeItemArray& items)
{
    const int n = static_cast<int>(items.GetSize());
    // With a limit of 400, nothing pending, three recent records and one item to fill, all three
    // are queued and one is popped; the next two calls use up the rest before the list is
    // refilled. A new alert goes to the head and so is shown before these repeats.
    if (static_cast<int>(m_listPending.size()) < n) {
        int nWanted = m_nLimit - static_cast<int>(m_listPending.size());
        for (auto it = m_listRecent.begin(); it != m_listRecent.end() && nWanted > 0; ++it, --nWanted)
            m_listPending.push_back(*it);
    }
    BOOL bTaken = FALSE;
    for (int i = 0; i < n; ++i) {
        CTickMarqueeRecord rec;
        if (!PopPending(rec))
            break;
        // Set before the cast, since the record is used up even when the item is of another class
        // and gets skipped.
        bTaken = TRUE;
        auto* pItem = dynamic_cast<CTickMarqueeItem*>(items[i]);
        if (pItem == NULL)
            continue;
        pItem->SetTimeText(rec.strTime);
        pItem->SetName(rec.strName);
        pItem->SetPriceText(rec.strPrice);
        pItem->SetPrice(rec.nPrice);
        pItem->SetChangeText(rec.strChange);
        pItem->SetChange(rec.nChange);
        pItem->SetLimitUp(rec.nLimitUp);
        pItem->SetLimitDown(rec.nLimitDown);
        pItem->SetSymbolType(rec.nSymbolType);
        pItem->SetSymbol(rec.strSymbol);
        pItem->SetKey(rec.nKey);
    }
    return bTaken;
}

BOOL CTickMarqueeRecordStore::FillLoginState(CMarqueeItemArray& items) const
{
    CString strTime;
    CString strMessage;
    if (g_pStockMgr != NULL && MUSIsLogin()) {
        const time_t now = time(nullptr);
        struct tm local = {};
        localtime_r(&now, &local);
        strTime.Format("%d/%d/%d %0.2d:%0.2d:%0.2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min, local.tm_sec);
        strMessage.LoadString(kLoggedInText);
    } else {
        strMessage.LoadString(kNotLoggedInText);
    }
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        auto* pItem = dynamic_cast<CTickMarqueeItem*>(items[i]);
        if (pItem == NULL)
            continue;
        pItem->SetTimeText(strTime);
        pItem->SetName(strMessage);
        pItem->SetPriceText("");
        pItem->SetPrice(0);
        pItem->SetChange(0);
        pItem->SetLimitUp(0);
        pItem->SetLimitDown(0);
        pItem->SetSymbolType(0);
        // The empty symbol is what makes CTickMarqueeWnd::SymbolAt refuse the placeholder, so a
        // click on it broadcasts nothing.
        pItem->SetSymbol("");
        pItem->SetKey(-1);
    }
    return TRUE;
}
