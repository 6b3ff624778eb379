#include "outside/muTrade/TradeServiceMut.h"

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/ZKRecordText.h"


BOOL CTradeServiceMut::Load(ITSObject* pObject)
{
    m_accounts.clear();
    if (pObject == nullptr)
        return FALSE;
    for (int i = 0; i < pObject->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO info {};
        if (!pObject->GetAccount(i, &info))
            continue;
        TSAccountRecord record;
        record.m_nType = ZKPGetInt(info.data, ZKP_ACC_KIND_OFFSET);
        record.m_strID = ZKPGetText(info.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
        record.m_strKey = ZKPGetText(info.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE);
        record.m_strName = ZKPGetText(info.data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE);
        record.m_strText = ZKPGetText(info.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE);
        record.m_nCredit = ZKPGetInt(info.data, ZKP_ACC_CREDIT_OFFSET);
        m_accounts.push_back(record);
    }
    return TRUE;
}

int CTradeServiceMut::AccCreditType(LPCTSTR lpszAccount) const
{
    for (const TSAccountRecord& account : m_accounts)
        if (lpszAccount != nullptr && account.m_strID == lpszAccount)
            return account.m_nCredit;
    return 0;
}
