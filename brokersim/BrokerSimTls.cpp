/*
 * Makes a fresh EC key for an authority and one for the server, signs a certificate for each and
 * loads the server's into an OpenSSL context. Create drives the helpers in that order and replaces
 * the members only after its checks have passed, so a failed call leaves the earlier context and
 * PEM text in place. The object owns the context, and callers of GetContext borrow it.
 */
#include "brokersim/BrokerSimTls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct CertFree {
    void operator()(X509* p) const { X509_free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        return false;
    // X509_add_ext stores a copy, so ext is freed here whether or not it was added.
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Without an issuer the certificate signs itself with its own key. The subject must be set before
// the issuer's name is read, since signer may be this same certificate, and signing comes last
// because it covers the fields set before it.
CertPtr MakeCert(EVP_PKEY* key, const char* cn, long serial, X509* issuer, EVP_PKEY* issuerKey, bool bCa)
{
    CertPtr cert(X509_new());
    if (!cert)
        return nullptr;
    // The field counts from zero: 2 stands for X.509 v3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starts an hour back, so that a client whose clock is a little slow still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24L * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = bCa ? AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE")
            && AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign")
                  : AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE")
            && AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")
            && AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    if (!ok || X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0)
        return nullptr;
    return cert;
}

std::string ToPem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own memory, so the text is copied before the BIO is freed.
    std::string pem(data, static_cast<size_t>(length));
    BIO_free(bio);
    return pem;
}

} // namespace

CBrokerSimTls::~CBrokerSimTls()
{
    SSL_CTX_free(m_pContext);
}

bool CBrokerSimTls::Create(bool bSelfSigned)
{
    KeyPtr caKey(EVP_EC_gen("P-256"));
    KeyPtr serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey)
        return false;
    CertPtr ca = MakeCert(caKey.get(), "brokersim test CA", 1, nullptr, nullptr, true);
    if (!ca)
        return false;
    CertPtr server = bSelfSigned ? MakeCert(serverKey.get(), "127.0.0.1", 2, nullptr, nullptr, false)
                                 : MakeCert(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get(), false);
    if (!server)
        return false;

    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (ctx == nullptr)
        return false;
    // The context takes its own references, so the smart pointers may drop theirs on return.
    if (SSL_CTX_use_certificate(ctx, server.get()) != 1 || SSL_CTX_use_PrivateKey(ctx, serverKey.get()) != 1) {
        SSL_CTX_free(ctx);
        return false;
    }
    SSL_CTX_free(m_pContext);
    m_pContext = ctx;
    m_strCaPem = ToPem(ca.get());
    return true;
}
