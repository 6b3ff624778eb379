// The window of mode 13, the user pane: the web page its settings name, in
// an HTML window that fills the pane. It never counts as ready, so every
// time the pane is shown again the page loads anew.
#pragma once

#include "panes/PaneWnd.h"

class CUserHtmlSink;
class CUserPaneModeData;

class CUserPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CUserPaneWnd)
public:
    static constexpr UINT ID_HTML = 9650;
    static constexpr UINT kSettingsCommand = 6115;
    static constexpr UINT kResetSystemPagesCommand = 6121;

    void InitialUpdate() override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    CString GetPaneTitle(BOOL bWithSymbol) override;
    void SetPaneActive(BOOL bActive) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CUserHtmlSink* GetHtml() const { return m_pHtml; }
    CUserPaneModeData* GetUserModeData();
    // The settings' address with the program's macros expanded, loaded.
    void LoadLink();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnListMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSettings();
    afx_msg void OnResetSystemPages();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateHtml();
    void PlaceHtml();

    // Not owned: it goes with its window, a child of the pane's.
    CUserHtmlSink* m_pHtml = nullptr;
};
