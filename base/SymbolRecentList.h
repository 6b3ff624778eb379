// The recently entered symbols in the application profile, section
// "ZulSymbolEntry", entries "ZulSymbol #1" to "ZulSymbol #50".
#pragma once

#include "platform/mfc.h"

#include <vector>

class CSymbolRecentList : public CRecentFileList {
public:
    CSymbolRecentList();

    // Symbols are no paths: compared without case and kept as typed.
    void Add(LPCTSTR lpszSymbol) override;
    // Symbols with an exchange come back only while the stock manager knows them.
    void ReadList() override;

private:
    std::vector<CString> ReadStoredEntries(CWinApp* pApp) const;
};
