// CMuPriceAlertWatch: the price alerts of the list folders the alert manager
// watches, checked against quote prices. A condition that is met is marked
// fired and its folder's list saved at once, so that it fires once, across
// restarts too.
#pragma once

#include "outside/MuAlert/MuAlertConditions.h"

#include <vector>

class CMuPriceAlertWatch {
public:
    // Watches the folder's list (read again when already watched); FALSE
    // when its file cannot be read.
    BOOL WatchFolder(LPCTSTR lpszDataFolder);
    void RemoveAll() { m_folders.clear(); }
    // The other folders watched are kept in AlertFolders.xml of the home
    // folder, so that a list set up elsewhere is watched after a restart.
    BOOL SaveWatchedFolders(LPCTSTR lpszHomeFolder) const;
    // Watches the folders the home folder's file names; an absent file names none.
    void WatchSavedFolders(LPCTSTR lpszHomeFolder);

    // The symbols of the conditions still to fire, each once.
    std::vector<CString> GetPendingSymbols() const;
    // The conditions of the market code still to fire, in list order.
    std::vector<CMuAlertCondition> GetPendingConditions(LPCTSTR lpszCode) const;
    // The conditions of the market code that the price meets and that had
    // not fired, now marked fired and saved.
    std::vector<CMuAlertCondition> OnPrice(LPCTSTR lpszCode, int nPrice, int nDecimals);

private:
    static CString FolderListPath(LPCTSTR lpszHomeFolder);
    static BOOL IsSameFolder(LPCTSTR lpszFirst, LPCTSTR lpszSecond);

    struct CFolder {
        CString strDataFolder;
        std::vector<CMuAlertCondition> conditions;
    };
    std::vector<CFolder> m_folders;
};
