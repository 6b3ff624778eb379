// The signal filter's exchange check list: an entry an exchange of the
// exchange table, Taiwan split into TSE and OTC and Hong Kong into stocks
// and futures, ticked from and stored into "ExchID" and the six market flags.
#pragma once

#include "platform/mfc/CheckListBox.h"

#include <array>

class CSignalModeData;

class CSignalExchList {
public:
    explicit CSignalExchList(CCheckListBox& list);

    // The entries of the table's exchanges, ticked by the copy.
    void Fill(const CSignalModeData* pData);
    BOOL AnyTicked();
    void UntickAll();
    // "ExchID" rebuilt from the ticked entries in list order, and the flags.
    void Store(CSignalModeData* pData);

private:
    enum { ENTRY_TSE, ENTRY_OTC, ENTRY_HKSTOCK, ENTRY_HKFUTOPT, ENTRY_SHSHANGHAI, ENTRY_SHSHENZHEN, ENTRY_COUNT };

    void Add(const CString& strText, UINT nCode, int nEntry);
    void Tick(int nEntry, int bOn);
    BOOL IsEntryTicked(int nEntry);

    CCheckListBox& m_list;
    std::array<int, ENTRY_COUNT> m_entries;
};
