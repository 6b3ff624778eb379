// A strategy store client for tests that offer the store: counted, with an
// address and a value.
#pragma once

#include "outside/KWSymbolAlertData/KWStrategyStoreHandle.h"

class COfferedStrategyStore : public IKWStrategyStoreClient {
public:
    void AddRef() override { ++m_nRefs; }
    void Release() override { --m_nRefs; }
    BOOL IsReady() override { return TRUE; }
    void Refresh() override {}
    CString GetAddress() override { return "https://store.example/?a=1&amp;v=[ZUL.STRATEGYSTORE]"; }
    CString GetValue() override { return "user"; }

    int m_nRefs = 0;
};
