// CDealMgr: the trade manager: the active trade service of the user's list
// and each service's connection state. With no trade service (an empty
// list) there is nothing to trade and every look-up answers FALSE.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <map>

class CDealMgr {
public:
    CDealMgr() = default;
    CDealMgr(const CDealMgr&) = delete;
    CDealMgr& operator=(const CDealMgr&) = delete;

    // FALSE when the proxy offers no service nIndex.
    BOOL SetActService(int nIndex);
    int GetActService() const { return m_nActService; }
    CString GetActServiceTSID() const;

    // 0 for a service the proxy does not offer.
    int TradeConnState(int nIndex) const;
    void SetConnState(int nState, LPCTSTR lpszTSID);

    BOOL UpdateAccount(LPCTSTR lpszTSID);
    // A service's account record; bLogout 1 when the service logged out.
    BOOL UpdateAccount(const void* pRecord, int bLogout);
    BOOL LoadSetting(LPCTSTR lpszDataFolder);
    const CString& GetSettingFolder() const { return m_strSettingFolder; }

    BOOL IsTradeSimType(int nType) const;
    BOOL GetHtmlTextMessage(LPCTSTR lpszTSID, int nID, CString& strText) const;
    BOOL GetMsgSpecialRefSetting(LPCTSTR lpszTSID, CString& strSpecialID, int& nKeyLength) const;
    BOOL XferErrorCode(LPCTSTR lpszCode, CString& strText) const;
    BOOL GetCASetting(LPCTSTR lpszTSID, int& nValue) const;

private:
    int m_nActService = -1;
    std::map<CString, int> m_states;
    CString m_strSettingFolder;
};

// The one trade manager; never NULL.
CDealMgr* DealMgr();

// The program's module, where the trade texts are looked up.
void TradeSetRcPatchInstance(HINSTANCE hInstance);
HINSTANCE TradeGetRcPatchInstance();
