/*
 * Keeps the fixed indicator tables, one per group, and answers lookups on them. A group number is
 * first turned into a position in GROUPS; the position then gives the row table, its length and
 * its name resource, and an index picks the row. The tables hold string resource ids, not text, so
 * a name is loaded anew at each call. Command ids are not stored either: they are computed from
 * the indicator id alone, whatever group lists it.
 */
#include "charts/indicators/IndicatorCatalog.h"

#include "outside/muUtil/StrUtil.h"

#include <array>

namespace {

struct CatalogRow {
    int nID;
    UINT nNameString;
};

constexpr CatalogRow GROUP_1000[] = {
    {1001, 44101}, {1002, 44102}, {1003, 44103}, {1004, 44104}, {1005, 44105}, {1006, 44106}, {1007, 44107},
    {1008, 44108}, {1009, 44109}, {1010, 44110}, {1011, 44111}, {1012, 44112}, {1013, 44113}, {1014, 44114},
    {1015, 44115}, {1016, 44116}, {1017, 44117}, {1018, 44118}, {1019, 44119}, {1020, 44120}, {1021, 44195},
    {1022, 44196}, {1023, 44197}, {1024, 44198}, {1025, 44199}, {1026, 44201}, {1027, 44202}, {1028, 44203},
    {1029, 44204}, {1030, 44230}, {1031, 44231},
};

constexpr CatalogRow GROUP_2000[] = {
    {2001, 44122}, {2002, 44123}, {2003, 44124}, {2004, 44125}, {2005, 44126}, {2006, 44127},
    {2007, 44192}, {2008, 44205}, {2009, 44206}, {2010, 44207}, {2011, 44209}, {2012, 44210},
    {2013, 44211}, {2014, 44212}, {2015, 44213}, {2016, 44214}, {2017, 44215},
};

// An id's range does not tell its group: 10, 11, 22 to 26 and 31 to 35 are absent here because
// groups 100 and 200 list them.
constexpr CatalogRow GROUP_0[] = {
    {1, 44129},  {2, 44130},  {3, 44131},  {4, 44132},  {5, 44133},  {6, 44134},  {7, 44135},
    {8, 44136},  {9, 44137},  {12, 44140}, {13, 44141}, {14, 44142}, {15, 44143}, {16, 44144},
    {17, 44145}, {18, 44146}, {19, 44147}, {20, 44148}, {21, 44149}, {27, 44155}, {28, 44156},
    {29, 44157}, {30, 44158}, {36, 44164}, {37, 44165}, {38, 44166}, {39, 44167}, {40, 44168},
    {41, 44218}, {42, 44219}, {43, 44220}, {44, 44222}, {45, 44223}, {46, 44225},
};

constexpr CatalogRow GROUP_100[] = {
    {10, 44138}, {11, 44139}, {22, 44150},  {23, 44151},  {24, 44152},  {25, 44153},  {26, 44154},
    {34, 44162}, {35, 44163}, {101, 44183}, {103, 44185}, {105, 44187}, {106, 44188}, {107, 44189},
};

constexpr CatalogRow GROUP_200[] = {
    {31, 44159},  {32, 44160},  {33, 44161},  {201, 44169}, {202, 44170}, {203, 44171},
    {204, 44172}, {205, 44173}, {206, 44174}, {207, 44175}, {208, 44176}, {209, 44177},
    {210, 44178}, {211, 44179}, {212, 44180}, {213, 44181}, {214, 44232},
};

struct CatalogGroup {
    UINT nGroup;
    UINT nNameString;
    const CatalogRow* pRows;
    int nCount;
};

// N is deduced from the array passed, so a row added to a table changes the group's count with no
// other edit.
template <size_t N>
constexpr CatalogGroup MakeGroup(UINT nGroup, UINT nNameString, const CatalogRow (&rows)[N])
{
    return {nGroup, nNameString, rows, static_cast<int>(N)};
}

// In display order.
constexpr std::array<CatalogGroup, 5> GROUPS = {
    MakeGroup(1000, 44100, GROUP_1000), MakeGroup(2000, 44121, GROUP_2000), MakeGroup(0, 44128, GROUP_0),
    MakeGroup(100, 44190, GROUP_100),   MakeGroup(200, 44191, GROUP_200),
};

} // namespace

int GetIndicatorGroupOrder(UINT nGroup)
{
    for (size_t i = 0; i < GROUPS.size(); ++i) {
        if (GROUPS[i].nGroup == nGroup)
            return static_cast<int>(i);
    }
    // One past the last position, 5, stands for an unknown group. Callers must compare with
    // GROUPS.size() before they index with the result, as the two lookups below do.
    return static_cast<int>(GROUPS.size());
}

int GetIndicatorGroupSize(int nPosition)
{
    // The unknown-group position 5 fails this test too, so GetIndicatorGroupOrder's result can be
    // passed on unchecked and gives 0.
    if (nPosition < 0 || nPosition >= static_cast<int>(GROUPS.size()))
        return 0;
    return GROUPS[static_cast<size_t>(nPosition)].nCount;
}

IndicatorGroupInfo GetIndicatorGroupInfo(UINT nGroup)
{
    IndicatorGroupInfo info{0, CString()};
    const int nPosition = GetIndicatorGroupOrder(nGroup);
    if (nPosition >= static_cast<int>(GROUPS.size()))
        return info;
    info.nCount = GetIndicatorGroupSize(nPosition);
    info.strName = CStrUtil::LoadResourceString(GROUPS[static_cast<size_t>(nPosition)].nNameString);
    return info;
}

IndicatorCatalogEntry BuildIndicatorGroup(UINT nGroup, UINT nIndex)
{
    IndicatorCatalogEntry entry{0, {0, CString()}};
    const int nPosition = GetIndicatorGroupOrder(nGroup);
    if (nPosition >= static_cast<int>(GROUPS.size()))
        return entry;
    const CatalogGroup& group = GROUPS[static_cast<size_t>(nPosition)];
    // nIndex is unsigned, so a negative index converted by the caller arrives as a huge value and
    // is turned away here as well.
    if (nIndex >= static_cast<UINT>(group.nCount))
        return entry;
    const CatalogRow& row = group.pRows[nIndex];
    entry.nID = row.nID;
    // For example, group 2000 with index 6 finds row {2007, 44192}: id 2007 and command 6850 +
    // 2007 = 8857.
    entry.command.first = GetIndicatorCommand(static_cast<UINT>(row.nID));
    entry.command.second = CStrUtil::LoadResourceString(row.nNameString);
    return entry;
}

int GetIndicatorCommand(UINT nID)
{
    // Each id range has its own offset, chosen so that the results never collide: 8651 to 8696,
    // 8701 to 8707, 8751 to 8764, 8801 to 8831 and 8851 to 8867. A new range must keep clear of
    // these.
    if (nID >= 1 && nID <= 46)
        return static_cast<int>(8650 + nID);
    // 102 is left out of its range and falls through to 0.
    if (nID >= 101 && nID <= 107 && nID != 102)
        return static_cast<int>(8600 + nID);
    if (nID >= 201 && nID <= 214)
        return static_cast<int>(8550 + nID);
    if (nID >= 1001 && nID <= 1031)
        return static_cast<int>(7800 + nID);
    if (nID >= 2001 && nID <= 2017)
        return static_cast<int>(6850 + nID);
    return 0;
}
