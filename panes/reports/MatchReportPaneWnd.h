// The match report pane (mode 14): the user's own fills as a list under an
// optional title, or as a marquee. Like the match report bar it subscribes
// its settings' accounts at the message server and takes only their fills;
// its accounts live in the page, and a system page keeps them in
// MatchReport.xml as well.
#pragma once

#include "panes/PaneWnd.h"
#include "panes/index/MatchReportMarqueeWnd.h"
#include "panes/reports/MatchReportListWnd.h"

class CMatchReportModeData;
class CMsgSymbol;

class CMatchReportPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CMatchReportPaneWnd)
public:
    CMatchReportPaneWnd();
    ~CMatchReportPaneWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    BOOL CanOpenSettings(BOOL bHasModeData) override;
    void RedrawIfDirty(BOOL bDefer) override;
    CString GetPaneTitle(BOOL bFull) override;

    CMatchReportModeData* GetMatchReportModeData();
    LRESULT OnMsgNotify(UINT nKind, CMsgSymbol* pSymbol);
    BOOL AddNotify(UINT nKind, CMsgSymbol* pSymbol);
    BOOL IsMyID(CMsgSymbol* pSymbol);
    void AddAccount(BOOL bAdd);
    BOOL ApplySettings(CMatchReportModeData* pCur, CMatchReportModeData* pNew);
    int GetTitleHeight();
    void RecalcLayout(int cx, int cy);
    void ShowContent();
    void Relayout();
    void InvalidateAll();

    CMatchReportPaneListWnd& GetList() { return m_wndList; }
    CMatchReportMarqueeWnd& GetMarquee() { return m_wndMarquee; }
    const CStringArray& GetMsgIDs() const { return m_arMsgIDs; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryLink(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnSettings();
    afx_msg void OnSpeed(UINT nID);
    afx_msg void OnUpdateSpeed(CCmdUI* pCmdUI);
    afx_msg void OnShowTitle();
    afx_msg void OnUpdateShowTitle(CCmdUI* pCmdUI);
    afx_msg void OnShowType(UINT nID);
    afx_msg void OnUpdateShowType(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The settings' accounts the login knows as the user's.
    void CollectOwnAccounts(CMatchReportModeData* pData, CStringArray& own);
    void RefillMsgIDs(CMatchReportModeData* pData, BOOL bNeedLogin);
    BOOL IsOnSystemPage();

    CMatchReportPaneListWnd m_wndList;
    CMatchReportMarqueeWnd m_wndMarquee;
    CString m_strVexName;
    CString m_strVexID;
    CStringArray m_arMsgIDs;
    int m_nTitleFontHeight = -1;
};
