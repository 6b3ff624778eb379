// CStdioFile: line-oriented text over CFile. Text mode (the default, as the C
// runtime's) writes "\n" as "\r\n" and reads "\r\n" as "\n", as Windows does;
// typeBinary passes bytes as they are. Writes go straight to the file.
#pragma once

#include "platform/core/File.h"

#include <string>

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Throws CFileException* when the file cannot be opened.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;

    virtual void WriteString(LPCTSTR lpsz);
    // Up to nMax - 1 bytes of one line, its "\n" kept; NULL at the end.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // One line without its "\n" or "\r\n"; FALSE at the end with nothing read.
    virtual BOOL ReadString(CString& rString);

    ULONGLONG GetPosition() const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    void SetLength(ULONGLONG dwNewLen) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    // Nothing is buffered for writing, and like fflush this does not sync the disk.
    void Flush() override;
    void Abort() override;
    void Close() override;

private:
    BOOL FillReadAhead();
    // Moves the file back to the first byte not yet handed out.
    void DropReadAhead();
    BOOL NextChar(char& ch);
    BOOL PeekChar(char& ch);

    BOOL m_bText = TRUE;
    std::string m_readAhead;
    size_t m_nNext = 0;
};
