// The fixed text pages' directory: root group 7 ("HK") has groups whose
// sub-groups list the page symbols. Blocks are freed with ZNFreeBuffer.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/Types.h"

#include <cstddef>

const int ZN_FIXPAGE_ROOT_GROUP = 7;
const int ZN_GROUP_CODE_SIZE = 66;
const int ZN_PAGE_SYMBOL_SIZE = 91;

// 72 bytes of ZNGetSubGroup.
struct ZNGroupEntry {
    short m_nGroupID;
    char m_szCode[ZN_GROUP_CODE_SIZE];
    int m_bHasSubGroups;
};
static_assert(offsetof(ZNGroupEntry, m_bHasSubGroups) == 68);
static_assert(sizeof(ZNGroupEntry) == 72);

// 93 bytes of ZNGetGroupSymbol: the page symbol at 2.
struct ZNGroupSymbol {
    char m_reserved[2];
    char m_szSymbol[ZN_PAGE_SYMBOL_SIZE];
};
static_assert(sizeof(ZNGroupSymbol) == 93);

// An unknown group is FALSE; one without sub-groups or symbols an empty block.
BOOL ZNGetSubGroup(int nGroupID, const char* pszCode, void** ppEntries, int* pnCount);
BOOL ZNGetGroupSymbol(int nGroupID, const char* pszCode, void** ppSymbols, int* pnCount, int nFlag);

const int ZN_FIXPAGE_COLUMNS = 80;
const int ZN_FIXPAGE_ROWS = 23;

// "0100.HK" (any case of the suffix) is page 100, a Taiwan stock its field
// page (ZNFieldPages.h); -1 for a symbol that names neither.
int ZNFixPageID(const char* pszSymbol);
// Up to nLength bytes of the page from nStart into pBuffer, row by row with
// ZN_FIXPAGE_COLUMNS bytes a row (of a field page: nLength fields from
// field nStart); 0 for an unknown page or a range outside it.
int ZNReadFixPage(int nPageID, int nStart, int nLength, char* pBuffer);

// Kind 24: a page's changed bytes as "start,length" parts split by ';'; an
// empty text is the whole page.
struct ZNFixPageNotify {
    char m_szCode[20];
    short m_nPageID;
    char m_szRanges[ZN_NOTIFY_SIZE - 22];
};
static_assert(offsetof(ZNFixPageNotify, m_szRanges) == 22);

// The heading row carries the server's minute: each page tells it changed.
class CZNNotifier;
void ZNPostFixPageHeadings(CZNNotifier& notifier);
