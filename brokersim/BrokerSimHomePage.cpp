/*
 * Builds a home page that greets a user when the request's code decrypts to the very name the
 * request gives. Answer hands the three headers to CheckedUser, which joins the time and the
 * constant into a seed and lets Unseal open the code. Each failure on the way ends as an empty
 * user, and so as the notice page and not as an error. Nothing is kept between calls.
 */
#include "brokersim/BrokerSimHomePage.h"

#include "brokersim/BrokerSimCrypto.h"
#include "brokersim/BrokerSimRequest.h"
#include "brokersim/BrokerSimText.h"

#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>

#include <cstdio>
#include <cstdlib>

const char CBrokerSimHomePage::kSeed[] = "5C1B8E2A-7D43-4F96-A0B5-3E9C6D21F784";

namespace {

const size_t kNonceSize = 12;

std::string Sha256(const std::string& text)
{
    sha256_ctx sha;
    sha256_init(&sha);
    sha256_update(&sha, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&sha, SHA256_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

// The digits are lower case, and this matters: Unseal hashes this text again, so upper case would
// give another key.
std::string Hex(const std::string& bytes)
{
    std::string out;
    char pair[3];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

} // namespace

bool CBrokerSimHomePage::Unseal(const std::string& seedText, const std::string& base64, std::string& plain)
{
    std::string sealed;
    plain.clear();
    // The sealed bytes are nonce, encrypted text and tag, 12 + n + 16. The size has to be checked
    // before nLength is worked out, as the unsigned subtraction would wrap below 28 bytes. With 33
    // bytes the text is 5 long.
    if (!CBrokerSimCrypto::Unbase64(base64, &sealed) || sealed.size() < kNonceSize + GCM_DIGEST_SIZE)
        return false;
    const std::string key = Sha256(Hex(Sha256(seedText)));
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()));
    gcm_aes256_set_iv(&ctx, kNonceSize, reinterpret_cast<const uint8_t*>(sealed.data()));
    const size_t nLength = sealed.size() - kNonceSize - GCM_DIGEST_SIZE;
    std::string text(nLength, '\0');
    gcm_aes256_decrypt(&ctx, nLength, reinterpret_cast<uint8_t*>(text.data()),
        reinterpret_cast<const uint8_t*>(sealed.data() + kNonceSize));
    uint8_t tag[GCM_DIGEST_SIZE];
    gcm_aes256_digest(&ctx, GCM_DIGEST_SIZE, tag);
    // The tag is ready once the whole text has gone through the decryption, so the comparison
    // comes last. Until it matches, plain stays empty and the decrypted text is dropped.
    if (!memeql_sec(tag, sealed.data() + kNonceSize + nLength, GCM_DIGEST_SIZE))
        return false;
    plain = text;
    return true;
}

std::string CBrokerSimHomePage::CheckedUser(const std::string& user, const std::string& time, const std::string& code)
{
    std::string plain;
    if (user.empty() || time.empty() || !Unseal(time + kSeed, BrokerSimUrlDecoded(code), plain) || plain != user)
        return std::string();
    return plain;
}

std::string CBrokerSimHomePage::Answer(const CBrokerSimRequest& request)
{
    const std::string user = CheckedUser(request.Header("MUC-USER"), request.Header("MUC-TIME"), request.Header("MUC-CODE"));
    const std::string title = user.empty() ? "首頁" : "首頁 " + Escaped(user);
    const std::string body = user.empty() ? "<p>未能辨識使用者，請重新登入。</p>"
                                          : "<h2>歡迎 " + Escaped(user) + "</h2><p>您已登入模擬券商。</p>";
    return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body + "</body></html>";
}
