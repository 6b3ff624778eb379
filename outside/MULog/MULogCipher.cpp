#include "outside/MULog/MULogCipher.h"

#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"

#include <nettle/base64.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const size_t kKeySize = 32;
const size_t kNonceSize = 12;
const char kMark = '~';

bool RandomBytes(unsigned char* out, size_t size)
{
    while (size > 0) {
        ssize_t n = ::getrandom(out, size, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadKey(const std::string& path, unsigned char* key)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && static_cast<size_t>(st.st_size) == kKeySize && ::read(fd, key, kKeySize) == static_cast<ssize_t>(kKeySize);
    ::close(fd);
    return ok;
}

bool CreateKey(const std::string& path, unsigned char* key)
{
    if (!RandomBytes(key, kKeySize))
        return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, key, kKeySize) == static_cast<ssize_t>(kKeySize) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

// The key is read or made once per process; a second process that races us
// to create it reads the one that won.
const unsigned char* Key()
{
    static std::mutex lock;
    static unsigned char key[kKeySize];
    static bool loaded = false;
    std::lock_guard<std::mutex> guard(lock);
    if (loaded)
        return key;
    std::string path = CMULogCipher::KeyPath();
    std::string folder = path.substr(0, path.rfind('/'));
    ZulCreateFolderTree(ZulWindowsPath(folder));
    loaded = ReadKey(path, key) || CreateKey(path, key) || ReadKey(path, key);
    return loaded ? key : nullptr;
}

} // namespace

std::string CMULogCipher::KeyPath()
{
    return ZulNativePath(ZulWritableRootWindows() + "\\Config\\LogKey.bin");
}

BOOL CMULogCipher::EncryptText(std::string& text)
{
    const unsigned char* key = Key();
    if (key == nullptr)
        return FALSE;
    std::vector<unsigned char> sealed(kNonceSize + text.size() + GCM_DIGEST_SIZE);
    if (!RandomBytes(sealed.data(), kNonceSize))
        return FALSE;
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, key);
    gcm_aes256_set_iv(&ctx, kNonceSize, sealed.data());
    gcm_aes256_encrypt(&ctx, text.size(), sealed.data() + kNonceSize, reinterpret_cast<const uint8_t*>(text.data()));
    gcm_aes256_digest(&ctx, GCM_DIGEST_SIZE, sealed.data() + kNonceSize + text.size());
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(sealed.size()), '\0');
    base64_encode_raw(encoded.data(), sealed.size(), sealed.data());
    text = kMark + encoded;
    return TRUE;
}

BOOL CMULogCipher::DecryptText(const CString& field, CString& plain)
{
    if (field.IsEmpty() || field[0] != kMark) {
        plain = field;
        return TRUE;
    }
    const unsigned char* key = Key();
    if (key == nullptr)
        return FALSE;
    std::string encoded(field.GetString() + 1, static_cast<size_t>(field.GetLength() - 1));
    std::vector<unsigned char> sealed(BASE64_DECODE_LENGTH(encoded.size()));
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    size_t length = sealed.size();
    if (!base64_decode_update(&decoder, &length, sealed.data(), encoded.size(), encoded.data())
        || !base64_decode_final(&decoder) || length < kNonceSize + GCM_DIGEST_SIZE)
        return FALSE;
    size_t textLength = length - kNonceSize - GCM_DIGEST_SIZE;
    std::string text(textLength, '\0');
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, key);
    gcm_aes256_set_iv(&ctx, kNonceSize, sealed.data());
    gcm_aes256_decrypt(&ctx, textLength, reinterpret_cast<uint8_t*>(text.data()), sealed.data() + kNonceSize);
    uint8_t digest[GCM_DIGEST_SIZE];
    gcm_aes256_digest(&ctx, GCM_DIGEST_SIZE, digest);
    if (nettle_memeql_sec(digest, sealed.data() + kNonceSize + textLength, GCM_DIGEST_SIZE) == 0)
        return FALSE;
    plain = CString(text);
    return TRUE;
}
