// A throw-away certificate authority and a server certificate for 127.0.0.1
// and localhost, made in memory when a TLS service starts. The CA's PEM text
// is what a client is told to trust; nothing is trusted system-wide.
#pragma once

#include <string>

typedef struct ssl_ctx_st SSL_CTX;

class CBrokerSimTls {
public:
    CBrokerSimTls() = default;
    ~CBrokerSimTls();
    CBrokerSimTls(const CBrokerSimTls&) = delete;
    CBrokerSimTls& operator=(const CBrokerSimTls&) = delete;

    // bSelfSigned: the server certificate signs itself, so no client that
    // trusts only the CA accepts it.
    bool Create(bool bSelfSigned);

    SSL_CTX* GetContext() const { return m_pContext; }
    const std::string& GetCaPem() const { return m_strCaPem; }

private:
    SSL_CTX* m_pContext = nullptr;
    std::string m_strCaPem;
};
