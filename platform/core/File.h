// CFile over a POSIX file descriptor, with 64-bit positions as MFC 7 and later.
// Paths are the system's texts in either separator form, matched without case;
// GetFilePath and kin give the backslash form. Opening with modeCreate and
// without modeNoTruncate saves atomically (see AtomicFile.h): the target keeps
// its old content until Close, and Abort leaves it untouched.
#pragma once

#include "platform/core/AtomicFile.h"
#include "platform/core/FileException.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <memory>

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size;
    BYTE m_attribute;
    BYTE _m_padding;
    TCHAR m_szFullName[MAX_PATH];
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x00000,
        modeWrite = 0x00001,
        modeReadWrite = 0x00002,
        shareCompat = 0x00000,
        shareExclusive = 0x00010,
        shareDenyWrite = 0x00020,
        shareDenyRead = 0x00030,
        shareDenyNone = 0x00040,
        modeNoInherit = 0x00080,
        typeUnicode = 0x00400,
        modeCreate = 0x01000,
        modeNoTruncate = 0x02000,
        typeText = 0x04000,
        typeBinary = 0x08000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };
    enum Attribute {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    static const HANDLE hFileNull;

    CFile();
    // Wraps an open descriptor given as a handle; Close closes it, the
    // destructor leaves it open.
    explicit CFile(HANDLE hFile);
    // Throws CFileException* when the file cannot be opened.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    // An open file is closed and an atomic save committed, unless an
    // exception is unwinding through the owner: then the save is discarded.
    ~CFile() override;

    operator HANDLE() const { return m_hFile; }

    virtual ULONGLONG GetPosition() const;
    BOOL GetStatus(CFileStatus& rStatus) const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFilePath() const;
    virtual void SetFilePath(LPCTSTR lpszNewName);

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    // A second object on the same open file, sharing its position.
    virtual CFile* Duplicate() const;

    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void PASCAL Remove(LPCTSTR lpszFileName);
    static BOOL PASCAL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    // Sets the file's access and modification times; the rest of the
    // status is not written here.
    static void PASCAL SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);

    ULONGLONG SeekToEnd();
    void SeekToBegin();

    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetLength() const;

    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);

    // Locks held by an open file, not by a process, so that two CFile
    // objects of one process exclude each other as on Windows.
    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);

    virtual void Abort();
    virtual void Flush();
    virtual void Close();

    HANDLE m_hFile;

protected:
    int Descriptor() const;
    [[noreturn]] void ThrowErrno(int nErrno) const;

    BOOL m_bCloseOnDelete;
    CString m_strFileName;

private:
    BOOL FinishClose(int* pErrno);

    std::unique_ptr<CAtomicFile> m_pAtomic;
    int m_nUncaughtAtOpen = 0;
};
