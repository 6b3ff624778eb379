// CKWSymbolAlertWatch: the library's one manager. Used on the main thread
// only.
#pragma once

#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"

#include <map>
#include <string>

class CKWSymbolAlertWatch : public IKWSymbolAlertMgr {
public:
    CKWSymbolAlertWatch(IKWSymbolAlertData* pData, IKWApp* pApp)
        : m_pData(pData)
        , m_pApp(pApp)
    {
    }
    virtual ~CKWSymbolAlertWatch() = default;

    BOOL SetConnectInfo(const CStringArray& info, LPCTSTR lpszExchAuth) override;
    BOOL GetConnectInfo(CStringArray& info, CString& strExchAuth) override;
    BOOL Enable(int nOn) override;
    BOOL IsEnabled() override { return m_bEnabled; }

    BOOL RegisterMarks(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nFlag,
        IAlertInspectSink* pInspector, void* pTip) override;
    BOOL SetMarksState(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nState, int nFlag) override;
    BOOL UpdateMarks(HWND hWnd, const std::vector<CSymbolAlertMark>& marks, int nShow, int nFlag) override;
    BOOL DrawMarks(HWND hWnd, CDC* pDC, const std::vector<CSymbolAlertMark>& marks, int nFlag) override;
    BOOL RemoveMarks(HWND hWnd, LPCTSTR lpszSymbol) override;
    BOOL OnMarkMouse(int nAction, HWND hWnd, CPoint point, int nFlag) override;
    void OnMarkMouseLeave(HWND hWnd) override;
    void SetMarkFont(CFont* pFont, int nFlag, HWND hWnd) override;
    BOOL HasSymbolAlert(LPCTSTR lpszSymbol) override;
    int GetAlertCount(IAlertInspectSink* pSink) override;
    int GetAlerts(IAlertInspectSink* pSink, int nFirst, int nCount, SymbolAlertRecordList& records) override;
    void RemoveSink(IAlertInspectSink* pSink) override;
    void StopSink(IAlertInspectSink* pSink) override;
    // The inspector shown by the last press on a mark; NULL once stopped.
    IAlertInspectSink* GetShownSink() const { return m_pShown; }

    IKWSymbolAlertData* GetData() const { return m_pData; }
    IKWApp* GetApp() const { return m_pApp; }

private:
    struct CWindowMarks {
        // Symbol to its rectangle (empty: hidden).
        std::map<std::string, CRect> m_rects;
        IAlertInspectSink* m_pInspector = NULL;
    };

    // The window's placed mark of the symbol; NULL when it has none.
    CRect* FindRect(HWND hWnd, const CString& strSymbol);
    // The symbol whose drawn mark holds the point; empty when none.
    CString MarkAt(HWND hWnd, CPoint point);

    IKWSymbolAlertData* m_pData;
    IKWApp* m_pApp;
    CStringArray m_connectInfo;
    CString m_strExchAuth;
    BOOL m_bEnabled = FALSE;
    std::map<HWND, CWindowMarks> m_windows;
    IAlertInspectSink* m_pShown = NULL;
};
