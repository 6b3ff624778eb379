#include "trade/TradeSvcMuc2.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "servers/MgrZK2.h"

namespace {
const CMULog s_log;
}

CTradeSvcMuc2::CTradeSvcMuc2(CString strTSID, CString strName)
    : m_strTSID(std::move(strTSID)), m_strName(std::move(strName))
{
}

BOOL CTradeSvcMuc2::InitTSObject(CMgrZK2* pMgr, int)
{
    if (m_pTSObject)
        return TRUE;
    if (pMgr == NULL)
        return FALSE;
    ZKP_NOTIFYPARAM notify = pMgr->GetTracker().GetNotifyParam();
    ITSObject* pObject = NULL;
    if (ZKPGetTSObject(m_strTSID, &pObject, &notify) == 0 || pObject == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::InitTSObject() no object for %s", m_strTSID);
        return FALSE;
    }
    m_pTSObject = CTSPtr<ITSObject>::Adopt(pObject);
    return TRUE;
}

BOOL CTradeSvcMuc2::StartProcTradeData(CMgrZK2*, int)
{
    m_bProcessing = TRUE;
    return TRUE;
}

BOOL CTradeSvcMuc2::StopProcTradeData(CMgrZK2*, int)
{
    m_bProcessing = FALSE;
    m_updateKinds.clear();
    return TRUE;
}

void CTradeSvcMuc2::RequestUpdate(int nKind)
{
    m_updateKinds.insert(nKind);
    m_evUpdate.SetEvent();
}

int CTradeSvcMuc2::GetValue(int) const
{
    return 0;
}

BOOL CTradeSvcMuc2::RefreshName()
{
    if (!m_pTSObject)
        return FALSE;
    CTSPtr<ITSConfig> pConfig;
    if (m_pTSObject->GetConfig(&pConfig) < 0 || !pConfig)
        return FALSE;
    ZKP_TEXT_RECORD record {};
    record.nKind = ZKP_TEXT_DISPLAYNAME;
    if (!pConfig->QueryText(&record) || record.szText[0] == '\0')
        return FALSE;
    m_strName = CString(record.szText, static_cast<int>(strnlen(record.szText, sizeof record.szText)));
    return TRUE;
}
