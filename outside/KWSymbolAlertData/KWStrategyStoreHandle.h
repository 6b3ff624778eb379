// CKWStrategyStoreHandle: a counted reference to the strategy store's
// client, released when the handle goes.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class IKWStrategyStoreClient {
public:
    virtual void AddRef() = 0;
    virtual void Release() = 0;
    virtual BOOL IsReady() = 0;
    virtual void Refresh() = 0;
    // The store's address, with "[ZUL.STRATEGYSTORE]" where the value goes.
    virtual CString GetAddress() = 0;
    virtual CString GetValue() = 0;

protected:
    ~IKWStrategyStoreClient() = default;
};

class CKWStrategyStoreHandle {
public:
    CKWStrategyStoreHandle() = default;
    ~CKWStrategyStoreHandle() { Reset(); }
    CKWStrategyStoreHandle(const CKWStrategyStoreHandle&) = delete;
    CKWStrategyStoreHandle& operator=(const CKWStrategyStoreHandle&) = delete;

    // Takes a reference of its own.
    void Attach(IKWStrategyStoreClient* pClient)
    {
        if (pClient != NULL)
            pClient->AddRef();
        Reset();
        m_pClient = pClient;
    }
    void Reset()
    {
        if (m_pClient != NULL)
            m_pClient->Release();
        m_pClient = NULL;
    }
    BOOL IsEmpty() const { return m_pClient == NULL; }
    IKWStrategyStoreClient* operator->() const { return m_pClient; }

private:
    IKWStrategyStoreClient* m_pClient = NULL;
};
