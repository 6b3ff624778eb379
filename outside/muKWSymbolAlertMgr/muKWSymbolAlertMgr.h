// muKWSymbolAlertMgr: the symbol-alert manager library: it watches the
// alerts of the symbol-alert data object for the user once switched on,
// with the quote connection's record and the exchanges the user may see.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

class IKWApp;
class IKWSymbolAlertData;

// The connection record's entries.
#define KWSAM_CONN_APPID 1
#define KWSAM_CONN_LANG 4
#define KWSAM_CONN_ZNKEY 5
#define KWSAM_CONN_QUOTESERVER 8
#define KWSAM_CONN_COUNT 9

class IKWSymbolAlertMgr {
public:
    // A record of KWSAM_CONN_COUNT texts and the user's exchanges; FALSE,
    // keeping the last, for a record of another size.
    virtual BOOL SetConnectInfo(const CStringArray& info, LPCTSTR lpszExchAuth) = 0;
    virtual BOOL GetConnectInfo(CStringArray& info, CString& strExchAuth) = 0;
    // 1 switches watching on, 0 off; FALSE, staying off, without a record.
    virtual BOOL Enable(int nOn) = 0;
    virtual BOOL IsEnabled() = 0;

protected:
    ~IKWSymbolAlertMgr() = default;
};

// FALSE without the data object or the application service.
BOOL InitKWSymbolAlertMgr(IKWSymbolAlertData* pData, IKWApp* pApp);
void FiniKWSymbolAlertMgr();
// NULL before InitKWSymbolAlertMgr and after FiniKWSymbolAlertMgr.
IKWSymbolAlertMgr* GetIKWSymbolAlertMgr();
