// The signal messages of a quote pane's symbols, by symbol. Messages arrive
// on the feed's thread while the pane's grids read them, so both go through
// the manager's own lock.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <map>
#include <mutex>
#include <set>

class CQuotePaneSignalDataMgr {
public:
    // An empty text removes the symbol's message.
    void SetSignalText(const CString& strSymbol, const CString& strText);
    // FALSE when the symbol has no message or an empty one.
    BOOL GetSignalText(const CString& strSymbol, CString& strText) const;
    void RemoveAll();
    // Every message changed at once (a reload); cleared by ClearAllChanged.
    void MarkAllChanged();
    BOOL IsAllChanged() const;
    void ClearAllChanged();
    // The symbols whose message changed since the last call.
    std::set<CString> TakeChangedSymbols();

private:
    mutable std::mutex m_lock;
    std::map<CString, CString> m_mapSignals;
    std::set<CString> m_changedSymbols;
    BOOL m_bAllChanged = FALSE;
};
