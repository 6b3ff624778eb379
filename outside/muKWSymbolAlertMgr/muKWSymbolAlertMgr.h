// muKWSymbolAlertMgr: the symbol-alert manager library: it watches the
// alerts of the symbol-alert data object for the user once switched on,
// with the quote connection's record and the exchanges the user may see.
#pragma once

#include "outside/KWSymbolAlertData/SymbolAlertRecord.h"
#include "outside/muKWSymbolAlertMgr/AlertExamineSink.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "platform/core/Point.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

#include <vector>

class CDC;
class CFont;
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

    // The alert marks of a window, by symbol. A mark is drawn only for a
    // symbol with an alert (HasSymbolAlert) and a non-empty rectangle.
    // pInspector is the main window's alert inspector, pTip the window's
    // tool tip; registration is refused without a window or an inspector.
    virtual BOOL RegisterMarks(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nFlag,
        IAlertInspectSink* pInspector, void* pTip) = 0;
    // nState 1: the marks have no room (hidden).
    virtual BOOL SetMarksState(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nState, int nFlag) = 0;
    // nShow 1: the marks moved to their rectangles; 0: every one given is hidden.
    virtual BOOL UpdateMarks(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nShow, int nFlag) = 0;
    // TRUE when a mark was drawn.
    virtual BOOL DrawMarks(HWND hWnd, CDC* pDC, const std::vector<CSymbolAlertMark>& marks, int nFlag) = 0;
    // An empty symbol removes every mark of the window.
    virtual BOOL RemoveMarks(HWND hWnd, LPCTSTR lpszSymbol) = 0;
    // nAction 0 a mouse move, 1 a left-button press; TRUE over a drawn mark.
    // A press on a mark opens the window's inspector on the mark's symbol at
    // the cursor.
    virtual BOOL OnMarkMouse(int nAction, HWND hWnd, CPoint point, int nFlag) = 0;
    virtual void OnMarkMouseLeave(HWND hWnd) = 0;
    virtual void SetMarkFont(CFont* pFont, int nFlag, HWND hWnd) = 0;
    virtual BOOL HasSymbolAlert(LPCTSTR lpszSymbol) = 0;

    // The fired alerts of the inspector's symbol: their number, and up to
    // nCount of them from position nFirst, position 0 the newest.
    virtual int GetAlertCount(IAlertInspectSink* pSink) = 0;
    virtual int GetAlerts(IAlertInspectSink* pSink, int nFirst, int nCount, SymbolAlertRecordList& records) = 0;
    // The inspector is gone: no mark opens it any more.
    virtual void RemoveSink(IAlertInspectSink* pSink) = 0;
    // The inspector was hidden.
    virtual void StopSink(IAlertInspectSink* pSink) = 0;

protected:
    ~IKWSymbolAlertMgr() = default;
};

// FALSE without the data object or the application service.
BOOL InitKWSymbolAlertMgr(IKWSymbolAlertData* pData, IKWApp* pApp);
void FiniKWSymbolAlertMgr();
// NULL before InitKWSymbolAlertMgr and after FiniKWSymbolAlertMgr.
IKWSymbolAlertMgr* GetIKWSymbolAlertMgr();
