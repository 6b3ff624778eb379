// CKWSymbolAlertWatch: the library's one manager. Used on the main thread
// only.
#pragma once

#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"

class CKWSymbolAlertWatch : public IKWSymbolAlertMgr {
public:
    CKWSymbolAlertWatch(IKWSymbolAlertData* pData, IKWApp* pApp)
        : m_pData(pData)
        , m_pApp(pApp)
    {
    }
    virtual ~CKWSymbolAlertWatch() = default;

    BOOL SetConnectInfo(const CStringArray& info, LPCTSTR lpszExchAuth) override;
    BOOL GetConnectInfo(CStringArray& info, CString& strExchAuth) override;
    BOOL Enable(int nOn) override;
    BOOL IsEnabled() override { return m_bEnabled; }

    IKWSymbolAlertData* GetData() const { return m_pData; }
    IKWApp* GetApp() const { return m_pApp; }

private:
    IKWSymbolAlertData* m_pData;
    IKWApp* m_pApp;
    CStringArray m_connectInfo;
    CString m_strExchAuth;
    BOOL m_bEnabled = FALSE;
};
