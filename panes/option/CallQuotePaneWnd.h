// The call series of the option pane's quote band, shown as a tick pane
// shows a symbol: a title line with the series' name over its quote board.
// It lives inside the option pane rather than on the page: its tick
// settings are its own and never saved, it never marks the page changed,
// never waits for the page's split bars, and the option pane deletes it.
#pragma once

#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#define OPTION_CALL_QUOTE_PANE_ID 9140
#define OPTION_PUT_QUOTE_PANE_ID 9141
#define WM_COLORSCHEME_CHANGED 0x60B

class CCallQuotePaneWnd : public CTickPaneWnd {
    DECLARE_DYNCREATE(CCallQuotePaneWnd)
public:
    CCallQuotePaneWnd() = default;

    CPaneItem* GetPaneItem() override;
    void InitialUpdate() override;
    BOOL IsSplitterTracking() override { return FALSE; }
    // Quotes come through the option pane, not from the hub as well.
    BOOL WantsQuoteNotifications() override { return FALSE; }
    CTickModeData* GetModeData(int) override { return &m_modeData; }
    void SetPageModified(int) override {}
    // Kind 1 the plain sub-window, kind 2 the side's quote board, no other.
    CRuntimeClass* GetChildClass(int nIndex) override;
    // The band's own kinds, whatever the main window offers a tick pane.
    BOOL GetPaneKindList(CString& strKinds) override;
    // The chain's series, which the option pane shows already: both kinds stand.
    void FilterByRealtimeRights(int, CUIntArray& out, const CUIntArray& in) override { out.Copy(in); }
    // The band shows no benchmarks: the selected list is emptied.
    void LoadBenchmark(CTickModeData* pData, CStockKey* pKey, BOOL bReload) override;

    // The option pane's font; a size of 0 keeps size and faces and takes
    // the system faces.
    void SetQuoteFont(int nSize, CString strTextFace, CString strDigitFace);
    void ApplyFixedSettings();
    void ApplyQuoteFont();
    // The part of the title line that holds the series' name.
    CRect GetNameRect();

protected:
    virtual CRuntimeClass* GetBoardClass();
    void PostNcDestroy() override {}

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Over the name the series' symbol menu; elsewhere the option pane's menu.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSymbolMenuCommand(UINT nID);
    afx_msg LRESULT OnColorSchemeChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // A click on the name puts the series into the main window's symbol
    // input; FALSE when the click was elsewhere.
    BOOL SendNameToSymbolInput(CPoint point);

    CTickModeData m_modeData;
    int m_nFontSize = 0;
    CString m_strTextFace;
    CString m_strDigitFace;
};
