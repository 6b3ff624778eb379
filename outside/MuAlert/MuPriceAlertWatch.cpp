/*
 * Keeps an in-memory list of conditions per watched folder and matches quotes against it.
 * WatchFolder loads or reloads a list, the pending queries read what has not fired, and OnPrice
 * fires what a quote meets. SaveWatchedFolders and WatchSavedFolders carry the set of folders
 * across restarts.
 */
#include "outside/MuAlert/MuPriceAlertWatch.h"

#include "outside/muUtil/XmlDoc.h"
#include "platform/core/PathMap.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

BOOL CMuPriceAlertWatch::WatchFolder(LPCTSTR lpszDataFolder)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0')
        return FALSE;
    auto it = std::find_if(m_folders.begin(), m_folders.end(),
        [lpszDataFolder](const CFolder& folder) { return IsSameFolder(folder.strDataFolder, lpszDataFolder); });
    if (it == m_folders.end()) {
        m_folders.push_back({ lpszDataFolder, {} });
        // The push may move the vector's storage, so the iterator is taken afresh.
        it = m_folders.end() - 1;
    }
    // A folder whose list fails to load stays watched, and a later call for it tries again.
    return LoadAlertConditions(it->strDataFolder, it->conditions);
}

std::vector<CString> CMuPriceAlertWatch::GetPendingSymbols() const
{
    std::vector<CString> symbols;
    for (const CFolder& folder : m_folders) {
        for (const CMuAlertCondition& condition : folder.conditions) {
            // Symbols differing only in case count as one, and the first spelling met is returned.
            const BOOL bListed = std::any_of(symbols.begin(), symbols.end(),
                [&condition](const CString& s) { return s.CompareNoCase(condition.strSymbol) == 0; });
            if (!condition.bFired && !bListed)
                symbols.push_back(condition.strSymbol);
        }
    }
    return symbols;
}

std::vector<CMuAlertCondition> CMuPriceAlertWatch::GetPendingConditions(LPCTSTR lpszCode) const
{
    std::vector<CMuAlertCondition> conditions;
    for (const CFolder& folder : m_folders)
        for (const CMuAlertCondition& condition : folder.conditions)
            if (!condition.bFired && IsAlertSymbolOf(condition, lpszCode))
                conditions.push_back(condition);
    return conditions;
}

std::vector<CMuAlertCondition> CMuPriceAlertWatch::OnPrice(LPCTSTR lpszCode, int nPrice, int nDecimals)
{
    // Fired state is left out of this test and checked separately below, so a quote that still
    // meets an old condition does not cause another read.
    const auto isMet = [&](const CMuAlertCondition& condition) {
        return IsAlertSymbolOf(condition, lpszCode) && IsAlertConditionMet(condition, nPrice, nDecimals);
    };
    std::vector<CMuAlertCondition> fired;
    for (CFolder& folder : m_folders) {
        // The list is read again only for a quote that fires what was read.
        if (std::none_of(folder.conditions.begin(), folder.conditions.end(),
                [&](const CMuAlertCondition& condition) { return !condition.bFired && isMet(condition); }))
            continue;
        for (const CMuAlertCondition& condition : FireAlertConditions(folder.strDataFolder, folder.conditions, isMet))
            fired.push_back(condition);
    }
    return fired;
}

BOOL CMuPriceAlertWatch::IsSameFolder(LPCTSTR lpszFirst, LPCTSTR lpszSecond)
{
    // Compares collapsed paths without case, so different spellings of one folder share an entry
    // and its conditions are not raised twice.
    return ZulCollapsedPath(lpszFirst).CompareNoCase(ZulCollapsedPath(lpszSecond)) == 0;
}

CString CMuPriceAlertWatch::FolderListPath(LPCTSTR lpszHomeFolder)
{
    CString strFolder(lpszHomeFolder);
    // Trailing backslashes are removed first, so "C:\Data\" and "C:\Data" both give
    // "C:\Data\AlertFolders.xml".
    strFolder.TrimRight('\\');
    return strFolder + "\\AlertFolders.xml";
}

BOOL CMuPriceAlertWatch::SaveWatchedFolders(LPCTSTR lpszHomeFolder) const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("AlertFolders");
    for (const CFolder& folder : m_folders) {
        // The home folder is left out because Init watches it by itself.
        if (!IsSameFolder(folder.strDataFolder, lpszHomeFolder))
            root.append_child("Folder").append_attribute("Path") = folder.strDataFolder.GetString();
    }
    const std::string strPath = ZulNativePath(FolderListPath(lpszHomeFolder));
    std::error_code ec;
    // The error code overload keeps a failure from throwing; if the folder is not there, the save
    // below reports it.
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path(), ec);
    return XmlSaveAtomically(doc, strPath);
}

void CMuPriceAlertWatch::WatchSavedFolders(LPCTSTR lpszHomeFolder)
{
    pugi::xml_document doc;
    if (!doc.load_file(ZulNativePath(FolderListPath(lpszHomeFolder)).c_str()))
        return;
    for (pugi::xml_node folder : doc.child("AlertFolders").children("Folder")) {
        const CString strFolder = folder.attribute("Path").as_string();
        // A missing Path attribute reads as an empty string and is skipped. A folder named twice
        // is only read again.
        if (!strFolder.IsEmpty())
            WatchFolder(strFolder);
    }
}
