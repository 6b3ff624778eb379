// The time-and-sales pane's alert records: one alert tick's row with every
// text it can show (CTickAlertItem), the bounded queue the alert stream
// fills (CTickAlertQueue) and the ring the alert lists read row by row
// (CTickAlertRing). The stores have no lock: their owner's guards them.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/afx.h"
#include "platform/mfc.h"

#include <vector>

class CStockListHolder;

class CTickAlertItem {
public:
    int nKey = ZN_NOVALUE;
    int nSymbolType = ZN_NOVALUE;
    int nSubType = ZN_NOVALUE;
    CString strSymbol;
    CString strName;
    CString strField164, strField155, strField156, strField157;
    CString strPrice;
    int nPrice = ZN_NOVALUE;
    int nField82 = ZN_NOVALUE;
    CString strVolume;
    int nVolume = ZN_NOVALUE;
    CString strVolume2;
    int nVolume2 = ZN_NOVALUE;
    int nLimitUp = ZN_NOVALUE;
    int nLimitDown = ZN_NOVALUE;
    int nRefPrice = ZN_NOVALUE;
    CString strChange;
    int nChange = ZN_NOVALUE;
    CString strChangePct;
    int nChangePctBase = ZN_NOVALUE;
    CString strTime;
    int nTime = ZN_NOVALUE;
    CString strBid;
    int nBid = ZN_NOVALUE;
    CString strAsk;
    int nAsk = ZN_NOVALUE;
    CString strExchange;
    int nExchange = ZN_NOVALUE;
    CString strSidePrice;
    int nSidePrice = ZN_NOVALUE;
    CString strField53;
    CString strField186;
    int nField186 = ZN_NOVALUE;
};

class CTickAlertStore {
public:
    virtual ~CTickAlertStore() = default;

    void SetSource(CStockListHolder* pSource) { m_pSource = pSource; }
    CStockListHolder* GetSource() const { return m_pSource; }
    BOOL BuildItem(CTickAlertItem* pItem, const AlertTickData* pTick, int nSide);
    static int GetPriceDecimals(int nValue, int* pScale, int* pRuleId);
    // Mode 0 "+5.00%", 1 "5.00%", 2 "+5.00"; nothing to say leaves the text.
    static void FormatChangePercent(int* pSymbolType, int* pSubType, int* pScale, int* pPrice, int* pRef, CString* pText,
        int nMode);
    static BOOL HasRealtimeEntitlement();
    static int GetExchangeName(int nExchange, CString* pText);
    // The price's text by the symbol's scale and spread rule.
    static CString PriceText(int nValue, int nScale, int nRuleId);

protected:
    CStockListHolder* m_pSource = nullptr;
};

class CTickAlertQueue : public CTickAlertStore {
public:
    ~CTickAlertQueue() override;
    void SetLimit(int n);
    // Past the limit the oldest goes: limit + 1 at most.
    void AddTick(int nKey, const AlertTickData* pTick, int nSide);
    BOOL GetAt(int i, CTickAlertItem*& pItem) const;
    // The items now belong to the ring.
    void DetachAll() { m_arrItems.clear(); }
    int GetCount() const { return static_cast<int>(m_arrItems.size()); }

private:
    void DeleteAll();

    int m_nLimit = 0;
    std::vector<CTickAlertItem*> m_arrItems;
};

class CTickAlertRing : public CTickAlertStore {
public:
    ~CTickAlertRing() override;
    // The previous capacity; n itself, changing nothing, for n < 0.
    int SetCapacity(int n);
    // Takes the item; its slot.
    int Add(CTickAlertItem* pItem);
    CTickAlertItem* RecordAt(int nSlot) const;
    int GetCapacity() const { return m_nCapacity; }
    int GetCount() const { return m_bWrapped ? m_nCapacity : m_nWrite; }
    int GetOldest() const;
    int NextSlot(int nSlot) const;
    int GetKey(int nSlot) const;
    int GetSymbolType(int nSlot) const;
    // Mode 0 shows field 1 without its exchange; mode 1 drops a negative's "-".
    int GetFieldText(int nSlot, int nFieldId, CString* pText, int nMode) const;
    // Row i gets the slot it shows, -1 for none, oldest first and rotated by
    // nRotate when the rows are fewer than the records.
    int FillRowIndices(CArray<int, int>* pRows, int nRotate) const;
    // Keeps the newest records.
    void Resize(int n);
    void Clear();

private:
    void DeleteAll();
    std::vector<CTickAlertItem*> TakeInAgeOrder();

    std::vector<CTickAlertItem*> m_arrSlots;
    BOOL m_bWrapped = FALSE;
    int m_nWrite = 0;
    int m_nCapacity = 0;
};

// The symbol without its exchange suffix.
CString SymbolWithoutExchange(const CString& strSymbol);

// A price as whole part and numerator of a 1/nBase fraction in its last n
// digits, to a count of 1/nBase units; bases 0 and 10 leave it.
int FractionToUnits(int v, int nBase, int n);
int UnitsToFraction(int v, int nBase, int n);
