/*
 * Fills a table of typed codes for one kind of window and keyboard style, then answers lookups
 * from it. Load clears the table and copies a fixed list into it, except for the tick pane, whose
 * codes are mostly generated. Lookup gives the index of a code, and LookupDigitCode builds on it
 * to turn a digit code into a longer one.
 */
#include "charts/settings/ShortcutCodeMap.h"

#include "base/LoginEntitlements.h"

#include <utility>

namespace {

enum { kPageView = 1, kMainWindow, kKLinePane, kTickPane, kBidAskPane, kDigitCodes };

const int kFunctionStarCode34 = 14;

struct CCode {
    const char* pszCode;
    UINT nIndex;
};

// The index is the code less 21, so "*36" keeps 15 although "*35" is not in the list.
const CCode kPageViewCodes[] = {{"*21", 0}, {"*22", 1}, {"*23", 2}, {"*24", 3}, {"*25", 4}, {"*26", 5}, {"*27", 6},
    {"*28", 7}, {"*29", 8}, {"*30", 9}, {"*31", 10}, {"*32", 11}, {"*33", 12}, {"*34", 13}, {"*36", 15}};
const CCode kMainWindowCodes[] = {{"*1", 0}, {"*2", 1}, {"*3", 2}, {"*4", 3}};
// The index does not follow the typed number: "*09" is 6 and "*84" is 9. An index may also be
// typed differently in the slash list, where 2 is "/28" instead of "*02".
const CCode kKLineStarCodes[] = {{"*00", 0}, {"*01", 1}, {"*02", 2}, {"*03", 3}, {"*04", 4}, {"*05", 5}, {"*09", 6},
    {"*07", 7}, {"*08", 8}, {"*84", 9}, {"*83", 10}, {"*85", 11}, {"*82", 12}, {"*81", 13}, {"*80", 14}, {"*79", 15},
    {"*78", 16}, {"*77", 17}, {"*76", 18}, {"*75", 19}, {"*74", 20}, {"*73", 21}, {"*71", 22}, {"*72", 23},
    {"*86", 24}, {"*87", 25}, {"*88", 26}, {"*89", 27}, {"*90", 28}};
const CCode kKLineSlashCodes[] = {{"/00", 0}, {"/01", 1}, {"/28", 2}, {"/32", 3}, {"/27", 4}, {"/05", 5}, {"/09", 6},
    {"/07", 7}, {"/08", 8}, {"/84", 9}, {"/83", 10}, {"/85", 11}, {"/82", 12}, {"/81", 13}, {"/80", 14}, {"/79", 15},
    {"/78", 16}, {"/77", 17}, {"/76", 18}, {"/75", 19}, {"/74", 20}, {"/73", 21}, {"/71", 22}, {"/72", 23},
    {"/86", 24}, {"/87", 25}, {"/88", 26}, {"/89", 27}, {"/90", 28}, {"/23", 29}, {"/26", 30}};
// The tick pane's codes past "*41" to "*70", without their prefix.
const CCode kTickCodes[] = {
    {"72", 31}, {"73", 32}, {"74", 33}, {"75", 34}, {"76", 35}, {"86", 44}, {"79", 79}, {"71", 71}, {"98", 42}, {"99", 99}};
const CCode kBidAskCodes[] = {{"*71", 0}, {"*79", 1}};
const CCode kDigitCodeSet[] = {{"98", 0}, {"89", 1}};

// The array length is deduced, so a code added to a list is counted without further change.
template <size_t N> std::pair<const CCode*, size_t> Set(const CCode (&codes)[N])
{
    return {codes, N};
}

} // namespace

void CShortcutCodeMap::Load(int nKind, int nStyle)
{
    Clear();
    std::pair<const CCode*, size_t> codes(nullptr, 0);
    switch (nKind) {
    case kPageView:
        codes = Set(kPageViewCodes);
        break;
    case kMainWindow:
        codes = Set(kMainWindowCodes);
        break;
    case kKLinePane:
        // Any style but 0 or 1 leaves the K-line table empty, while the tick pane takes every
        // style but 0 as the slash one.
        if (nStyle == 0)
            codes = Set(kKLineStarCodes);
        else if (nStyle == 1)
            codes = Set(kKLineSlashCodes);
        break;
    case kTickPane:
        // Adds straight to the table; codes stays empty, so the loop after the switch adds nothing
        // more.
        LoadTickCodes(nStyle == 0 ? '*' : '/');
        break;
    case kBidAskPane:
        codes = Set(kBidAskCodes);
        break;
    case kDigitCodes:
        codes = Set(kDigitCodeSet);
        break;
    default:
        break;
    }
    for (size_t i = 0; i < codes.second; ++i)
        Add(codes.first[i].pszCode, codes.first[i].nIndex);
}

void CShortcutCodeMap::LoadTickCodes(char chPrefix)
{
    for (UINT nCode = 41; nCode <= 70; ++nCode) {
        CString strCode;
        strCode.Format("%c%u", chPrefix, nCode);
        // Codes 41 to 70 get 1 to 30, so "*41" is 1; the list below continues with 31 for "72".
        Add(strCode, nCode - 40);
    }
    for (const CCode& code : kTickCodes)
        Add(CString(chPrefix) + code.pszCode, code.nIndex);
}

BOOL CShortcutCodeMap::Lookup(const CString& strCode, UINT* pIndex) const
{
    // Checked before the search, so a user without the function gets the same answer as for an
    // unknown code. On FALSE, *pIndex is left as it was.
    if (strCode == "*34" && !IsFunctionAllowed(kFunctionStarCode34))
        return FALSE;
    auto it = m_codes.find(strCode);
    if (it == m_codes.end())
        return FALSE;
    if (pIndex != NULL)
        *pIndex = it->second;
    return TRUE;
}

BOOL CShortcutCodeMap::LookupDigitCode(const CString& strCode, CString& strOut) const
{
    strOut.Empty();
    UINT nIndex = 0;
    if (!Lookup(strCode, &nIndex))
        return FALSE;
    // "98" has index 0 and becomes "981"; "89" has index 1 and becomes "891". A code found with
    // another index returns TRUE with strOut empty.
    if (nIndex == 0)
        strOut = "981";
    else if (nIndex == 1)
        strOut = "891";
    return TRUE;
}
