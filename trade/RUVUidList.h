// The trade identity store: per trade service, the identity the user logged
// in with, the UID in use and the associated accounts with their trading
// account records, certificate records, login states and authorisation keys.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/afx.h"

#include <memory>
#include <vector>

// The base of every object bound to one trade service.
class CTSIDObject {
public:
    CTSIDObject() = default;
    explicit CTSIDObject(LPCTSTR pszTSID) : m_strTSID(pszTSID) {}
    virtual ~CTSIDObject() = default;

    // The service ID, replaced first by a non-empty text.
    CString GetSetTSID(LPCTSTR pszTSID);

    CString m_strTSID;
};

// One account UID of an identity, the main UID included.
class RUVUidAssoc {
public:
    RUVUidAssoc(LPCTSTR pszUID, LPCTSTR pszDispUID) : m_strUID(pszUID), m_strDispUID(pszDispUID) {}
    ~RUVUidAssoc();
    RUVUidAssoc(const RUVUidAssoc&) = delete;
    RUVUidAssoc& operator=(const RUVUidAssoc&) = delete;

    const CString& GetUID() const { return m_strUID; }
    const CString& GetDispUID() const { return m_strDispUID; }
    int GetLoginState() const { return m_nLoginState; }
    void SetLoginState(int nState) { m_nLoginState = nState; }
    const CString& GetAuthKey() const { return m_strAuthKey; }
    void SetAuthKey(LPCTSTR pszKey);

    int GetAccountCount() const { return static_cast<int>(m_accounts.size()); }
    // NULL outside the range.
    const ZKP_ACCOUNT_INFO* GetAccountAt(int nIndex) const;
    int GetCARecordCount() const { return static_cast<int>(m_caRecords.size()); }
    const ZKP_CA_INFO* GetCARecordAt(int nIndex) const;

private:
    friend class RUVUidInfo;
    // The records are copies of the login answer's, passwords included:
    // cleared before they are freed.
    void ClearRecords();

    CString m_strUID;
    CString m_strDispUID;
    int m_nLoginState = 0;
    CString m_strAuthKey;
    std::vector<std::unique_ptr<ZKP_ACCOUNT_INFO>> m_accounts;
    std::vector<std::unique_ptr<ZKP_CA_INFO>> m_caRecords;
};

class RUVUidInfo : public CTSIDObject {
public:
    RUVUidInfo() = default;
    explicit RUVUidInfo(LPCTSTR pszTSID) : CTSIDObject(pszTSID) {}
    ~RUVUidInfo() override { ClearAll(TRUE); }
    RUVUidInfo(const RUVUidInfo&) = delete;
    RUVUidInfo& operator=(const RUVUidInfo&) = delete;

    // Each returns the member after a non-empty text replaced it.
    CString GetSetName(LPCTSTR pszName);
    CString GetSetMainUID(LPCTSTR pszUID);
    const CString& GetUID() const { return m_strCurUID; }
    void SetUID(LPCTSTR pszUID) { m_strCurUID = pszUID; }
    int GetMultiUID() const { return m_nMultiUID; }
    void SetMultiUID(int nMultiUID) { m_nMultiUID = nMultiUID; }

    // Exact and case-sensitive; NULL when none.
    RUVUidAssoc* FindAssoc(LPCTSTR pszUID) const;
    int GetAssocCount() const { return static_cast<int>(m_assocs.size()); }
    RUVUidAssoc* GetAssocAt(int nIndex) const;

