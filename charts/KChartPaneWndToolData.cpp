/*
 * Rewrites the frequency numbers inside a page's stored drawing tool text when the active page
 * layout has version 105, and returns the text unchanged for other versions or without a layout.
 * The keys in square brackets are collected first, then each key's tools are parsed, renumbered
 * and merged back.
 */
#include "charts/KChartPaneWnd.h"

#include "base/ModuleMgr.h"
#include "charts/tools/ToolRecord.h"
#include "pages/layout/PageLayout.h"
#include "pages/windows/PageViewWnd.h"

#include <array>
#include <set>
#include <string>
#include <vector>

// Pages saved in format 105 numbered the frequencies of their drawing tools
// the older way: there the half-hour bars came third, where now they are last.

namespace {

constexpr int kRenumberedVersion = 105;
// Indexed by the stored number: 2 becomes 12, and 3 to 12 each move down by one.
constexpr std::array<int, 13> kNewFrequency = {0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

int RenumberFrequency(int nStored)
{
    // Numbers outside 0 to 12 become frequency 0.
    return nStored >= 0 && nStored < static_cast<int>(kNewFrequency.size()) ? kNewFrequency[static_cast<size_t>(nStored)]
                                                                             : 0;
}

// Each key once: a key met twice would be renumbered twice.
std::vector<CString> CollectKeys(const CString& strCommand)
{
    std::vector<CString> keys;
    std::set<std::string> seen;
    int nFrom = 0;
    for (;;) {
        const int nOpen = strCommand.Find('[', nFrom);
        const int nClose = nOpen >= 0 ? strCommand.Find(']', nOpen + 1) : -1;
        // An opening bracket without a closing one ends the scan, keeping the keys found so far.
        if (nClose < 0)
            break;
        const CString strKey = strCommand.Mid(nOpen + 1, nClose - nOpen - 1);
        // Keys keep the order of their first appearance: "[a]x[b][a]" yields a and b.
        if (seen.insert(static_cast<LPCTSTR>(strKey)).second)
            keys.push_back(strKey);
        nFrom = nClose + 1;
    }
    return keys;
}

} // namespace

CString CKChartPaneWnd::RenumberToolFrequencies(const CString& strCommand)
{
    CString strText = strCommand;
    // The keys come from the untouched input while strText carries the result from one key to the
    // next. The mapping must hit each tool once, since a second pass would turn 3 into 2 and then
    // into 12.
    for (const CString& strKey : CollectKeys(strCommand)) {
        std::vector<CToolRecord> tools;
        IModuleMgr::ParseToolData(strKey, strText, tools);
        for (CToolRecord& tool : tools)
            tool.nFrequency = RenumberFrequency(tool.nFrequency);
        strText = IModuleMgr::MergeToolData(strKey, strText, IModuleMgr::FormatToolList(tools));
    }
    return strText;
}

CString CKChartPaneWnd::MigrateToolDataCommand(CString strCommand)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    CPageLayout* pLayout = pView != NULL ? pView->GetActivePageLayout() : NULL;
    if (pLayout == NULL || pLayout->GetVersion() != kRenumberedVersion)
        return strCommand;
    return RenumberToolFrequencies(strCommand);
}
