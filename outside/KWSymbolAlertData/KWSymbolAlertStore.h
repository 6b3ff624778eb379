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
    int GetAlertCount() override { return static_cast<int>(m_records.size()); }
    void RemoveAllAlerts() override { m_records.clear(); }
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
    BOOL HasSymbolAlert(LPCTSTR) override { return FALSE; }

private:
    CMuAlertMgr* m_pAlertMgr;
    std::vector<std::shared_ptr<CStrategyAlertRec>> m_records;
    int m_nResets = 0;
    int m_nMessages = 0;
    int m_nNotifyExchange = -1;
};
