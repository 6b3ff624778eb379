#include "outside/ZKProxy2/ZKTradeUserStore.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muUtil/PasswordDigest.h"
#include "platform/kernel/AppPaths.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char s_szHeader[] = "ZKTradeUsers 1";
// The optional last fields: an identity that must change its password, one
// whose logins need a certificate.
const char s_szChangePassword[] = "ChangePSW=1";
const char s_szCertificate[] = "CA=1";
const char s_szDemoChangePrefix[] = "PWD";
const char s_szDemoCertificatePrefix[] = "CA";
// A first "MU" login makes its identity and two more of that id and a suffix.
const char s_szDemoMultiPrefix[] = "MU";
const char* const s_apszDemoMultiSuffixes[] = { "A", "B" };
// A first "HK" login's identity has a Hong Kong securities account besides.
const char s_szDemoHKPrefix[] = "HK";

// Every new identity of the first login kinds also gets an account under
// each branch of the demonstration brokerage, logged in by branch and
// account number ("branch-number", the number of seven digits) with the
// identity's password.
struct CDemoBranch {
    const char* pszCode;
    int nKind;
};
const CDemoBranch s_demoBranches[] = { { "9800", ZKP_ACCKIND_STOCK }, { "9810", ZKP_ACCKIND_FUTOPT } };

BOOL HasPrefix(LPCTSTR lpszText, const char* pszPrefix)
{
    return std::strncmp(lpszText, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// Securities accounts are 7 digits, as the query server and the reports read
// them; the first number handed out when a login id is not one already.
const int s_nAccountDigits = 7;
const long s_nFirstAccount = 1000001;
const long s_nLastAccount = 9999999;

BOOL IsAccountNumber(const std::string& text)
{
    if (text.size() != static_cast<size_t>(s_nAccountDigits))
        return FALSE;
    for (char c : text) {
        if (c < '0' || c > '9')
            return FALSE;
    }
    return TRUE;
}
const CMULog s_log;

// Accounts as "kind,TradeID,TradeKey" joined by ";".
std::string JoinAccounts(const std::vector<CZKTradeAccount>& accounts)
{
    std::string text;
    for (const CZKTradeAccount& account : accounts) {
        if (!text.empty())
            text += ';';
        text += std::to_string(account.m_nKind) + "," + account.m_tradeID + "," + account.m_tradeKey;
    }
    return text;
}

BOOL SplitAccounts(const std::string& text, std::vector<CZKTradeAccount>& accounts)
{
    accounts.clear();
    std::istringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        size_t first = entry.find(',');
        size_t second = first == std::string::npos ? first : entry.find(',', first + 1);
        if (second == std::string::npos)
            return FALSE;
        CZKTradeAccount account;
        std::from_chars_result kind = std::from_chars(entry.data(), entry.data() + first, account.m_nKind);
        account.m_tradeID = entry.substr(first + 1, second - first - 1);
        account.m_tradeKey = entry.substr(second + 1);
        if (kind.ec != std::errc() || kind.ptr != entry.data() + first || account.m_nKind <= 0
            || account.m_tradeID.empty())
            return FALSE;
        accounts.push_back(account);
    }
    return TRUE;
}

}

CZKTradeUserStore::CZKTradeUserStore()
    : m_path(ZulWritableRoot() + "/" ZK_TRADEUSERS_FILE)
{
}

CZKTradeUserStore::CZKTradeUserStore(const std::string& nativePath)
    : m_path(nativePath)
{
}

