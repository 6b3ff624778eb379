#include "trade/RUVUidList.h"

#include "base/FileUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/CheckFileName.h"
#include "outside/muUtil/SecretWipe.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/core/PathMap.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

namespace {

const CMULog s_log;

CString AccountUID(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE);
}

CString AccountTradeID(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
}

int AccountType(const ZKP_ACCOUNT_INFO& account) { return ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET); }

BOOL MatchesTradeID(const ZKP_ACCOUNT_INFO& account, LPCTSTR pszTradeID, BOOL bPrefix)
{
    const CString strTradeID = AccountTradeID(account);
    const CString strWanted = pszTradeID != NULL ? pszTradeID : "";
    if (bPrefix)
        return strTradeID.Left(strWanted.GetLength()) == strWanted;
    return strTradeID.CompareNoCase(strWanted) == 0;
}

BOOL HoldsLineBreak(const CString& str) { return str.FindOneOf("\r\n") >= 0; }

} // namespace

CString CTSIDObject::GetSetTSID(LPCTSTR pszTSID)
{
    if (pszTSID != NULL && *pszTSID != '\0')
        m_strTSID = pszTSID;
    return m_strTSID;
}

RUVUidAssoc::~RUVUidAssoc()
{
    ClearRecords();
    SecretWipe(m_strAuthKey);
}

void RUVUidAssoc::SetAuthKey(LPCTSTR pszKey)
{
    SecretWipe(m_strAuthKey);
    m_strAuthKey = pszKey;
}

const ZKP_ACCOUNT_INFO* RUVUidAssoc::GetAccountAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetAccountCount() ? m_accounts[static_cast<size_t>(nIndex)].get() : NULL;
}

const ZKP_CA_INFO* RUVUidAssoc::GetCARecordAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCARecordCount() ? m_caRecords[static_cast<size_t>(nIndex)].get() : NULL;
}

void RUVUidAssoc::ClearRecords()
{
    for (auto& pAccount : m_accounts)
        SecretWipe(pAccount.get(), sizeof(ZKP_ACCOUNT_INFO));
    for (auto& pRecord : m_caRecords)
        SecretWipe(pRecord.get(), sizeof(ZKP_CA_INFO));
    m_accounts.clear();
    m_caRecords.clear();
}

CString RUVUidInfo::GetSetName(LPCTSTR pszName)
{
    if (pszName != NULL && *pszName != '\0')
        m_strDispName = pszName;
    return m_strDispName;
}

CString RUVUidInfo::GetSetMainUID(LPCTSTR pszUID)
{
    if (pszUID != NULL && *pszUID != '\0')
        m_strMainUID = pszUID;
    return m_strMainUID;
}

RUVUidAssoc* RUVUidInfo::FindAssoc(LPCTSTR pszUID) const
{
    if (pszUID == NULL)
        return NULL;
    for (const auto& pAssoc : m_assocs) {
        if (pAssoc->GetUID() == pszUID)
            return pAssoc.get();
    }
    return NULL;
}

RUVUidAssoc* RUVUidInfo::GetAssocAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetAssocCount() ? m_assocs[static_cast<size_t>(nIndex)].get() : NULL;
}

CString RUVUidInfo::GetUIDAt(int nIndex) const
{
    const RUVUidAssoc* pAssoc = GetAssocAt(nIndex);
    return pAssoc != NULL ? pAssoc->GetUID() : CString();
}

BOOL RUVUidInfo::AddAccount(const ZKP_ACCOUNT_INFO& account)
{
    const CString strUID = AccountUID(account);
    AddAssoc(strUID, ZKPGetText(account.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE));
    RUVUidAssoc* pAssoc = FindAssoc(strUID);
    const CString strTradeID = AccountTradeID(account);
    for (auto& pHeld : pAssoc->m_accounts) {
        if (AccountType(*pHeld) == AccountType(account) && AccountTradeID(*pHeld).CompareNoCase(strTradeID) == 0) {
            *pHeld = account;
            return TRUE;
        }
    }
    pAssoc->m_accounts.push_back(std::make_unique<ZKP_ACCOUNT_INFO>(account));
    return TRUE;
}

