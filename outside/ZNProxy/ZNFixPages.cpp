/*
 * Serves numbered text pages of Hong Kong quotes, and the directory of groups that leads to them.
 * Each read builds its page afresh: MakePage gathers the listings under the server's lock, sorts
 * them as the page's group asks and writes the page's share into a grid of fixed-width rows. The
 * constant group table drives everything, from directory answers and page lookup to sort order and
 * change notices. Page numbers of the field page range go to the field page code instead.
 */
#include "outside/ZNProxy/ZNFixPages.h"

#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNServer.h"
#include "platform/core/CodePage.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A node of the directory; the pages lie in the leaves.
struct PageGroup {
    int nID;
    // Links the rows into a tree; ZN_FIXPAGE_ROOT_GROUP is the parent of the top groups and has no
    // row itself.
    int nParentID;
    // SortForGroup picks its order by this text, so a renamed group would fall back to plain code
    // order.
    const char* pszCode;
    // A first page above the last, as in 0 and -1, means no pages: GroupOfPage matches nothing and
    // the page loops do not run.
    int nFirstPage;
    int nLastPage;
    // What its pages' heading calls it; a group of groups has no pages.
    const char* pszTitle;
};

// Index boards, then top movers, as the simulated market writes them.
const PageGroup kGroups[] = {
    {71, ZN_FIXPAGE_ROOT_GROUP, "HKINDEX", 0, -1, ""},
    {711, 71, "HKINDEX.BOARD", 100, 103, "指數看板"},
    {712, 71, "HKINDEX.SECTOR", 104, 106, "分類指數成分股"},
    {72, ZN_FIXPAGE_ROOT_GROUP, "HKMOVER", 0, -1, ""},
    {721, 72, "HKMOVER.GAIN", 107, 109, "漲幅排行"},
    {722, 72, "HKMOVER.VOLUME", 110, 112, "成交量排行"},
};

// The page's texts are the server's, in Big5 as every quote text: a
// full-width character fills two of the page's columns, so the byte widths
// below are its column widths.
CString PageText(const char* pszUtf8)
{
    return ZulUtf8ToBig5(pszUtf8);
}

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
    // Exactly as many characters are replaced as are written, so the page keeps its size and later
    // rows their offsets. Longer text is cut at the row's width, shorter text leaves the blanks
    // behind it.
    size_t nLength = std::min(strlen(pszText), static_cast<size_t>(ZN_FIXPAGE_COLUMNS));
    page.replace(static_cast<size_t>(nRow) * ZN_FIXPAGE_COLUMNS, nLength, pszText, nLength);
}

// A Hong Kong symbol's figures as a page row shows them.
struct Listing {
    CString strCode;
    // One index tag of the instrument, shown in its own column and used as the sector sort key.
    CString strTag;
    BOOL bIndex = FALSE;
    double dPrice = 0;
    double dChange = 0;
    double dPercent = 0;
    long nVolume = 0;
    // At most one of this and bReferenceOnly is set; with neither, there is no usable reference
    // and the price column shows "--".
    BOOL bTraded = FALSE;
    BOOL bReferenceOnly = FALSE;
    int nDecimals = 2;
};

std::vector<Listing> HongKongListings(CZNServer& server)
{
    std::vector<Listing> listings;
    const CSimMarket& market = server.Feed().Market();
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& instrument = market.GetInstrument(i);
        if (instrument.m_strExchange != "HKEX"
            || (instrument.m_nKind != SIM_KIND_STOCK && instrument.m_nKind != SIM_KIND_INDEX))
            continue;
        Listing listing;
        listing.strCode = instrument.m_strCode;
        // Its sub-index stands for its sector; the main index is every member's.
        for (const CString& strTag : instrument.m_tags)
            if (listing.strTag.IsEmpty() || listing.strTag == "HSI")
                listing.strTag = strTag;
        listing.bIndex = instrument.m_nKind == SIM_KIND_INDEX;
        listing.nDecimals = instrument.m_nDecimals;
        int values[ZNF_COUNT];
        int nDate = 0;
        const BOOL bQuoted = server.Book().GetQuoteValues(i, values, &nDate);
        // The values are looked at only when the quote was found, as the array is not initialised.
        // A reference of 0 is ruled out because the percentage divides by it.
        const BOOL bRef = bQuoted && values[ZNF_REF] != ZN_NOVALUE && values[ZNF_REF] != 0;
        const double dScale = std::pow(10.0, instrument.m_nDecimals);
        if (bRef && values[ZNF_PRICE] != ZN_NOVALUE) {
            listing.bTraded = TRUE;
            listing.dPrice = values[ZNF_PRICE] / dScale;
            listing.dChange = (values[ZNF_PRICE] - values[ZNF_REF]) / dScale;
            // With two decimals, price 41000 on reference 40000 gives 410.00, a change of 10.00
            // and 2.5 percent.
            listing.dPercent = 100.0 * (values[ZNF_PRICE] - values[ZNF_REF]) / values[ZNF_REF];
            listing.nVolume = values[ZNF_TOTALVOLUME] != ZN_NOVALUE ? values[ZNF_TOTALVOLUME] : 0;
        } else if (bRef) {
            // Before its first trade a symbol shows the day's reference.
            listing.bReferenceOnly = TRUE;
            listing.dPrice = values[ZNF_REF] / dScale;
        }
        listings.push_back(listing);
    }
    return listings;
}

