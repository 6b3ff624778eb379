#include "platform/kernel/FileVersionInfo.h"

#include "platform/kernel/Error.h"

#include <atomic>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <strings.h>

namespace {

std::atomic<FILEVERSIONLOADER> g_loader{nullptr};

// The block a caller holds: a header, the fixed record, the translations,
// then NUL-ended key and value texts. Offsets keep the records 4-aligned.
const DWORD kBlockMagic = 0x4956565Au; // "ZVVI"

struct BlockHeader {
    DWORD magic;
    DWORD size;
    VS_FIXEDFILEINFO fixed;
    DWORD translationCount;
    DWORD stringCount;
};

BOOL LoadRecord(LPCTSTR fileName, ZUL_VERSIONRECORD& record)
{
    FILEVERSIONLOADER loader = g_loader.load(std::memory_order_acquire);
    if (loader == nullptr) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return FALSE;
    }
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    if (!loader(fileName, record))
        return FALSE;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

DWORD BlockSize(const ZUL_VERSIONRECORD& record)
{
    size_t size = sizeof(BlockHeader) + record.translations.size() * sizeof(DWORD);
    for (const auto& entry : record.strings)
        size += entry.first.size() + 1 + entry.second.size() + 1;
    return static_cast<DWORD>(size);
}

void WriteBlock(const ZUL_VERSIONRECORD& record, BYTE* out)
{
    BlockHeader header{};
    header.magic = kBlockMagic;
    header.size = BlockSize(record);
    header.fixed = record.fixed;
    header.translationCount = static_cast<DWORD>(record.translations.size());
    header.stringCount = static_cast<DWORD>(record.strings.size());
    std::memcpy(out, &header, sizeof header);
    BYTE* p = out + sizeof header;
    for (const auto& translation : record.translations) {
        // Windows keeps the language first, then the code page.
        WORD pair[2] = {translation.first, translation.second};
        std::memcpy(p, pair, sizeof pair);
        p += sizeof pair;
    }
    for (const auto& entry : record.strings) {
        std::memcpy(p, entry.first.c_str(), entry.first.size() + 1);
        p += entry.first.size() + 1;
        std::memcpy(p, entry.second.c_str(), entry.second.size() + 1);
        p += entry.second.size() + 1;
    }
}

const char* SkipSeparators(const char* p)
{
    while (*p == '\\' || *p == '/')
        ++p;
    return p;
}

// TRUE when PATH starts with the component NAME; PATH then points past it.
bool TakeComponent(const char*& path, const char* name)
{
    size_t length = std::strlen(name);
    if (strncasecmp(path, name, length) != 0)
        return false;
    if (path[length] != '\0' && path[length] != '\\' && path[length] != '/')
        return false;
    path = SkipSeparators(path + length);
    return true;
}

bool SameKey(const char* stored, const char* asked)
{
    for (;; ++stored, ++asked) {
        char a = *stored == '/' ? '\\' : *stored;
        char b = *asked == '/' ? '\\' : *asked;
        if (a == '\0' || b == '\0')
            return a == b;
        if (a == '\\' || b == '\\') {
            if (a != b)
                return false;
            continue;
        }
        if (std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b)))
            return false;
    }
}

} // namespace

void SetFileVersionLoader(FILEVERSIONLOADER loader)
{
    g_loader.store(loader, std::memory_order_release);
}

DWORD GetFileVersionInfoSize(LPCTSTR lptstrFilename, LPDWORD lpdwHandle)
{
    if (lpdwHandle != nullptr)
        *lpdwHandle = 0;
    ZUL_VERSIONRECORD record;
    if (!LoadRecord(lptstrFilename, record))
        return 0;
    return BlockSize(record);
}

BOOL GetFileVersionInfo(LPCTSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, LPVOID lpData)
{
    if (lpData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ZUL_VERSIONRECORD record;
    if (!LoadRecord(lptstrFilename, record))
        return FALSE;
    if (dwLen < BlockSize(record)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    WriteBlock(record, static_cast<BYTE*>(lpData));
    return TRUE;
}

BOOL VerQueryValue(LPCVOID pBlock, LPCTSTR lpSubBlock, LPVOID* lplpBuffer, PUINT puLen)
{
    if (pBlock == nullptr || lpSubBlock == nullptr || lplpBuffer == nullptr)
        return FALSE;
    const BYTE* block = static_cast<const BYTE*>(pBlock);
    BlockHeader header;
    std::memcpy(&header, block, sizeof header);
    if (header.magic != kBlockMagic)
        return FALSE;
    UINT length = 0;
    void* found = nullptr;
    const char* path = SkipSeparators(lpSubBlock);
    BYTE* data = const_cast<BYTE*>(block);
    if (*path == '\0') {
        found = data + offsetof(BlockHeader, fixed);
        length = sizeof(VS_FIXEDFILEINFO);
    } else if (TakeComponent(path, "VarFileInfo")) {
        if (!TakeComponent(path, "Translation") || *path != '\0' || header.translationCount == 0)
            return FALSE;
        found = data + sizeof(BlockHeader);
        length = header.translationCount * sizeof(DWORD);
    } else if (TakeComponent(path, "StringFileInfo")) {
        const char* p = reinterpret_cast<const char*>(block + sizeof(BlockHeader) +
                                                      header.translationCount * sizeof(DWORD));
        for (DWORD i = 0; i < header.stringCount && found == nullptr; ++i) {
            const char* key = p;
            const char* value = key + std::strlen(key) + 1;
            p = value + std::strlen(value) + 1;
            if (SameKey(key, path)) {
                found = const_cast<char*>(value);
                length = static_cast<UINT>(std::strlen(value) + 1);
            }
        }
    }
    if (found == nullptr)
        return FALSE;
    *lplpBuffer = found;
    if (puLen != nullptr)
        *puLen = length;
    return TRUE;
}
