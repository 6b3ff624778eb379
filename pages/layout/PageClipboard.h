// One pane of a page through the clipboard, in the program's own format: the
// pane's record as page XML, stored as one archive string, so that another
// running instance can paste it.
#pragma once

#include "platform/afx.h"

#include <string>

class CPaneLayout;
class CWnd;

#define PAGECLIPBOARD_FORMAT_NAME "ZUL 1.0 Clip board Data"

class CPageClipboard {
public:
    static UINT GetFormat();
    // The clipboard opens with pOwner in both directions; errors 20001
    // (clipboard) and 20003 (pane text) are set on failure.
    BOOL Copy(const CPaneLayout* pEntry, CWnd* pOwner);
    BOOL IsAvailable() const;
    // A block that does not read is removed from the clipboard.
    BOOL Paste(CPaneLayout* pEntry, CWnd* pOwner);

    // A string as an archive stores it: a length of 1, 3 or 7 bytes, then
    // the characters without a terminating zero.
    static std::string EncodeArchiveString(const CString& strText);
    // FALSE when the block is shorter than its length says.
    static BOOL DecodeArchiveString(const BYTE* pData, size_t nSize, CString& strText);
};
