// One row of the symbols related to the shown one: a symbol with a value and
// a price from a tick row of the owner's key, and the texts the quote
// library's information strings give for it. Owners call Clear, SetInfoType,
// SetData and LoadInfo in turn, then the getters while painting.
#pragma once

#include "platform/afx.h"

class CColorSet;
class CStockKey;

class CTickInfoItem {
public:
    CTickInfoItem() { Clear(); }
    virtual ~CTickInfoItem() = default;

    // The information type of an owner's rows: 5, named quotes, for symbol type 27, else 1.
    static int InfoTypeOf(CStockKey* pOwnerKey);

    void Clear();
    void SetInfoType(int nType) { m_nInfoType = nType; }
    void SetData(CString strSymbolID, double dValue, int nPrice);
    // The texts of the item's information type; the library keeps the array it hands out.
    void LoadInfo(CStockKey* pOwnerKey, BOOL bAllTexts);
    // Named quotes: [0] the name (the short name without bFlag), [1] the
    // value, [2] the price with a key. Others: [0] the name, then with bFlag
    // texts 2 and 3 and the value, without it the value alone.
    void GetTexts(CString astrOut[4], BOOL bFlag, CStockKey* pOwnerKey) const;
    // Empty without a price.
    CString GetPriceText(CStockKey* pOwnerKey) const;
    // Limit prices on their own backgrounds, else rise, fall or unchanged
    // against the owner's reference price.
    void GetColors(CColorSet* pColors, CStockKey* pOwnerKey, COLORREF* pText, COLORREF* pBack) const;
    double GetValue() const { return m_dValue; }
    int GetPrice() const { return m_nPrice; }
    CString GetSymbolID() const { return m_strSymbolID; }
    CString GetName() const { return m_strName; }
    CString GetShortName() const { return m_strShortName; }
    int GetInfoType() const { return m_nInfoType; }

private:
    CString m_strSymbolID;
    CString m_strName;
    CString m_strShortName;
    CString m_strText2;
    CString m_strText3;
    double m_dValue = 0;
    int m_nPrice = 0;
    int m_nInfoType = 1;
};
