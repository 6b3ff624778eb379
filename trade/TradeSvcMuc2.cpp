#include "trade/TradeSvcMuc2.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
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
    if (m_strTSID.IsEmpty() || !m_pTSObject)
        return FALSE;
    for (int i = 0; i < m_pTSObject->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!m_pTSObject->GetAccount(i, &account)) {
            s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() GetAccount fails.");
            continue;
        }
        MUS_ACCOUNTINFO info {};
        info.nType = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
        ZKPPutText(info.szTradeID, sizeof info.szTradeID,
            ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
        ZKPPutText(info.szDisplay, sizeof info.szDisplay, ZKPGetText(account.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE));
        ZKPPutText(info.szUID, sizeof info.szUID, ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE));
        ZKPPutText(info.szDispUID, sizeof info.szDispUID,
            ZKPGetText(account.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE));
        if (!MUSAddTSAccount(m_strTSID, &info))
            s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() MUSAddTSAccount fails.");
    }
    if (!MUSSetTSStatus(m_strTSID, 1))
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StartProcTradeData() MUSSetTSStatus fail.");
    m_bProcessing = TRUE;
    return TRUE;
}

BOOL CTradeSvcMuc2::StopProcTradeData(CMgrZK2*, int)
{
    if (m_strTSID.IsEmpty() || !m_pTSObject)
        return FALSE;
    m_bProcessing = FALSE;
    m_updateKinds.clear();
    if (!MUSClearTSAccount(m_strTSID))
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StopProcTradeData() MUSClearTSAccount fail.");
    if (!MUSSetTSStatus(m_strTSID, 0))
        s_log(MULOG_LEVEL_ERROR).Write("CTradeSvcMuc2::StopProcTradeData() MUSSetTSStatus fail.");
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