BOOL RUVUidInfo::AddAssoc(LPCTSTR pszUID, LPCTSTR pszDispUID)
{
    if (FindAssoc(pszUID) == NULL)
        m_assocs.push_back(std::make_unique<RUVUidAssoc>(pszUID, pszDispUID));
    return TRUE;
}

BOOL RUVUidInfo::RemoveAccount(const ZKP_ACCOUNT_INFO& account)
{
    RUVUidAssoc* pAssoc = FindAssoc(AccountUID(account));
    if (pAssoc == NULL)
        return FALSE;
    const CString strTradeID = AccountTradeID(account);
    auto& accounts = pAssoc->m_accounts;
    auto it = std::find_if(accounts.begin(), accounts.end(),
        [&](const auto& pHeld) { return AccountTradeID(*pHeld).CompareNoCase(strTradeID) == 0; });
    if (it == accounts.end())
        return FALSE;
    SecretWipe(it->get(), sizeof(ZKP_ACCOUNT_INFO));
    accounts.erase(it);
    return TRUE;
}

BOOL RUVUidInfo::RemoveAssoc(LPCTSTR pszUID, BOOL bRemove)
{
    auto it = std::find_if(m_assocs.begin(), m_assocs.end(),
        [&](const auto& pAssoc) { return pszUID != NULL && pAssoc->GetUID() == pszUID; });
    if (it == m_assocs.end())
        return TRUE;
    (*it)->ClearRecords();
    if (bRemove)
        m_assocs.erase(it);
    return TRUE;
}

BOOL RUVUidInfo::ClearAll(BOOL bDelete)
{
    for (auto& pAssoc : m_assocs)
        pAssoc->ClearRecords();
    if (bDelete)
        m_assocs.clear();
    return TRUE;
}

void RUVUidInfo::AddCARecord(LPCTSTR pszUID, const ZKP_CA_INFO& record)
{
    RUVUidAssoc* pAssoc = FindAssoc(pszUID);
    if (pAssoc == NULL)
        return;
    for (const auto& pHeld : pAssoc->m_caRecords) {
        if (std::memcmp(pHeld.get(), &record, sizeof record) == 0)
            return;
    }
    pAssoc->m_caRecords.push_back(std::make_unique<ZKP_CA_INFO>(record));
}

void RUVUidInfo::ClearCARecords(LPCTSTR pszUID)
{
    RUVUidAssoc* pAssoc = FindAssoc(pszUID);
    if (pAssoc == NULL)
        return;
    for (auto& pRecord : pAssoc->m_caRecords)
        SecretWipe(pRecord.get(), sizeof(ZKP_CA_INFO));
    pAssoc->m_caRecords.clear();
}

void RUVUidInfo::SetAssocLoginState(LPCTSTR pszUID, int nState)
{
    if (RUVUidAssoc* pAssoc = FindAssoc(pszUID))
        pAssoc->SetLoginState(nState);
}

int RUVUidInfo::GetAssocLoginState(LPCTSTR pszUID) const
{
    const RUVUidAssoc* pAssoc = FindAssoc(pszUID);
    return pAssoc != NULL ? pAssoc->GetLoginState() : 0;
}

void RUVUidInfo::SetAssocAuthKey(LPCTSTR pszUID, LPCTSTR pszKey)
{
    if (RUVUidAssoc* pAssoc = FindAssoc(pszUID))
        pAssoc->SetAuthKey(pszKey);
}

CString RUVUidInfo::GetAssocAuthKey(LPCTSTR pszUID) const
{
    const RUVUidAssoc* pAssoc = FindAssoc(pszUID);
    return pAssoc != NULL ? pAssoc->GetAuthKey() : CString();
}

BOOL RUVUidInfo::SwapAssoc(LPCTSTR pszUID1, LPCTSTR pszUID2)
{
    auto find = [&](LPCTSTR pszUID) {
        return std::find_if(m_assocs.begin(), m_assocs.end(),
            [&](const auto& pAssoc) { return pszUID != NULL && pAssoc->GetUID() == pszUID; });
    };
    auto it1 = find(pszUID1);
    auto it2 = find(pszUID2);
    if (it1 == m_assocs.end() || it2 == m_assocs.end())
        return FALSE;
    std::iter_swap(it1, it2);
    return TRUE;
}

