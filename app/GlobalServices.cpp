/*
 * Gives the rest of the program one way to the module manager, its modules and a few shared
 * objects, which are made on first use. The connection functions work on the module that
 * GetConnectionModule picks for the edition, and a connection state of 0 means not connected.
 * Logging out also clears the name kept in the settings. The VEX functions read a record from the
 * proxy instead of asking a module.
 */
#include "servers/ServerModules.h"

#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/OrderTradeUtil.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muTrade/Order.h"
#include "panes/PaneItem.h"

#include <cstring>

// Function statics, so that they exist before any static of another file
// asks for them and go after every one that used them.
CMucMgr* GetMucMgr()
{
    static CMucMgr s_mucMgr;
    return &s_mucMgr;
}

// The same object as GetMucMgr returns, seen through its interface.
IModuleMgr* GetModuleMgr()
{
    return GetMucMgr();
}

CAppPaths* GetAppPaths()
{
    static CAppPaths s_paths;
    return &s_paths;
}

CAppRegConfig* GetMachineRegConfig()
{
    static CAppRegConfig s_machine;
    return &s_machine;
}

CAppRegConfig* GetUserRegConfig()
{
    static CAppRegConfig s_user;
    return &s_user;
}

CPaneItem* GetDefaultPaneItem()
{
    static CPaneItem s_defaultPaneItem;
    return &s_defaultPaneItem;
}

CMgrMus* GetMgrMus() { return GetMucMgr()->GetMgrMus(); }
CMgrZn* GetMgrZn() { return GetMucMgr()->GetMgrZn(); }
CMgrZK2* GetMgrZK() { return GetMucMgr()->GetMgrZK(); }
CMgrMsg* GetMgrMsg() { return GetMucMgr()->GetMgrMsg(); }
CMgrDDE* GetMgrDDE() { return GetMucMgr()->GetMgrDDE(); }
CMgrAlert* GetMgrAlert() { return GetMucMgr()->GetMgrAlert(); }
CMgrVEX* GetMgrVEX() { return GetMucMgr()->GetMgrVEX(); }
CAppSettings* GetAppSettings() { return GetMucMgr()->GetAppSettings(); }

// Asked anew on each call; without an application object the answer is FALSE, so the login module
// is used.
BOOL IsBrokerEdition()
{
    CmuApp* pApp = GetMuApp();
    return pApp != NULL && !pApp->GetEditionText().IsEmpty();
}

CMgrBase* GetConnectionModule()
{
    if (IsBrokerEdition())
        return GetMgrZK();
    return GetMgrMus();
}

// TRUE says only that the check ran; its answer is in *pAskPrice, which stays untouched on FALSE.
BOOL PrepareOrderPrice(COrder* pOrder, CMgrZK2* pMgr, BOOL* pAskPrice)
{
    if (pOrder == NULL || pMgr == NULL || pAskPrice == NULL)
        return FALSE;
    *pAskPrice = TakeZeroPriceAtMarket(pOrder, pMgr->GetConnState());
    return TRUE;
}

BOOL IsServerConnected()
{
    CMgrBase* pModule = GetConnectionModule();
    return pModule != NULL && pModule->GetConnState() != 0;
}

int GetServerConnState()
{
    CMgrBase* pModule = GetConnectionModule();
    return pModule != NULL ? pModule->GetConnState() : 0;
}

BOOL SetServerConnState(int nState)
{
    CMgrBase* pModule = GetConnectionModule();
    if (pModule == NULL)
        return FALSE;
    pModule->SetConnState(nState);
    return TRUE;
}

BOOL IsTradeConnected(int nService)
{
    return GetMgrZK()->TradeConnState(nService) != 0;
}

// A refused disconnect returns before the name or the state is touched, so the program still
// counts as connected.
BOOL LogoutServer(int nReason)
{
    CMgrBase* pModule = GetConnectionModule();
    if (pModule == NULL || !pModule->Connect(FALSE, nReason))
        return FALSE;
    GetMgrZn()->Connect(0, 3);
    GetAppSettings()->ClearName();
    pModule->SetConnState(0);
    return TRUE;
}

BOOL ToggleServerConnection(int nReason)
{
    CMgrBase* pModule = GetConnectionModule();
    if (pModule == NULL)
        return FALSE;
    if (pModule->GetConnState() == 0) {
        GetMgrZn()->Connect(0, 3);
        return pModule->Connect(TRUE, nReason);
    }
    if (pModule->Connect(FALSE, nReason)) {
        GetMgrZn()->Connect(0, 3);
        GetAppSettings()->ClearName();
        if (nReason == 0 && !IsBrokerEdition())
            GetAppSettings()->SetAutoPro(0);
    }
    // Reached after a refused disconnect too: unlike in LogoutServer, the state then becomes 0 and
    // the result is TRUE, while the name is cleared only when Connect succeeds.
    pModule->SetConnState(0);
    return TRUE;
}

int ShowServerSettings()
{
    if (IsBrokerEdition())
        return GetMgrZK()->ShowServerSettings(NULL, 0, 0, 1);
    return GetMgrMus()->ShowServerSettings(FALSE);
}

int GetServerAddress(CString& strServer, CString& strPath)
{
    if (IsBrokerEdition())
        return GetMgrZK()->GetServerAddress(strServer, strPath);
    return GetMgrMus()->GetServerAddress(strServer, strPath);
}

BOOL HasVEXServer()
{
    return GetVEXServerState() != 0;
}

// Maps the proxy's state to the program's own: 1 to 4, 2 to 1, 3 to 2 and unknown values to 1. The
// result 0 covers a failed fetch, no server and state 0 alike, so HasVEXServer is FALSE for a
// server in state 0.
int GetVEXServerState()
{
    BYTE record[MUS_VEX_RECORD_SIZE] = {};
    int nResult = 0;
    if (MUSGetVEXInfo(record)) {
        if (record[MUS_VEX_SERVER_OFFSET] != 0) {
            int nState = 0;
            // The state lies at a byte offset in a raw record, so it is copied; reading it through
            // an int pointer could be misaligned.
            std::memcpy(&nState, record + MUS_VEX_STATE_OFFSET, sizeof(nState));
            switch (nState) {
            case 0: nResult = 0; break;
            case 1: nResult = 4; break;
            case 2: nResult = 1; break;
            case 3: nResult = 2; break;
            default: nResult = 1; break;
            }
        }
    }
    // Called whether or not the fetch succeeded, so no early return may be put above it.
    MUSFreeVEXInfo(record);
    return nResult;
}