// The board lists indexes before stocks, the sectors by sector, the movers
// by their gain or their volume; ties by code.
void SortForGroup(const PageGroup& group, std::vector<Listing>& listings)
{
    const std::string strCode = group.pszCode;
    // Indexes appear on the board alone; the other groups rank stocks.
    if (strCode != "HKINDEX.BOARD")
        listings.erase(std::remove_if(listings.begin(), listings.end(), [](const Listing& l) { return l.bIndex; }),
            listings.end());
    // The final key of every order. Without it, equal listings would keep market order rather than
    // code order.
    auto byCode = [](const Listing& a, const Listing& b) { return a.strCode < b.strCode; };
    // Held as a std::function because each order is a lambda of its own type. They refer to
    // byCode, which must outlive the sort.
    std::function<bool(const Listing&, const Listing&)> before = byCode;
    if (strCode == "HKINDEX.BOARD")
        before = [&](const Listing& a, const Listing& b) { return a.bIndex != b.bIndex ? a.bIndex : byCode(a, b); };
    else if (strCode == "HKINDEX.SECTOR")
        before = [&](const Listing& a, const Listing& b) { return a.strTag != b.strTag ? a.strTag < b.strTag : byCode(a, b); };
    else if (strCode == "HKMOVER.GAIN")
        before = [&](const Listing& a, const Listing& b) {
            // Untraded stocks have 0 percent here and so land between the gainers and the losers;
            // in the volume order their 0 puts them last.
            return a.dPercent != b.dPercent ? a.dPercent > b.dPercent : byCode(a, b);
        };
    else if (strCode == "HKMOVER.VOLUME")
        before = [&](const Listing& a, const Listing& b) { return a.nVolume != b.nVolume ? a.nVolume > b.nVolume : byCode(a, b); };
    std::stable_sort(listings.begin(), listings.end(), before);
}

void FormatListing(const Listing& listing, char* pszRow, size_t nSize)
{
    if (!listing.bTraded) {
        // A row without a trade keeps the column widths of a traded one. Its last price is the
        // reference when there is one, and change and percentage stay dashes.
        char szLast[32] = "--";
        if (listing.bReferenceOnly)
            snprintf(szLast, sizeof(szLast), "%.*f", listing.nDecimals, listing.dPrice);
        snprintf(pszRow, nSize, "%-10s %-12s %12s %10s %8s %14s", static_cast<LPCSTR>(listing.strCode),
            static_cast<LPCSTR>(listing.strTag), szLast, "--", "--", "0");
        return;
    }
    // The percentage is seven columns plus its sign "%", which fills the eight columns the heading
    // gives it.
    snprintf(pszRow, nSize, "%-10s %-12s %12.*f %+10.*f %+7.2f%% %14ld", static_cast<LPCSTR>(listing.strCode),
        static_cast<LPCSTR>(listing.strTag), listing.nDecimals, listing.dPrice, listing.nDecimals, listing.dChange,
        listing.dPercent, listing.nVolume);
}

