// The user's alerts for tests: a set of symbols and the day's fired alerts.
#pragma once

#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

class CAlertedSymbols : public IKWSymbolAlertData {
public:
    BOOL GetStrategyStoreClient(CKWStrategyStoreHandle&) override { return FALSE; }
    void SetNotifyExchange(int) override {}
    int GetNotifyExchange() override { return -1; }
    BOOL OnAlertMessage(const CString&) override { return FALSE; }
    int GetAlertMessageCount() override { return 0; }
    BOOL HasSymbolAlert(LPCTSTR lpszSymbol) override { return m_symbols.count(lpszSymbol) != 0; }
    int GetSymbolAlerts(LPCTSTR lpszSymbol, SymbolAlertRecordList& records) override
    {
        records.clear();
        std::copy_if(m_alerts.begin(), m_alerts.end(), std::back_inserter(records),
            [lpszSymbol](const SymbolAlertRecordPtr& p) { return p->m_strSymbol == lpszSymbol; });
        return static_cast<int>(records.size());
    }
    // Fired at nTime (HHMMSS), oldest first.
    void Fire(LPCTSTR lpszSymbol, int nTime, LPCTSTR lpszText)
    {
        auto pRecord = std::make_shared<SymbolAlertRecord>();
        pRecord->m_strSymbol = lpszSymbol;
        pRecord->m_nTime = nTime;
        pRecord->m_strText = lpszText;
        pRecord->m_strText2 = "src";
        m_alerts.push_back(pRecord);
    }

    std::set<std::string> m_symbols;
    SymbolAlertRecordList m_alerts;
};
