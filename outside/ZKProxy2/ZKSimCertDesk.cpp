#include "outside/ZKProxy2/ZKSimCertDesk.h"

#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "outside/muUtil/PasswordDigest.h"
#include "outside/muUtil/SecretWipe.h"

#include <sys/random.h>

namespace {

BOOL RandomHex(size_t nBytes, CString& strOut)
{
    std::string bytes(nBytes, '\0');
    if (getrandom(bytes.data(), nBytes, 0) != static_cast<ssize_t>(nBytes))
        return FALSE;
    strOut = CPasswordDigest::ToHex(bytes).c_str();
    SecretWipe(bytes.data(), bytes.size());
    return TRUE;
}

CString ChallengeKey(const CString& strTSID, const CString& strSigner)
{
    return strTSID + "\n" + strSigner;
}

} // namespace

CZKSimCertDesk& CZKSimCertDesk::Get()
{
    static CZKSimCertDesk s_desk;
    return s_desk;
}

CZKSimCertDesk::~CZKSimCertDesk()
{
    for (auto& entry : m_challenges)
        SecretWipe(entry.second.m_strKey);
}

BOOL CZKSimCertDesk::Issue(const CString& strTSID, const CString& strSigner, CString& strKey, CString& strInitSign)
{
    if (!RandomHex(32, strKey) || !RandomHex(16, strInitSign))
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    CChallenge& challenge = m_challenges[ChallengeKey(strTSID, strSigner)];
    SecretWipe(challenge.m_strKey);
    challenge.m_strKey = strKey;
    challenge.m_strInitSign = strInitSign;
    return TRUE;
}

BOOL CZKSimCertDesk::Verify(
    const CString& strTSID, const CString& strSigner, const CString& strInitSign, const CString& strSignature)
{
    CString strExpected;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_challenges.find(ChallengeKey(strTSID, strSigner));
        if (it == m_challenges.end() || it->second.m_strInitSign != strInitSign)
            return FALSE;
        strExpected = CZKSimCAPlugin::Signature(it->second.m_strKey, strInitSign);
    }
    const BOOL bMatches = !strExpected.IsEmpty()
        && CPasswordDigest::Matches(strSignature.GetString(), strExpected.GetString());
    SecretWipe(strExpected);
    return bMatches;
}

void CZKSimCertDesk::RecordDoubleVerify(const CString& strTSID, const CString& strAccount, const CString& strSeqNo)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_doubleVerify.push_back({ strTSID, strAccount, strSeqNo });
}

std::vector<CZKSimCertDesk::CDoubleVerify> CZKSimCertDesk::GetDoubleVerifyLog()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_doubleVerify;
}
