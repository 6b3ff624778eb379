// One broker's quote in a quote board's buy or sell list: the broker code,
// its names, volume, price and the information table its names come from.
#pragma once

#include "platform/core/String.h"
#include "platform/win32.h"

class CColorSet;
class CStockAttr;
class CStockKey;

class CBrokerQuoteItem {
public:
    CBrokerQuoteItem();

    void Reset();
    void Set(CString strCode, double dVolume, int nPrice);
    CBrokerQuoteItem& SetInfoKind(int nKind);
    // Names from the key's information table of the item's kind; kind 5
    // without one takes its code.
    void LoadNames(CStockKey* pKey, BOOL bFull);
    // [0] the name, [1] the volume, [2] the price of a kind-5 item.
    void GetTexts(CString astr[4], BOOL bFlag, CStockAttr* pAttr) const;
    void GetPriceText(CString* pOut, CStockAttr* pAttr) const;
    void GetColors(CColorSet* pColorSet, CStockKey* pKey, COLORREF* pText, COLORREF* pBack) const;
    double GetVolume() const { return m_dVolume; }
    int GetPrice() const { return m_nPrice; }
    const CString& GetCode() const { return m_strCode; }
    const CString& GetName() const { return m_strName; }

private:
    CString m_strCode;
    CString m_strName;
    CString m_strShortName;
    CString m_strExtra[2];
    double m_dVolume;
    int m_nPrice;
    int m_nInfoKind;
};
