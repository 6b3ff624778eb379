// What the floors below the application ask of the module manager: the
// start-up's second pass and the shut-down, the splash screen, the server
// list and the texts the logins send, and a pane's tool-data text. The
// module manager implements it.
#pragma once

#include "platform/afx.h"

#include <vector>

class CFrameMgr;
class CMusServerList;
class IAppContext;
class CToolRecord;
class CWnd;

class IModuleMgr {
public:
    // The start-up's pass once the main windows stand, and the shut-down.
    virtual BOOL InitPos(CWnd* pFrame) = 0;
    virtual void Term() = 0;

    // The splash screen.
    virtual void ShowSplash(BOOL bClosing, BOOL bUnused = FALSE) = 0;
    virtual void CloseSplash() = 0;

    // The server list, the local addresses and the version tags the logins send.
    virtual CMusServerList* GetServerConfig() const = 0;
    virtual CString GetLocalIPs() const = 0;
    virtual CString GetProxyRegKey() const = 0;
    virtual CString GetVersionTag() const = 0;
    virtual CString GetVersionLangTag() const = 0;

    // The brokerage program's last login command, whole; it carries the
    // login's secrets, so it is never logged.
    virtual void SetLaunchText(const CString& strText) = 0;
    virtual const CString& GetLaunchText() const = 0;

    // A pane's tool-data text: "[" key "]" and the key's entries joined by
    // "|", one record per key. They keep no state.
    // Appends the key's records to the list; nothing when the key has none.
    static void ParseToolData(const CString& strKey, const CString& strText, std::vector<CToolRecord>& list);
    static CString FormatToolList(const std::vector<CToolRecord>& list);
    // The text with the key's record replaced, appended, or removed for an
    // empty body; unchanged for a key that cannot be stored.
    static CString MergeToolData(const CString& strKey, const CString& strText, const CString& strBody);
    static void ParseToolEntry(const CString& strEntry, CToolRecord* pRec);
    // Empty for a record whose sub-chart name cannot be stored.
    static CString FormatToolEntry(const CToolRecord& rec);

protected:
    ~IModuleMgr() = default;
};

// The one module manager of the process.
IModuleMgr* GetModuleMgr();
// The shut-down: the server clock of the frame manager (pFrameMgr, else the
// application's) stops, then the modules.
void MucTerm(IAppContext* pApp, CFrameMgr* pFrameMgr);