    // The record lands in the entry of its UID, made when missing; a record of
    // the same kind and trade ID (ignoring case) is overwritten.
    BOOL AddAccount(const ZKP_ACCOUNT_INFO& account);
    BOOL AddAssoc(LPCTSTR pszUID, LPCTSTR pszDispUID);
    // FALSE when the entry holds no record of that trade ID.
    BOOL RemoveAccount(const ZKP_ACCOUNT_INFO& account);
    // The entry loses its records; with bRemove it leaves the list.
    BOOL RemoveAssoc(LPCTSTR pszUID, BOOL bRemove);
    BOOL ClearAll(BOOL bDelete);
    // A record identical to one held is not added twice.
    void AddCARecord(LPCTSTR pszUID, const ZKP_CA_INFO& record);
    void ClearCARecords(LPCTSTR pszUID);
    void SetAssocLoginState(LPCTSTR pszUID, int nState);
    int GetAssocLoginState(LPCTSTR pszUID) const;
    void SetAssocAuthKey(LPCTSTR pszUID, LPCTSTR pszKey);
    CString GetAssocAuthKey(LPCTSTR pszUID) const;
    BOOL SwapAssoc(LPCTSTR pszUID1, LPCTSTR pszUID2);
    // bPrefix: the trade ID begins with the text (exactly), else equals it
    // ignoring case.
    BOOL HasAccount(int nAccountType, LPCTSTR pszTradeID, BOOL bPrefix) const;

    // The associated accounts in the main UID's ".uid" file.
    BOOL LoadOrSave(BOOL bLoad) { return bLoad ? Load() : Save(); }
    // The brokerage page's identity request headers; "" without an entry for
    // the UID in use.
    CString BuildHeaders(LPCTSTR pszAID) const;
    // The ".uid" file of the main UID; empty when the UID cannot name a file.
    CString GetUidFilePath() const;

    // The entries' UIDs, for the callers that list them.
    int GetUIDCount() const { return GetAssocCount(); }
    CString GetUIDAt(int nIndex) const;
    BOOL HasUID(LPCTSTR pszUID) const { return FindAssoc(pszUID) != NULL; }
    void AddUID(LPCTSTR pszUID) { AddAssoc(pszUID, ""); }

    CString m_strDispName;
    CString m_strMainUID;
    CString m_strCurUID;
    // Non-zero when the service allows associated accounts.
    int m_nMultiUID = 0;

private:
    BOOL Load();
    BOOL Save() const;

    std::vector<std::unique_ptr<RUVUidAssoc>> m_assocs;
};

class RUVUidList {
public:
    RUVUidInfo* AddIfMissing(LPCTSTR pszTSID);
    BOOL SetDispName(LPCTSTR pszTSID, LPCTSTR pszName);
    RUVUidInfo* Find(LPCTSTR pszTSID) const;
    int GetCount() const { return static_cast<int>(m_identities.size()); }
    RUVUidInfo* GetAt(int nIndex) const;
    void RemoveAll() { m_identities.clear(); }

    // Forwarders by service ID: FALSE, 0 or NULL for a service not held,
    // except where said.
    BOOL AddAccount(LPCTSTR pszTSID, const ZKP_ACCOUNT_INFO& account);
    // Adds the service first when missing.
    BOOL AddAssoc(LPCTSTR pszTSID, LPCTSTR pszUID, LPCTSTR pszDispUID);
    // TRUE for a service not held.
    BOOL RemoveAccount(LPCTSTR pszTSID, const ZKP_ACCOUNT_INFO& account);
    BOOL ClearAll(LPCTSTR pszTSID, BOOL bDelete);
    BOOL RemoveAssoc(LPCTSTR pszTSID, LPCTSTR pszUID, BOOL bRemove);
    int GetAssocCount(LPCTSTR pszTSID) const;
    RUVUidAssoc* FindAssoc(LPCTSTR pszTSID, LPCTSTR pszUID) const;
    RUVUidAssoc* GetAssocAt(LPCTSTR pszTSID, int nIndex) const;
    int GetAccountCount(LPCTSTR pszTSID, LPCTSTR pszUID) const;
    const ZKP_ACCOUNT_INFO* GetAccountAt(LPCTSTR pszTSID, LPCTSTR pszUID, int nIndex) const;
    // The trade ID compared ignoring case.
    const ZKP_ACCOUNT_INFO* FindAccount(LPCTSTR pszTSID, LPCTSTR pszUID, LPCTSTR pszTradeID) const;
    // Over every identity.
    BOOL HasAccount(int nAccountType, LPCTSTR pszTradeID, BOOL bPrefix) const;

private:
    // In the order the services were added.
    std::vector<std::unique_ptr<RUVUidInfo>> m_identities;
};

// The program's one list.
RUVUidList* GetRUVUidList();
