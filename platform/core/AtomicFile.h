// Saves a file so that a process killed while saving leaves either the old
// file or the new one, never a torn one: the bytes go to a temporary file in
// the target's folder, which Commit() syncs and renames over the target.
// The temporary file's name carries its writer's pid, so that the next save
// of the target removes what a killed save left. Failures return FALSE with
// errno set.
#pragma once

#include "platform/core/Types.h"

#include <string>

class CAtomicFile {
public:
    CAtomicFile() = default;
    // Discards what was not committed.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Starts a new content for nativePath. A replaced file keeps its
    // permissions (a file of secrets stays private); a new one gets 0644
    // minus the umask.
    BOOL Create(const std::string& nativePath);
    BOOL Write(const void* lpBuf, SIZE_T nCount);
    BOOL Commit();
    void Discard();

    BOOL IsOpen() const { return m_fd >= 0; }
    // The temporary file, open for reading and writing, for callers that
    // seek and read back what they wrote.
    int GetDescriptor() const { return m_fd; }
    const std::string& GetTargetPath() const { return m_target; }

private:
    int m_fd = -1;
    std::string m_target;
    std::string m_temp;
};