BOOL RUVUidInfo::HasAccount(int nAccountType, LPCTSTR pszTradeID, BOOL bPrefix) const
{
    for (const auto& pAssoc : m_assocs) {
        for (const auto& pAccount : pAssoc->m_accounts) {
            if (AccountType(*pAccount) == nAccountType && MatchesTradeID(*pAccount, pszTradeID, bPrefix))
                return TRUE;
        }
    }
    return FALSE;
}

CString RUVUidInfo::GetUidFilePath() const
{
    if (!CCheckFileName::IsValidName(m_strMainUID, NULL, FALSE))
        return CString();
    return GetAppPath() + "\\USER\\UID\\" + m_strMainUID + ".uid";
}

BOOL RUVUidInfo::Load()
{
    const CString strPath = GetUidFilePath();
    if (strPath.IsEmpty()) {
        s_log(MULOG_LEVEL_ERROR).Write("RUVUidInfo::Load() main UID %s names no file", MULogTyped(m_strMainUID));
        return FALSE;
    }
    pugi::xml_document doc;
    if (!doc.load_file(ZulNativePath(strPath).c_str()))
        return FALSE;
    for (pugi::xml_node assoc : doc.child("TSUID").children("Assoc")) {
        const CString strUID = assoc.attribute("UID").as_string("");
        const CString strDispUID = assoc.attribute("DispUID").as_string("");
        if (!strUID.IsEmpty() && !strDispUID.IsEmpty())
            AddAssoc(strUID, strDispUID);
    }
    return TRUE;
}

BOOL RUVUidInfo::Save() const
{
    if (GetAssocCount() <= 1)
        return TRUE;
    const RUVUidAssoc* pMain = FindAssoc(m_strMainUID);
    const CString strPath = GetUidFilePath();
    if (pMain == NULL || strPath.IsEmpty()) {
        s_log(MULOG_LEVEL_ERROR).Write("RUVUidInfo::Save() main UID %s names no file", MULogTyped(m_strMainUID));
        return FALSE;
    }
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TSUID");
    root.append_attribute("UID") = pMain->GetUID().GetString();
    root.append_attribute("DispUID") = pMain->GetDispUID().GetString();
    for (const auto& pAssoc : m_assocs) {
        if (pAssoc.get() == pMain)
            continue;
        pugi::xml_node node = root.append_child("Assoc");
        node.append_attribute("UID") = pAssoc->GetUID().GetString();
        node.append_attribute("DispUID") = pAssoc->GetDispUID().GetString();
    }
    const CString strUser = GetAppPath() + "\\USER";
    const CString strFolder = strUser + "\\UID";
    if (!IsDirectory(strFolder) && !(IsDirectory(strUser) || ::CreateDirectory(strUser, nullptr)))
        return FALSE;
    if (!IsDirectory(strFolder) && !::CreateDirectory(strFolder, nullptr))
        return FALSE;
    return XmlSaveAtomically(doc, ZulNativePath(strPath), "  ", pugi::format_default, pugi::encoding_utf8);
}

CString RUVUidInfo::BuildHeaders(LPCTSTR pszAID) const
{
    const RUVUidAssoc* pAssoc = FindAssoc(m_strCurUID);
    if (pAssoc == NULL)
        return CString();
    CString strHeaders;
    auto line = [&](LPCTSTR pszName, const CString& strValue) {
        // A line break would start a header of its own.
        if (strValue.IsEmpty() || HoldsLineBreak(strValue))
            return;
        strHeaders += pszName;
        strHeaders += ": ";
        strHeaders += strValue;
        strHeaders += "\r\n";
    };
    line("X-YQ-UIDMAIN", m_strMainUID);
    line("X-YQ-UID", m_strCurUID);
    line("X-YQ-AID", pszAID != NULL ? CString(pszAID) : CString());
    line("X-YQ-AUTHKEY", pAssoc->GetAuthKey());
    return strHeaders;
}

RUVUidInfo* RUVUidList::AddIfMissing(LPCTSTR pszTSID)
{
    if (RUVUidInfo* pInfo = Find(pszTSID))
        return pInfo;
    m_identities.push_back(std::make_unique<RUVUidInfo>(pszTSID));
    return m_identities.back().get();
}

