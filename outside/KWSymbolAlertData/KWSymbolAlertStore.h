// CKWSymbolAlertStore: the library's one data object and data handle. Used
// on the main thread only.
#pragma once

#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"

#include <memory>
#include <vector>

class CKWSymbolAlertStore : public IKWSymbolAlertData, public IKWSymbolAlertDataHandle {
public:
    explicit CKWSymbolAlertStore(CMuAlertMgr* pAlertMgr)
        : m_pAlertMgr(pAlertMgr)
    {
    }
    virtual ~CKWSymbolAlertStore() = default;

    void SetAlertMgr(CMuAlertMgr* pAlertMgr) { m_pAlertMgr = pAlertMgr; }
    CMuAlertMgr* GetAlertMgr() const { return m_pAlertMgr; }
    void Logout();

    BOOL AddAlertRecord(std::shared_ptr<CStrategyAlertRec> pRecord) override;
    // A price alert its manager raised for lpszSymbol.
    BOOL AddPriceAlert(LPCTSTR lpszSymbol);
    int GetAlertCount() override { return static_cast<int>(m_records.size() + m_priceAlertSymbols.size()); }
    void RemoveAllAlerts() override;
    void ResetDaily() override { ++m_nResets; }
    CString GetAlertName(LPCTSTR lpszID) override;
    int GetResetCount() override { return m_nResets; }
    // No alerts are kept, so there is no list to reload.
    void OnAlertListChanged() override { }

    BOOL GetStrategyStoreClient(CKWStrategyStoreHandle& handle) override;
    void SetNotifyExchange(int nExchangeID) override { m_nNotifyExchange = nExchangeID; }
    int GetNotifyExchange() override { return m_nNotifyExchange; }
    BOOL OnAlertMessage(const CString& text) override;
    int GetAlertMessageCount() override { return m_nMessages; }
    // A symbol is marked while the data hold a price alert raised for it (the
    // quote server's records are the signal pane's to read).
    BOOL HasSymbolAlert(LPCTSTR lpszSymbol) override;

private:
    CMuAlertMgr* m_pAlertMgr;
    std::vector<std::shared_ptr<CStrategyAlertRec>> m_records;
    std::vector<CString> m_priceAlertSymbols;
    int m_nResets = 0;
    int m_nMessages = 0;
    int m_nNotifyExchange = -1;
};
