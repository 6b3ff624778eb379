// The user's alerts for tests: a set of symbols.
#pragma once

#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"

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

    std::set<std::string> m_symbols;
};