CZKTradeUserStore::Outcome CZKTradeUserStore::Verify(LPCTSTR lpszTSID, LPCTSTR lpszID, LPCTSTR lpszPassword,
    LPCTSTR lpszBranch, std::vector<CZKTradeAccount>& accounts, BOOL* pbChangePassword, BOOL* pbCertificate)
{
    m_strLastError.Empty();
    accounts.clear();
    if (pbChangePassword != NULL)
        *pbChangePassword = FALSE;
    if (pbCertificate != NULL)
        *pbCertificate = FALSE;
    if (!IsValidText(lpszTSID) || !IsValidText(lpszID) || lpszPassword == NULL || *lpszPassword == '\0')
        return Refused;
    std::vector<CUser> users;
    if (!Load(users))
        return StoreError;

    CUser* pUser = Find(users, lpszTSID, lpszID);
    if (pUser == NULL && IsValidText(lpszBranch))
        pUser = FindBranchAccount(users, lpszTSID, lpszBranch, lpszID);
    BOOL bServiceKnown = FALSE;
    for (const CUser& user : users)
        bServiceKnown = bServiceKnown || user.m_tsid == lpszTSID;
    const BOOL bDemoChange = HasPrefix(lpszID, s_szDemoChangePrefix);
    const BOOL bDemoCertificate = HasPrefix(lpszID, s_szDemoCertificatePrefix);
    const BOOL bDemoMulti = HasPrefix(lpszID, s_szDemoMultiPrefix);
    const BOOL bDemoHK = HasPrefix(lpszID, s_szDemoHKPrefix);
    if (!bServiceKnown || (pUser == NULL && (bDemoChange || bDemoCertificate || bDemoMulti || bDemoHK))) {
        std::vector<std::string> ids = { lpszID };
        for (const char* pszSuffix : s_apszDemoMultiSuffixes) {
            if (bDemoMulti && Find(users, lpszTSID, (std::string(lpszID) + pszSuffix).c_str()) == NULL)
                ids.push_back(std::string(lpszID) + pszSuffix);
        }
        for (const std::string& id : ids) {
            CUser user;
            user.m_tsid = lpszTSID;
            user.m_id = id;
            user.m_bChangePassword = bDemoChange;
            user.m_bCertificate = bDemoCertificate;
            CZKTradeAccount account;
            account.m_nKind = ZKP_ACCKIND_STOCK;
            account.m_tradeID = NewAccountNumber(users, id);
            if (account.m_tradeID.empty()) {
                m_strLastError = "No securities account number is left.";
                return StoreError;
            }
            account.m_tradeKey = IsValidText(lpszBranch) ? lpszBranch : "";
            user.m_accounts.push_back(account);
            account.m_nKind = ZKP_ACCKIND_FUTOPT;
            const std::string number = account.m_tradeID;
            account.m_tradeID = "F" + number;
            user.m_accounts.push_back(account);
            if (bDemoHK) {
                account.m_nKind = ZKP_ACCKIND_HKSTOCK;
                account.m_tradeID = "H" + id;
                user.m_accounts.push_back(account);
            }
            if (!SetPassword(user, lpszPassword)) {
                m_strLastError = "The trade identity could not be created.";
                return StoreError;
            }
            users.push_back(user);
            if (!AddBranchAccounts(users, user, lpszPassword)) {
                m_strLastError = "The trade identity's branch accounts could not be created.";
                return StoreError;
            }
        }
        if (!Save(users))
            return StoreError;
        pUser = Find(users, lpszTSID, lpszID);
    } else if (!CheckPassword(pUser, lpszPassword)) {
        return Refused;
    }
    accounts = pUser->m_accounts;
    if (pbChangePassword != NULL)
        *pbChangePassword = pUser->m_bChangePassword;
    if (pbCertificate != NULL)
        *pbCertificate = pUser->m_bCertificate;
    return Accepted;
}

// A login by branch names the account with or without the branch in front.
CZKTradeUserStore::CUser* CZKTradeUserStore::FindBranchAccount(
    std::vector<CUser>& users, LPCTSTR lpszTSID, LPCTSTR lpszBranch, LPCTSTR lpszID)
{
    const std::string branch = lpszBranch;
    std::string number = lpszID;
    if (CUser* pUser = Find(users, lpszTSID, (branch + "-" + number).c_str()))
        return pUser;
    if (number.size() <= branch.size() || number.compare(0, branch.size(), branch) != 0)
        return NULL;
    number.erase(0, branch.size());
    return Find(users, lpszTSID, (branch + "-" + number).c_str());
}

