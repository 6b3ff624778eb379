// CTradeSafeSetting: the user's own guards on orders, per market: switches,
// limits, the two stock product lists, order switches and quotas.
#pragma once

#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

#include <vector>

// A stock order bit: ask before a cancel is sent.
#define MUT_SAFE_CONFIRM_CANCEL 0x10

class CTradeSafeSetting {
public:
    UINT GetSTOCKSetting() const { return m_nStockSetting; }
    void SetSTOCKSetting(UINT nBits) { m_nStockSetting = nBits; }
    int GetSTOCKVol() const { return m_nStockVol; }
    void SetSTOCKVOL(int nVol) { m_nStockVol = nVol; }
    int GetSTOCKMoney() const { return m_nStockMoney; }
    void SetSTOCKMoney(int nMoney) { m_nStockMoney = nMoney; }
    int GetSTOCKDetailSet() const { return m_nStockDetail; }
    void SetSTOCKDetailSet(int nBits) { m_nStockDetail = nBits; }
    void GetArNoProd(CStringArray& symbols) const { Copy(m_noProd, symbols); }
    void SetArNoProd(const CStringArray& symbols) { Copy(symbols, m_noProd); }
    void GetArUseProd(CStringArray& symbols) const { Copy(m_useProd, symbols); }
    void SetArUseProd(const CStringArray& symbols) { Copy(symbols, m_useProd); }
    int GetSTOCKOrder() const { return m_nStockOrder; }
    void SetSTOCKOrder(int nBits) { m_nStockOrder = nBits; }
    int GetSTOCKQuota1() const { return m_nStockQuota1; }
    void SetSTOCKQuota1(int nQuota) { m_nStockQuota1 = nQuota; }
    int GetSTOCKQuota2() const { return m_nStockQuota2; }
    void SetSTOCKQuota2(int nQuota) { m_nStockQuota2 = nQuota; }
    UINT GetTFXSetting() const { return m_nTFXSetting; }
    void SetTFXSetting(UINT nBits) { m_nTFXSetting = nBits; }
    int GetTFXVol() const { return m_nTFXVol; }
    void SetTFXVOL(int nVol) { m_nTFXVol = nVol; }
    int GetTFXDetailSet() const { return m_nTFXDetail; }
    void SetTFXDetailSet(int nBits) { m_nTFXDetail = nBits; }
    UINT GetHKSetting() const { return m_nHKSetting; }
    void SetHKSetting(UINT nBits) { m_nHKSetting = nBits; }
    int GetHKSettleCurType() const { return m_nHKSettleCurType; }
    void SetHKSettleCurType(int nType) { m_nHKSettleCurType = nType; }

    bool operator==(const CTradeSafeSetting&) const = default;

private:
    static void Copy(const std::vector<CString>& from, CStringArray& to);
    static void Copy(const CStringArray& from, std::vector<CString>& to);

    UINT m_nStockSetting = 0;
    int m_nStockVol = 0;
    int m_nStockMoney = 0;
    int m_nStockDetail = 0;
    std::vector<CString> m_noProd;
    std::vector<CString> m_useProd;
    int m_nStockOrder = 0;
    int m_nStockQuota1 = 0;
    int m_nStockQuota2 = 0;
    UINT m_nTFXSetting = 0;
    int m_nTFXVol = 0;
    int m_nTFXDetail = 0;
    UINT m_nHKSetting = 0;
    int m_nHKSettleCurType = 0;
};
