#include "outside/ZNProxy/ZNFixPages.h"

#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNServer.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A node of the directory; the pages lie in the leaves.
struct PageGroup {
    int nID;
    int nParentID;
    const char* pszCode;
    int nFirstPage;
    int nLastPage;
};

// Index boards, then top movers, as the simulated market writes them.
const PageGroup kGroups[] = {
    {71, ZN_FIXPAGE_ROOT_GROUP, "HKINDEX", 0, -1},
    {711, 71, "HKINDEX.BOARD", 100, 103},
    {712, 71, "HKINDEX.SECTOR", 104, 106},
    {72, ZN_FIXPAGE_ROOT_GROUP, "HKMOVER", 0, -1},
    {721, 72, "HKMOVER.GAIN", 107, 109},
    {722, 72, "HKMOVER.VOLUME", 110, 112},
};

BOOL HasChildren(int nID)
{
    for (const PageGroup& group : kGroups)
        if (group.nParentID == nID)
            return TRUE;
    return FALSE;
}

// The root is known by its id alone; the others by id and, when given, code.
const PageGroup* FindGroup(int nID, const char* pszCode)
{
    for (const PageGroup& group : kGroups)
        if (group.nID == nID && (pszCode == nullptr || *pszCode == '\0' || strcmp(group.pszCode, pszCode) == 0))
            return &group;
    return nullptr;
}

const PageGroup* GroupOfPage(int nPage)
{
    for (const PageGroup& group : kGroups)
        if (nPage >= group.nFirstPage && nPage <= group.nLastPage)
            return &group;
    return nullptr;
}

void PutRow(std::string& page, int nRow, const char* pszText)
{
    size_t nLength = std::min(strlen(pszText), static_cast<size_t>(ZN_FIXPAGE_COLUMNS));
    page.replace(static_cast<size_t>(nRow) * ZN_FIXPAGE_COLUMNS, nLength, pszText, nLength);
}

// A heading with the server's date and minute, then the market's listings from a
// place that differs by page.
std::string MakePage(const PageGroup& group, int nPage)
{
    std::string page(static_cast<size_t>(ZN_FIXPAGE_COLUMNS) * ZN_FIXPAGE_ROWS, ' ');
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    char szRow[ZN_FIXPAGE_COLUMNS * 2];
    const int nTime = server.Clock().GetServerTime();
    snprintf(szRow, sizeof(szRow), "%04d.HK  %-24s %08d %02d:%02d", nPage, group.pszCode, server.Clock().GetServerDate(),
        nTime / 10000, nTime / 100 % 100);
    PutRow(page, 0, szRow);
    PutRow(page, 1, std::string(ZN_FIXPAGE_COLUMNS, '-').c_str());
    if (!server.Feed().IsOpen())
        return page;
    const CSimMarket& market = server.Feed().Market();
    int nCount = market.GetCount();
    const int nListRows = ZN_FIXPAGE_ROWS - 2;
    for (int i = 0; i < nListRows && i < nCount; ++i) {
        const CSimInstrument& instrument = market.GetInstrument(((nPage - 100) * nListRows + i) % nCount);
        snprintf(szRow, sizeof(szRow), "%-16s %-10s %8ld", static_cast<LPCSTR>(instrument.m_strCode),
            static_cast<LPCSTR>(instrument.m_strExchange), static_cast<long>(instrument.m_nLotSize));
        PutRow(page, 2 + i, szRow);
    }
    return page;
}

} // namespace

int ZNReadFixPage(int nPageID, int nStart, int nLength, char* pBuffer)
{
    const PageGroup* pGroup = GroupOfPage(nPageID);
    const int nSize = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
    if (pGroup == nullptr || pBuffer == nullptr || nStart < 0 || nLength < 1 || nStart >= nSize)
        return 0;
    std::string page = MakePage(*pGroup, nPageID);
    int nCount = std::min(nLength, nSize - nStart);
    memcpy(pBuffer, page.data() + nStart, static_cast<size_t>(nCount));
    return nCount;
}

int ZNFixPageID(const char* pszSymbol)
{
    if (pszSymbol == nullptr || strlen(pszSymbol) != 7 || strcasecmp(pszSymbol + 4, ".HK") != 0)
        return -1;
    int nPage = 0;
    for (int i = 0; i < 4; ++i) {
        if (pszSymbol[i] < '0' || pszSymbol[i] > '9')
            return -1;
        nPage = nPage * 10 + (pszSymbol[i] - '0');
    }
    return GroupOfPage(nPage) != nullptr ? nPage : -1;
}

BOOL ZNGetSubGroup(int nGroupID, const char* pszCode, void** ppEntries, int* pnCount)
{
    if (nGroupID != ZN_FIXPAGE_ROOT_GROUP && FindGroup(nGroupID, pszCode) == nullptr)
        return FALSE;
    std::vector<ZNGroupEntry> entries;
    for (const PageGroup& group : kGroups) {
        if (group.nParentID != nGroupID)
            continue;
        ZNGroupEntry entry = {};
        entry.m_nGroupID = static_cast<short>(group.nID);
        strncpy(entry.m_szCode, group.pszCode, sizeof(entry.m_szCode) - 1);
        entry.m_bHasSubGroups = HasChildren(group.nID);
        entries.push_back(entry);
    }
    return ZNHandOut(entries, reinterpret_cast<char**>(ppEntries), pnCount);
}

BOOL ZNGetGroupSymbol(int nGroupID, const char* pszCode, void** ppSymbols, int* pnCount, int)
{
    const PageGroup* pGroup = FindGroup(nGroupID, pszCode);
    if (pGroup == nullptr)
        return FALSE;
    std::vector<ZNGroupSymbol> symbols;
    for (int nPage = pGroup->nFirstPage; nPage <= pGroup->nLastPage; ++nPage) {
        ZNGroupSymbol symbol = {};
        snprintf(symbol.m_szSymbol, sizeof(symbol.m_szSymbol), "%04d.HK", nPage);
        symbols.push_back(symbol);
    }
    return ZNHandOut(symbols, reinterpret_cast<char**>(ppSymbols), pnCount);
}

void ZNPostFixPageHeadings(CZNNotifier& notifier)
{
    if (!notifier.HasWindow())
        return;
    for (const PageGroup& group : kGroups) {
        for (int nPage = group.nFirstPage; nPage <= group.nLastPage; ++nPage) {
            ZNFixPageNotify record = {};
            snprintf(record.m_szCode, sizeof(record.m_szCode), "%04d.HK", nPage);
            record.m_nPageID = static_cast<short>(nPage);
            snprintf(record.m_szRanges, sizeof(record.m_szRanges), "0,%d", ZN_FIXPAGE_COLUMNS);
            notifier.Post(ZNS_SymbolFixPageChange, &record, sizeof(record));
        }
    }
}