BOOL CZKTradeUserStore::AddBranchAccounts(std::vector<CUser>& users, const CUser& owner, LPCTSTR lpszPassword)
{
    for (const CDemoBranch& branch : s_demoBranches) {
        const std::string prefix = std::string(branch.pszCode) + "-";
        int nNumber = 1;
        for (const CUser& user : users) {
            if (user.m_tsid == owner.m_tsid && user.m_id.compare(0, prefix.size(), prefix) == 0)
                ++nNumber;
        }
        const std::string number = std::to_string(nNumber);
        CUser user;
        user.m_tsid = owner.m_tsid;
        user.m_id = prefix + std::string(static_cast<size_t>(std::max(0, s_nAccountDigits - static_cast<int>(number.size()))), '0') + number;
        CZKTradeAccount account;
        account.m_nKind = branch.nKind;
        account.m_tradeID = user.m_id;
        account.m_tradeKey = branch.pszCode;
        user.m_accounts.push_back(account);
        if (!SetPassword(user, lpszPassword))
            return FALSE;
        users.push_back(user);
    }
    return TRUE;
}

CZKTradeUserStore::Outcome CZKTradeUserStore::ChangePassword(
    LPCTSTR lpszTSID, LPCTSTR lpszID, LPCTSTR lpszOldPassword, LPCTSTR lpszNewPassword)
{
    m_strLastError.Empty();
    if (lpszNewPassword == NULL || *lpszNewPassword == '\0' || lpszOldPassword == NULL)
        return Refused;
    std::vector<CUser> users;
    if (!Load(users))
        return StoreError;
    CUser* pUser = Find(users, lpszTSID, lpszID);
    if (!CheckPassword(pUser, lpszOldPassword))
        return Refused;
    pUser->m_bChangePassword = FALSE;
    if (!SetPassword(*pUser, lpszNewPassword) || !Save(users))
        return StoreError;
    return Accepted;
}

BOOL CZKTradeUserStore::SetUser(
    LPCTSTR lpszTSID, LPCTSTR lpszID, LPCTSTR lpszPassword, const std::vector<CZKTradeAccount>& accounts)
{
    m_strLastError.Empty();
    if (!IsValidText(lpszTSID) || !IsValidText(lpszID) || lpszPassword == NULL || *lpszPassword == '\0')
        return FALSE;
    for (const CZKTradeAccount& account : accounts) {
        if (!IsValidText(account.m_tradeID.c_str()) || (!account.m_tradeKey.empty() && !IsValidText(account.m_tradeKey.c_str())))
            return FALSE;
    }
    std::vector<CUser> users;
    if (!Load(users))
        return FALSE;
    CUser* pUser = Find(users, lpszTSID, lpszID);
    if (pUser == NULL) {
        users.emplace_back();
        pUser = &users.back();
        pUser->m_tsid = lpszTSID;
        pUser->m_id = lpszID;
    }
    pUser->m_accounts = accounts;
    return SetPassword(*pUser, lpszPassword) && Save(users);
}

BOOL CZKTradeUserStore::Load(std::vector<CUser>& users)
{
    users.clear();
    std::error_code error;
    if (!std::filesystem::exists(m_path, error))
        return !error;

    std::ifstream file(m_path);
    std::string line;
    if (!file || !std::getline(file, line) || line != s_szHeader) {
        m_strLastError = "The trade identities file cannot be read.";
        return FALSE;
    }
    for (int nLine = 2; std::getline(file, line); ++nLine) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        CUser user;
        std::string iterations, salt, digest, accounts;
        if (!std::getline(fields, user.m_tsid, '\t') || !std::getline(fields, user.m_id, '\t')
            || !std::getline(fields, iterations, '\t') || !std::getline(fields, salt, '\t')
            || !std::getline(fields, digest, '\t'))
            return Damaged(nLine);
        std::getline(fields, accounts, '\t');
        for (std::string flag; std::getline(fields, flag, '\t');) {
            if (flag == s_szChangePassword)
                user.m_bChangePassword = TRUE;
            else if (flag == s_szCertificate)
                user.m_bCertificate = TRUE;
            else
                return Damaged(nLine);
        }
        if (!CPasswordDigest::ReadIterations(iterations, user.m_nIterations)
            || !CPasswordDigest::FromHex(salt, user.m_salt) || !CPasswordDigest::FromHex(digest, user.m_digest)
            || !SplitAccounts(accounts, user.m_accounts))
            return Damaged(nLine);
        users.push_back(user);
    }
    return TRUE;
}