// A heading with the server's date and minute, the columns, then the group's
// share of the Hong Kong quotes: its listings spread over its pages in turn.
std::string MakePage(const PageGroup& group, int nPage)
{
    // Starts as blanks throughout, so rows that are never written still count in the page's fixed
    // size.
    std::string page(static_cast<size_t>(ZN_FIXPAGE_COLUMNS) * ZN_FIXPAGE_ROWS, ' ');
    CZNServer& server = CZNServer::Get();
    // Held until the page is done, so the clock, the listings and their quotes belong to one
    // moment.
    auto lock = server.Lock();
    char szRow[ZN_FIXPAGE_COLUMNS * 2];
    const int nTime = server.Clock().GetServerTime();
    // The time is a number hhmmss: 93015 gives 93015 / 10000 = 9 and 930 % 100 = 30, shown as
    // 09:30.
    snprintf(szRow, sizeof(szRow), "%04d.HK  %-24s %08d %02d:%02d", nPage, PageText(group.pszTitle).GetString(),
        server.Clock().GetServerDate(), nTime / 10000, nTime / 100 % 100);
    PutRow(page, 0, szRow);
    PutRow(page, 1, std::string(ZN_FIXPAGE_COLUMNS, '-').c_str());
    snprintf(szRow, sizeof(szRow), "%-10s %-12s %12s %10s %8s %14s", PageText("代號").GetString(),
        PageText("所屬指數").GetString(), PageText("成交").GetString(), PageText("漲跌").GetString(),
        PageText("幅度").GetString(), PageText("成交量").GetString());
    PutRow(page, 2, szRow);
    // Before the market is open the page is its three heading rows and blanks.
    if (!server.Feed().IsOpen())
        return page;
    std::vector<Listing> listings = HongKongListings(server);
    SortForGroup(group, listings);
    const int nPages = group.nLastPage - group.nFirstPage + 1;
    // Rounded up so the last page takes the remainder: 20 listings on 3 pages make (20 + 2) / 3 =
    // 7 a page, starting at 0, 7 and 14, with 6 on the last. Three rows are kept for the heading;
    // listings beyond what the pages then hold are not shown. No listings give 0 rows.
    const int nPerPage = std::min(ZN_FIXPAGE_ROWS - 3, (static_cast<int>(listings.size()) + nPages - 1) / nPages);
    const int nFirst = (nPage - group.nFirstPage) * nPerPage;
    for (int i = 0; i < nPerPage && nFirst + i < static_cast<int>(listings.size()); ++i) {
        FormatListing(listings[static_cast<size_t>(nFirst + i)], szRow, sizeof(szRow));
        PutRow(page, 3 + i, szRow);
    }
    return page;
}

} // namespace

int ZNReadFixPage(int nPageID, int nStart, int nLength, char* pBuffer)
{
    // For a field page the start and length count fields, not bytes, so this has to come before
    // the byte checks below.
    if (ZNIsFieldPage(nPageID))
        return ZNReadFieldPage(nPageID, nStart, nLength, pBuffer);
    const PageGroup* pGroup = GroupOfPage(nPageID);
    const int nSize = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
    if (pGroup == nullptr || pBuffer == nullptr || nStart < 0 || nLength < 1 || nStart >= nSize)
        return 0;
    std::string page = MakePage(*pGroup, nPageID);
    // A read running past the end is shortened to what is left. The bytes are copied without a
    // terminator, so the caller must go by the returned count.
    int nCount = std::min(nLength, nSize - nStart);
    memcpy(pBuffer, page.data() + nStart, static_cast<size_t>(nCount));
    return nCount;
}

int ZNFixPageID(const char* pszSymbol)
{
    if (pszSymbol == nullptr)
        return -1;
    // A page symbol is four digits and ".HK" in either case, so "0105.HK" is page 105. Text of
    // another shape is looked up as a stock with a field page.
    if (strlen(pszSymbol) != 7 || strcasecmp(pszSymbol + 4, ".HK") != 0)
        return ZNFieldPageID(pszSymbol);
    int nPage = 0;
    for (int i = 0; i < 4; ++i) {
        if (pszSymbol[i] < '0' || pszSymbol[i] > '9')
            return -1;
        nPage = nPage * 10 + (pszSymbol[i] - '0');
    }
    // Four digits that fall in no group's range are not a page either.
    return GroupOfPage(nPage) != nullptr ? nPage : -1;
}

BOOL ZNGetSubGroup(int nGroupID, const char* pszCode, void** ppEntries, int* pnCount)
{
    // The root is let through by number since FindGroup has no row for it. A group with pages but
    // no subgroups passes too, with an empty list.
    if (nGroupID != ZN_FIXPAGE_ROOT_GROUP && FindGroup(nGroupID, pszCode) == nullptr)
        return FALSE;
    std::vector<ZNGroupEntry> entries;
    for (const PageGroup& group : kGroups) {
        if (group.nParentID != nGroupID)
            continue;
        ZNGroupEntry entry = {};
        entry.m_nGroupID = static_cast<short>(group.nID);
        // One byte less than the field is copied into a zeroed entry, so a long code is cut but
        // still ends in 0.
        strncpy(entry.m_szCode, group.pszCode, sizeof(entry.m_szCode) - 1);
        entry.m_bHasSubGroups = HasChildren(group.nID);
        entries.push_back(entry);
    }
    return ZNHandOut(entries, reinterpret_cast<char**>(ppEntries), pnCount);
}

BOOL ZNGetGroupSymbol(int nGroupID, const char* pszCode, void** ppSymbols, int* pnCount, int)
{
    // The root has no row and gives FALSE; a group of groups is found but yields an empty list.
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
            // The range starts at byte 0 and is one row long, covering the heading row that
            // carries the server's date and minute.
            snprintf(record.m_szRanges, sizeof(record.m_szRanges), "0,%d", ZN_FIXPAGE_COLUMNS);
            notifier.Post(ZNS_SymbolFixPageChange, &record, sizeof(record));
        }
    }
}