BOOL RUVUidList::SetDispName(LPCTSTR pszTSID, LPCTSTR pszName)
{
    RUVUidInfo* pInfo = Find(pszTSID);
    if (pInfo == NULL)
        return FALSE;
    pInfo->GetSetName(pszName);
    return TRUE;
}

RUVUidInfo* RUVUidList::Find(LPCTSTR pszTSID) const
{
    if (pszTSID == NULL)
        return NULL;
    for (const auto& pInfo : m_identities) {
        if (pInfo->m_strTSID == pszTSID)
            return pInfo.get();
    }
    return NULL;
}

RUVUidInfo* RUVUidList::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_identities[static_cast<size_t>(nIndex)].get() : NULL;
}

BOOL RUVUidList::AddAccount(LPCTSTR pszTSID, const ZKP_ACCOUNT_INFO& account)
{
    RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo != NULL && pInfo->AddAccount(account);
}

BOOL RUVUidList::AddAssoc(LPCTSTR pszTSID, LPCTSTR pszUID, LPCTSTR pszDispUID)
{
    return AddIfMissing(pszTSID)->AddAssoc(pszUID, pszDispUID);
}

BOOL RUVUidList::RemoveAccount(LPCTSTR pszTSID, const ZKP_ACCOUNT_INFO& account)
{
    RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo == NULL || pInfo->RemoveAccount(account);
}

BOOL RUVUidList::ClearAll(LPCTSTR pszTSID, BOOL bDelete)
{
    RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo == NULL || pInfo->ClearAll(bDelete);
}

BOOL RUVUidList::RemoveAssoc(LPCTSTR pszTSID, LPCTSTR pszUID, BOOL bRemove)
{
    RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo == NULL || pInfo->RemoveAssoc(pszUID, bRemove);
}

int RUVUidList::GetAssocCount(LPCTSTR pszTSID) const
{
    const RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo != NULL ? pInfo->GetAssocCount() : 0;
}

RUVUidAssoc* RUVUidList::FindAssoc(LPCTSTR pszTSID, LPCTSTR pszUID) const
{
    const RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo != NULL ? pInfo->FindAssoc(pszUID) : NULL;
}

RUVUidAssoc* RUVUidList::GetAssocAt(LPCTSTR pszTSID, int nIndex) const
{
    const RUVUidInfo* pInfo = Find(pszTSID);
    return pInfo != NULL ? pInfo->GetAssocAt(nIndex) : NULL;
}

int RUVUidList::GetAccountCount(LPCTSTR pszTSID, LPCTSTR pszUID) const
{
    const RUVUidAssoc* pAssoc = FindAssoc(pszTSID, pszUID);
    return pAssoc != NULL ? pAssoc->GetAccountCount() : 0;
}

const ZKP_ACCOUNT_INFO* RUVUidList::GetAccountAt(LPCTSTR pszTSID, LPCTSTR pszUID, int nIndex) const
{
    const RUVUidAssoc* pAssoc = FindAssoc(pszTSID, pszUID);
    return pAssoc != NULL ? pAssoc->GetAccountAt(nIndex) : NULL;
}

const ZKP_ACCOUNT_INFO* RUVUidList::FindAccount(LPCTSTR pszTSID, LPCTSTR pszUID, LPCTSTR pszTradeID) const
{
    const RUVUidAssoc* pAssoc = FindAssoc(pszTSID, pszUID);
    for (int i = 0; pAssoc != NULL && i < pAssoc->GetAccountCount(); ++i) {
        if (MatchesTradeID(*pAssoc->GetAccountAt(i), pszTradeID, FALSE))
            return pAssoc->GetAccountAt(i);
    }
    return NULL;
}

BOOL RUVUidList::HasAccount(int nAccountType, LPCTSTR pszTradeID, BOOL bPrefix) const
{
    for (const auto& pInfo : m_identities) {
        if (pInfo->HasAccount(nAccountType, pszTradeID, bPrefix))
            return TRUE;
    }
    return FALSE;
}

RUVUidList* GetRUVUidList()
{
    static RUVUidList s_list;
    return &s_list;
}
