// The look-ups of the server-connection modules and of the settings they
// share, and the state of the login connection: every part of the program
// reaches the modules through these; the module manager answers them.
#pragma once

#include "platform/afx.h"

class CMgrMus;
class CMgrZn;
class CMgrZK2;
class CMgrMsg;
class CMgrDDE;
class CMgrAlert;
class CMgrVEX;
class CAppSettings;
class CMgrBase;
class COrder;

CMgrMus* GetMgrMus();
CMgrZn* GetMgrZn();
CMgrZK2* GetMgrZK();
// An order handed to an order form: a missing price is cleared to 0, and a
// zero price of a market with quotes to take it from (neither kind 3 nor 6)
// is left to the user (*pAskPrice) while the trading connection is up.
// FALSE for a NULL order or manager.
BOOL PrepareOrderPrice(COrder* pOrder, CMgrZK2* pMgr, BOOL* pAskPrice);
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
