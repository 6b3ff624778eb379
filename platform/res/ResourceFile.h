// A file a picture resource names, read at its first use: a start loads
// every pack whole, and most of its pictures are never shown.
#pragma once

#include "platform/core/Types.h"

#include <mutex>
#include <string>
#include <vector>

class CResourceFile {
public:
    // PATH as the parser resolved it; a relative one is taken from the
    // current folder now, since a later use may come from another.
    explicit CResourceFile(const std::string& path);
    CResourceFile(const CResourceFile&) = delete;
    CResourceFile& operator=(const CResourceFile&) = delete;

    // The bytes, read at the first call from any thread; empty when the file
    // could not be read then, which the first call reports on stderr.
    const std::vector<BYTE>& Bytes() const;
    bool Readable() const;
    const std::string& Path() const { return m_path; }

    // The whole file at PATH, relative to the folder AT as openat takes them,
    // in one read; false when it cannot be read.
    static bool Read(int at, const char* path, std::vector<BYTE>& bytes);
    static bool Read(int at, const char* path, std::string& bytes);

private:
    void ReadOnce() const;

    std::string m_path;
    mutable std::once_flag m_once;
    mutable std::vector<BYTE> m_bytes;
    mutable bool m_readable = false;
};