BOOL CZKTradeUserStore::Damaged(int nLine)
{
    s_log(MULOG_LEVEL_ERROR).Write("CZKTradeUserStore::Load() %s: damaged entry on line %d", m_path.c_str(), nLine);
    m_strLastError = "The trade identities file is damaged.";
    return FALSE;
}

BOOL CZKTradeUserStore::Save(const std::vector<CUser>& users)
{
    std::string text = std::string(s_szHeader) + "\n";
    for (const CUser& user : users)
        text += user.m_tsid + "\t" + user.m_id + "\t" + std::to_string(user.m_nIterations) + "\t"
            + CPasswordDigest::ToHex(user.m_salt) + "\t" + CPasswordDigest::ToHex(user.m_digest) + "\t"
            + JoinAccounts(user.m_accounts) + (user.m_bChangePassword ? std::string("\t") + s_szChangePassword : "")
            + (user.m_bCertificate ? std::string("\t") + s_szCertificate : "") + "\n";

    if (!CPasswordDigest::SavePrivateFile(m_path, text)) {
        m_strLastError = "The trade identities file cannot be saved.";
        return FALSE;
    }
    return TRUE;
}

std::string CZKTradeUserStore::NewAccountNumber(const std::vector<CUser>& users, const std::string& id)
{
    BOOL bIdTaken = FALSE;
    long nLast = s_nFirstAccount - 1;
    for (const CUser& user : users) {
        for (const CZKTradeAccount& account : user.m_accounts) {
            if (account.m_nKind != ZKP_ACCKIND_STOCK || !IsAccountNumber(account.m_tradeID))
                continue;
            bIdTaken = bIdTaken || account.m_tradeID == id;
            nLast = std::max(nLast, std::strtol(account.m_tradeID.c_str(), NULL, 10));
        }
    }
    if (IsAccountNumber(id) && !bIdTaken)
        return id;
    if (nLast >= s_nLastAccount)
        return "";
    // Room for any long, as the compiler cannot see the bound above.
    char szNumber[24];
    std::snprintf(szNumber, sizeof(szNumber), "%.7ld", nLast + 1);
    return szNumber;
}

CZKTradeUserStore::CUser* CZKTradeUserStore::Find(std::vector<CUser>& users, LPCTSTR lpszTSID, LPCTSTR lpszID)
{
    for (CUser& user : users) {
        if (user.m_tsid == lpszTSID && user.m_id == lpszID)
            return &user;
    }
    return NULL;
}

BOOL CZKTradeUserStore::CheckPassword(const CUser* pUser, LPCTSTR lpszPassword) const
{
    if (pUser == NULL) {
        // The same work as for a known id, so timing tells nothing either.
        CPasswordDigest::DigestForNobody(lpszPassword);
        return FALSE;
    }
    return CPasswordDigest::Matches(
        CPasswordDigest::Digest(lpszPassword, pUser->m_salt, pUser->m_nIterations), pUser->m_digest);
}

// Texts of the file's lines: no control characters and none of its separators.
BOOL CZKTradeUserStore::IsValidText(LPCTSTR lpszText)
{
    if (lpszText == NULL || *lpszText == '\0')
        return FALSE;
    for (LPCTSTR p = lpszText; *p != '\0'; ++p) {
        if (static_cast<unsigned char>(*p) < 0x20 || *p == ';' || *p == ',')
            return FALSE;
    }
    return TRUE;
}

BOOL CZKTradeUserStore::SetPassword(CUser& user, LPCTSTR lpszPassword)
{
    std::string salt;
    if (!CPasswordDigest::NewSalt(salt))
        return FALSE;
    user.m_nIterations = s_nIterations;
    user.m_salt = salt;
    user.m_digest = CPasswordDigest::Digest(lpszPassword, salt, s_nIterations);
    return TRUE;
}
