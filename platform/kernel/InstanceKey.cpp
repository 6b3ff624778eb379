#include "platform/kernel/InstanceKey.h"

#include "platform/kernel/AppPaths.h"

#include <cstdlib>
#include <nettle/base16.h>
#include <nettle/sha2.h>

std::string ZulInstanceKey()
{
    std::string root = ZulWritableRoot();
    if (char* real = ::realpath(root.c_str(), nullptr)) {
        root = real;
        std::free(real);
    }
    return ZulDigestKey(root);
}

std::string ZulDigestKey(const std::string& text)
{
    struct sha256_ctx ctx;
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_init(&ctx);
    sha256_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    sha256_digest(&ctx, sizeof digest, digest);
    constexpr size_t kKeyBytes = 8;
    char hex[BASE16_ENCODE_LENGTH(kKeyBytes)];
    base16_encode_update(hex, kKeyBytes, digest);
    return std::string(hex, sizeof hex);
}
