// One broker's quote in a quote board's buy or sell list: the broker, its
// volume, its price and the kind of information it came from (1 brokers,
// 5 named quotes).
#pragma once

#include "platform/afx.h"

class CColorSet;
class CStockAttr;
class CStockKey;

class CBrokerQuoteItem {
public:
    CBrokerQuoteItem() { Reset(); }

    void Reset();
    void Set(CString strCode, double dVolume, int nPrice);
    CBrokerQuoteItem& SetInfoKind(int nKind);
    // The names from the key's information strings of the item's kind.
    void LoadNames(CStockKey* pKey, BOOL bFull);
    // Limit prices on their own backgrounds, else rise, fall or unchanged
    // against the reference price.
    void GetColors(CColorSet* pColorSet, CStockKey* pKey, COLORREF* pText, COLORREF* pBack) const;
    void GetPriceText(CString* pOut, CStockAttr* pAttr) const;
    // [0] the name, [1] the volume, [2] the price for named quotes.
    void GetTexts(CString astr[4], BOOL bFlag, CStockAttr* pAttr) const;
    double GetVolume() const { return m_dVolume; }
    int GetPrice() const { return m_nPrice; }
    CString GetCode() const { return m_strCode; }
    CString GetName() const { return m_strName; }
    int GetInfoKind() const { return m_nInfoKind; }

private:
    CString m_strCode;
    CString m_strName;
    CString m_strShortName;
    CString m_strText1;
    CString m_strText2;
    double m_dVolume = 0;
    int m_nPrice = 0;
    int m_nInfoKind = 1;
};
