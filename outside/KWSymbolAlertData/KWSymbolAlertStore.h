// CKWSymbolAlertStore: the library's one data object and data handle. Used
// on the main thread only; its worker calls the sinks.
#pragma once

#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertWorker.h"

#include <memory>
#include <vector>

struct CMuAlertHistEntry;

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
    // A price alert its manager raised: its symbol is marked, and it joins the
    // symbol's alerts of the day.
    BOOL AddPriceAlert(const CMuAlertHistEntry& entry);
    int GetAlertCount() override { return static_cast<int>(m_records.size() + m_priceAlertSymbols.size()); }
    void RemoveAllAlerts() override;
    void ResetDaily() override;
    CString GetAlertName(LPCTSTR lpszID) override;
    int GetResetCount() override { return m_nResets; }
    // The user's alert list is not kept, so there is none to reload.
    void OnAlertListChanged() override { }

    BOOL GetStrategyStoreClient(CKWStrategyStoreHandle& handle) override;
    void SetNotifyExchange(int nExchangeID) override { m_nNotifyExchange = nExchangeID; }
    int GetNotifyExchange() override { return m_nNotifyExchange; }
    BOOL OnAlertMessage(const CString& text) override;
    int GetAlertMessageCount() override { return m_nMessages; }
    // A symbol is marked while the data hold a price alert raised for it (the
    // quote server's records are the signal pane's to read).
    BOOL HasSymbolAlert(LPCTSTR lpszSymbol) override;
    BOOL AddSink(ISymbolAlertSink* pSink) override { return m_worker.AddSink(pSink); }
    BOOL RemoveSink(ISymbolAlertSink* pSink) override { return m_worker.RemoveSink(pSink); }
    int RequestHistory(ISymbolAlertSink* pSink) override { return m_worker.RequestHistory(pSink); }
    BOOL CancelRequest(int nHandle) override { return m_worker.CancelRequest(nHandle); }
    void Refresh(int) override { m_worker.Resend(); }
    void AnnouncePending(int nState) override { m_worker.Announce(nState); }
    int GetSymbolAlertCount(LPCTSTR lpszSymbol, int nTab) override { return m_worker.CountOf(lpszSymbol, nTab); }
    int GetSymbolAlerts(LPCTSTR lpszSymbol, SymbolAlertRecordList& records) override;

    void SetConverter(KWSymbolAlertConverter converter) { m_converter = std::move(converter); }
    void OfferStrategyStoreClient(IKWStrategyStoreClient* pClient) { m_storeClient.Attach(pClient); }
    CKWSymbolAlertWorker& GetWorker() { return m_worker; }

private:
    CMuAlertMgr* m_pAlertMgr;
    std::vector<std::shared_ptr<CStrategyAlertRec>> m_records;
    std::vector<CString> m_priceAlertSymbols;
    // The raised price alerts, oldest first.
    SymbolAlertRecordList m_priceAlerts;
    int m_nResets = 0;
    int m_nMessages = 0;
    int m_nNotifyExchange = -1;
    KWSymbolAlertConverter m_converter;
    CKWStrategyStoreHandle m_storeClient;
    // Last: it stops before what its sinks' records came from.
    CKWSymbolAlertWorker m_worker;
};
