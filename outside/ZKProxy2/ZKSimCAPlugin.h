// The test brokerage's certificate plug-in: it holds each identity's
// certificate, answers its state with the certificate's sequence number and
// signs with HMAC-SHA256 under the signer key. Commands: 4 the state of the
// signer in the first text (the sequence number replaces the second text);
// 1 signs the second text under the key in the first text; 0 takes the
// identity in the first text and its argument in the second.
#pragma once

#include "outside/ZKProxy2/CAPlugin.h"
#include "platform/core/String.h"

#include <map>
#include <mutex>

#define ZKP_SIM_CA_CLSID "{5A4B5032-5349-4D43-4150-4C5547494E31}"
#define ZKP_CA_CMD_IDENTITY 0
#define ZKP_CA_CMD_SIGN 1
#define ZKP_CA_CMD_STATE 4
// The state of a valid certificate.
#define ZKP_CA_STATE_VALID 1

class CZKSimCAPlugin : public ICAPlugin {
public:
    static CZKSimCAPlugin& Get();

    BOOL Init(LPCSTR pszParam) override;
    BOOL Request(ZKP_CAREQUEST* pRequest) override;
    void Finish() override;

    // A signer's certificate state from now on (1 unless set).
    void SetState(LPCSTR pszSigner, int nState);
    // Lower-case hex; empty without a key.
    static CString Signature(const CString& strKey, const CString& strData);
    static CString SequenceNumber(const CString& strSigner);

private:
    std::mutex m_lock;
    std::map<CString, int> m_states;
};
