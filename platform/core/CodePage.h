// Code pages: CP_ACP and CP_OEMCP are UTF-8 in this program; 950 (Big5) and
// 936 (GBK) go through iconv. WCHAR text is UTF-16 with surrogate pairs.
// Bytes that do not decode become U+FFFD unless MB_ERR_INVALID_CHARS is given.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_UTF7 65000
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008

#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_COMPOSITECHECK 0x00000200
#define WC_NO_BEST_FIT_CHARS 0x00000400

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByteStr, int multiByteLen, LPWSTR wideStr,
                        int wideLen);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideStr, int wideLen, LPSTR multiByteStr,
                        int multiByteLen, LPCSTR defaultChar, LPBOOL usedDefaultChar);

UINT GetACP();
UINT GetOEMCP();
BOOL IsValidCodePage(UINT codePage);
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar);
BOOL IsDBCSLeadByte(BYTE testChar);

// Converts len bytes (-1: up to the NUL) between code pages. Strict (lossy FALSE)
// fails on any invalid or unmappable byte and leaves out empty; lossy puts '?'
// for what cannot be encoded and U+FFFD for what cannot be decoded, a lead
// byte cut at the end included.
BOOL ZulConvert(LPCSTR in, int len, UINT fromCp, UINT toCp, CString& out, BOOL lossy);
CString ZulBig5ToUtf8(const CString& big5);
CString ZulUtf8ToBig5(const CString& utf8);
BOOL ZulIsUtf8(LPCSTR text, int len);
// Orders UTF-8 texts as their Big5 bytes; what Big5 lacks sorts after, by its
// UTF-8 bytes. Like strcmp: <0, 0, >0.
int ZulCompareBig5(LPCSTR a, LPCSTR b);
// The bytes that order as ZulCompareBig5 does, for sorts that convert each text once.
std::string ZulBig5SortKey(LPCSTR text);
