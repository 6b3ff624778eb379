// The alert marquee's records: each alert tick's texts made once
// (CTickMarqueeRecord), in a pending list the marquee takes its next item
// from and a recent list that tops it up (CTickMarqueeRecordStore). The
// marquee's lock guards the store.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/index/MarqueeItem.h"

#include <list>

class CStockListHolder;

struct CTickMarqueeRecord {
    int nKey = ZN_NOVALUE;
    CString strTime;
    CString strName;
    CString strPrice;
    CString strChange;
    int nPrice = ZN_NOVALUE;
    int nChange = ZN_NOVALUE;
    int nLimitUp = ZN_NOVALUE;
    int nLimitDown = ZN_NOVALUE;
    int nSymbolType = ZN_NOVALUE;
    int nSubType = ZN_NOVALUE;
    CString strSymbol;
};

class CTickMarqueeRecordStore {
public:
    void SetSource(CStockListHolder* pSource) { m_pSource = pSource; }
    void SetLimit(int n) { m_nLimit = n; }
    int GetLimit() const { return m_nLimit; }
    void ClearPending() { m_listPending.clear(); }
    void ClearRecent() { m_listRecent.clear(); }
    // Newest at the head of both lists, each held to the limit.
    void AddRecord(int nKey, const AlertTickData* pTick, int nFlag);
    void RemoveByKey(int nKey);
    // The newest pending record.
    BOOL PopPending(CTickMarqueeRecord& rec);
    // The symbols held, each once, joined by ","; their count.
    int JoinSymbols(CString& str) const;
    // The items, newest first; FALSE when there was nothing to show.
    BOOL FillItems(CMarqueeItemArray& items);
    // The placeholder: the time and whether the user is logged in.
    BOOL FillLoginState(CMarqueeItemArray& items) const;
    BOOL BuildRecord(CTickMarqueeRecord* pRec, const AlertTickData* pTick) const;
    int GetPendingCount() const { return static_cast<int>(m_listPending.size()); }
    int GetRecentCount() const { return static_cast<int>(m_listRecent.size()); }

private:
    std::list<CTickMarqueeRecord> m_listPending;
    std::list<CTickMarqueeRecord> m_listRecent;
    int m_nLimit = 10;
    CStockListHolder* m_pSource = nullptr;
};
