// The maker's section-file library: a file of named byte entries under a
// section. Each file is one SQLite table of (section, name, value) rows.
#pragma once

#include "platform/core/Types.h"

#define SSFILE_MODE_READ 17
#define SSFILE_MODE_CREATE 50

class ISSFile {
public:
    // Non-zero when the section holds an entry of that name.
    virtual BOOL Exists(LPCTSTR lpszName) = 0;
    // An empty entry; an existing one keeps its value.
    virtual BOOL Create(LPCTSTR lpszName) = 0;
    virtual BOOL GetSize(LPCTSTR lpszName, DWORD* pdwSize) = 0;
    // nSize bytes from dwOffset into pBuffer; FALSE when the entry holds fewer.
    virtual BOOL Read(LPCTSTR lpszName, void* pBuffer, DWORD nSize, DWORD dwOffset) = 0;
    // The entry's value becomes the nSize bytes.
    virtual BOOL Write(LPCTSTR lpszName, const void* pBuffer, DWORD nSize) = 0;
    // Closes the file and frees the object. A file created for writing
    // takes its path only now, whole, in place of what was there; FALSE
    // when it could not.
    virtual BOOL Release() = 0;
    // Closes and frees without keeping anything: a file created for
    // writing leaves nothing behind and what was at its path stays.
    virtual void Discard() = 0;

protected:
    virtual ~ISSFile() = default;
};

// Mode 17 opens an existing file to read, mode 50 creates one to write (in a
// temporary beside the path until Release). A negative result is a failure;
// otherwise *ppFile holds the open file.
int ssFileOpen(LPCTSTR lpszPath, LPCTSTR lpszSection, int nReserved, int nMode, ISSFile** ppFile);
