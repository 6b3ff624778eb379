#include "outside/ZKProxy2/ZKSimCAPlugin.h"

#include "outside/ZKProxy2/ZKRecordText.h"

#include <nettle/hmac.h>
#include <nettle/sha2.h>

namespace {

CString Hex(const uint8_t* pBytes, size_t nBytes)
{
    static const char kDigits[] = "0123456789abcdef";
    CString str;
    for (size_t i = 0; i < nBytes; ++i) {
        str += kDigits[pBytes[i] >> 4];
        str += kDigits[pBytes[i] & 0x0F];
    }
    return str;
}

} // namespace

CZKSimCAPlugin& CZKSimCAPlugin::Get()
{
    static CZKSimCAPlugin s_plugin;
    return s_plugin;
}

BOOL CZKSimCAPlugin::Init(LPCSTR pszParam)
{
    return pszParam != NULL;
}

BOOL CZKSimCAPlugin::Request(ZKP_CAREQUEST* pRequest)
{
    if (pRequest == NULL)
        return FALSE;
    const CString strText1 = ZKPGetText(pRequest->szText1, sizeof pRequest->szText1);
    const CString strText2 = ZKPGetText(pRequest->szText2, sizeof pRequest->szText2);
    switch (pRequest->nCommand) {
    case ZKP_CA_CMD_STATE: {
        if (strText1.IsEmpty())
            return FALSE;
        int nState = ZKP_CA_STATE_VALID;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            auto it = m_states.find(strText1);
            if (it != m_states.end())
                nState = it->second;
        }
        pRequest->nValue = nState;
        ZKPPutText(pRequest->szText2, sizeof pRequest->szText2, SequenceNumber(strText1));
        return TRUE;
    }
    case ZKP_CA_CMD_IDENTITY:
        return !strText1.IsEmpty();
    case ZKP_CA_CMD_SIGN: {
        CString strSignature = Signature(strText1, strText2);
        if (strSignature.IsEmpty())
            return FALSE;
        ZKPPutText(pRequest->szText2, sizeof pRequest->szText2, strSignature);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CZKSimCAPlugin::Finish()
{
}

void CZKSimCAPlugin::SetState(LPCSTR pszSigner, int nState)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_states[pszSigner] = nState;
}

CString CZKSimCAPlugin::Signature(const CString& strKey, const CString& strData)
{
    if (strKey.IsEmpty())
        return CString();
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, static_cast<size_t>(strKey.GetLength()), reinterpret_cast<const uint8_t*>(strKey.GetString()));
    hmac_sha256_update(&ctx, static_cast<size_t>(strData.GetLength()), reinterpret_cast<const uint8_t*>(strData.GetString()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&ctx, sizeof digest, digest);
    return Hex(digest, sizeof digest);
}

CString CZKSimCAPlugin::SequenceNumber(const CString& strSigner)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, static_cast<size_t>(strSigner.GetLength()), reinterpret_cast<const uint8_t*>(strSigner.GetString()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    return "SIM" + Hex(digest, 8);
}
