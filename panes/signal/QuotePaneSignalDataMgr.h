// The signal messages of a quote pane's symbols, by symbol. Messages arrive
// on the feed's thread while the pane's grids read them, so both go through
// the manager's own lock.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

class CQuoteModeData;
class CQuotePaneSignalSink;

class CQuotePaneSignalDataMgr {
public:
    // Whether the pane lists a symbol; asked from any thread.
    using CMembershipTest = std::function<BOOL(const CString&)>;

    CQuotePaneSignalDataMgr();
    // Keeps a copy of the pane's settings.
    CQuotePaneSignalDataMgr(std::shared_ptr<CQuotePaneSignalSink> pSink, const CQuoteModeData* pSettings,
        CMembershipTest isListed);
    ~CQuotePaneSignalDataMgr();

    // The pane's new settings replace the copy; FALSE without settings.
    BOOL ApplyModeData(const CQuoteModeData* pSettings);
    // A copy of the settings it holds; FALSE when it was given none.
    BOOL GetModeData(CQuoteModeData* pOut) const;

    // Registers for the server's messages; the refreshes run until Stop.
    void Start();
    void Stop();
    BOOL IsRunning() const;
    // Every message counts as changed, and the pane hears of it.
    void Reload();
    // The messages of symbols the pane no longer lists go; the pane hears
    // of a change. Nothing while stopped.
    void Refresh();
    BOOL HasSignal(const CString& strSymbol) const;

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
    void NotifyChanged();

    std::shared_ptr<CQuotePaneSignalSink> m_pSink;
    CMembershipTest m_isListed;
    mutable std::mutex m_lock;
    std::unique_ptr<CQuoteModeData> m_pSettings;
    BOOL m_bRunning = FALSE;
    std::map<CString, CString> m_mapSignals;
    std::set<CString> m_changedSymbols;
    BOOL m_bAllChanged = FALSE;
};
