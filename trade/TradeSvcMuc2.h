// One brokerage trade service of the trading proxy: its id and name, the id
// of its last login, its trading-system object, its two menu commands, and
// the wake-ups of its trade-data worker.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "platform/afx.h"

#include <set>

class CMgrZK2;

class CTradeSvcMuc2 {
public:
    CTradeSvcMuc2(CString strTSID, CString strName);
    CTradeSvcMuc2(const CTradeSvcMuc2&) = delete;
    CTradeSvcMuc2& operator=(const CTradeSvcMuc2&) = delete;

    // Once per service: the trading-system object, with the manager tracker's
    // notify parameter. TRUE when the object exists.
    BOOL InitTSObject(CMgrZK2* pMgr, int nMode);
    // An object obtained elsewhere takes the place of the proxy's.
    void SetTSObject(ITSObject* pObject) { m_pTSObject = CTSPtr<ITSObject>(pObject); }
    ITSObject* GetTSObject() const { return m_pTSObject.Get(); }

    const CString& GetTSID() const { return m_strTSID; }
    const CString& GetName() const { return m_strName; }
    CString m_strLoginID;
    UINT m_nLoginCmd = 0;
    UINT m_nLogoutCmd = 0;

    BOOL StartProcTradeData(CMgrZK2* pMgr, int nIndex);
    BOOL StopProcTradeData(CMgrZK2* pMgr, int nIndex);
    BOOL IsProcessingTradeData() const { return m_bProcessing; }
    // Marks the holding updater of the kind and wakes the worker.
    void RequestUpdate(int nKind);
    BOOL IsUpdateRequested(int nKind) const { return m_updateKinds.count(nKind) != 0; }
    void WakeDateCheck() { m_evDateCheck.SetEvent(); }
    // The value the service keeps under a key; 0 when none.
    int GetValue(int nKey) const;
    // Re-reads the display name from the service's configuration.
    BOOL RefreshName();

private:
    CString m_strTSID;
    CString m_strName;
    CTSPtr<ITSObject> m_pTSObject;
    BOOL m_bProcessing = FALSE;
    std::set<int> m_updateKinds;
    CEvent m_evUpdate;
    CEvent m_evDateCheck;
};
