#include "outside/MuAlert/MuPriceAlertWatch.h"

#include "platform/core/PathMap.h"

#include <algorithm>

BOOL CMuPriceAlertWatch::WatchFolder(LPCTSTR lpszDataFolder)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0')
        return FALSE;
    const CString strPath = ZulCollapsedPath(lpszDataFolder);
    auto it = std::find_if(m_folders.begin(), m_folders.end(),
        [&strPath](const CFolder& folder) { return ZulCollapsedPath(folder.strDataFolder).CompareNoCase(strPath) == 0; });
    if (it == m_folders.end()) {
        m_folders.push_back({ lpszDataFolder, {} });
        it = m_folders.end() - 1;
    }
    return LoadAlertConditions(it->strDataFolder, it->conditions);
}

std::vector<CString> CMuPriceAlertWatch::GetPendingSymbols() const
{
    std::vector<CString> symbols;
    for (const CFolder& folder : m_folders) {
        for (const CMuAlertCondition& condition : folder.conditions) {
            const BOOL bListed = std::any_of(symbols.begin(), symbols.end(),
                [&condition](const CString& s) { return s.CompareNoCase(condition.strSymbol) == 0; });
            if (!condition.bFired && !bListed)
                symbols.push_back(condition.strSymbol);
        }
    }
    return symbols;
}

std::vector<CMuAlertCondition> CMuPriceAlertWatch::OnPrice(LPCTSTR lpszCode, int nPrice, int nDecimals)
{
    std::vector<CMuAlertCondition> fired;
    for (CFolder& folder : m_folders) {
        BOOL bChanged = FALSE;
        for (CMuAlertCondition& condition : folder.conditions) {
            if (condition.bFired || !IsAlertSymbolOf(condition, lpszCode)
                || !IsAlertConditionMet(condition, nPrice, nDecimals))
                continue;
            condition.bFired = TRUE;
            bChanged = TRUE;
            fired.push_back(condition);
        }
        if (bChanged)
            SaveAlertConditions(folder.strDataFolder, folder.conditions);
    }
    return fired;
}
