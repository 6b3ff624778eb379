// RUVPaneWnd: the time-and-sales pane (mode 5). It shows one view chosen by
// its settings: the symbol alert list for "UIType" 1; the classic lists draw
// the pane's background until they are built. The pane lays out its title
// with the view's buttons, find bar and trigger-source link, and hands its
// messages to the view.
#pragma once

#include "panes/PaneWnd.h"

class CSymbolAlertListWnd;
class ITSPaneView;
class RUVModeData;

class RUVPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(RUVPaneWnd)
public:
    RUVPaneWnd() = default;
    ~RUVPaneWnd() override;

    RUVModeData* GetTSModeData();
    // The view the settings ask for, replacing the one shown; FALSE without settings.
    BOOL CreateView(RUVModeData* pData);
    void DestroyView();
    ITSPaneView* GetView() const { return m_pView; }
    CSymbolAlertListWnd* GetAlertList() const { return m_pAlertList; }

    // The column positions: the code and name first as the settings show
    // them, then the alert fields; 0x80000000 beyond.
    int GetColumnCount();
    int GetColumnCode(int nCol);
    int GetColumnField(int nCol);
    int GetNameField();
    BOOL GetColumnTitle(int nIndex, CString& strTitle);

    void SetLinkSymbol(CString strSymbol) { m_strLinkSymbol = strSymbol; }
    CString GetLinkSymbol() const { return m_strLinkSymbol; }
    void RecalcLayout();
    // One text line high, empty without "ShowTitle"; keeps the link's rectangle.
    CRect* GetTitleRect(CRect* pOut, const CRect& client);
    CRect GetTitleLinkRect() const { return m_rcTitleLink; }
    void ShowTitleIfHidden();
    void ShowSymbolMenu(int x, int y, int nType, int nMarket, CString strSymbol);
    void ShowPaneMenu(CWnd* pWnd, int x, int y);
    // The mode buttons' handler: 0 arrival order, 1 by symbol.
    void SwitchAlertMode(int nMode);

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void SetPaneActive(BOOL bActive) override;
    void ApplyModeData(CModeData* pData) override;
    int Print(CDC* pDC, int nScale) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimeOrder();
    afx_msg void OnBySymbol();
    afx_msg void OnTabChanged();
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAlertSettings(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AfterSourcesChanged();

    ITSPaneView* m_pView = nullptr;
    CSymbolAlertListWnd* m_pAlertList = nullptr;
    CString m_strLinkSymbol;
    CRect m_rcTitleLink;
};
