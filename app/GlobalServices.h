// The global service pointers and the free accessors through which every
// part of the program reaches the module manager's modules and settings,
// the paths object and the configuration stores.
#pragma once

#include "base/AppRegConfig.h"
#include "platform/afx.h"

class CMucMgr;
class CAppPaths;
class CPaneItem;
class CMgrMus;
class CMgrZn;
class CMgrZK2;
class CMgrMsg;
class CMgrDDE;
class CMgrAlert;
class CMgrVEX;
class CAppSettings;
class CMgrBase;

CMucMgr* GetMucMgr();
CAppPaths* GetAppPaths();
CPaneItem* GetDefaultPaneItem();

CMgrMus* GetMgrMus();
CMgrZn* GetMgrZn();
CMgrZK2* GetMgrZK();
CMgrMsg* GetMgrMsg();
CMgrDDE* GetMgrDDE();
CMgrAlert* GetMgrAlert();
CMgrVEX* GetMgrVEX();
CAppSettings* GetAppSettings();

BOOL IsBrokerEdition();
// The module that carries the login connection: the trade module in the
// broker edition, else the login module.
CMgrBase* GetConnectionModule();

BOOL IsServerConnected();
int GetServerConnState();
BOOL SetServerConnState(int nState);
BOOL IsTradeConnected(int nService);
BOOL LogoutServer(int nReason);
BOOL ToggleServerConnection(int nReason);
int ShowServerSettings();
int GetServerAddress(CString& strServer, CString& strPath);
BOOL HasVEXServer();
int GetVEXServerState();
