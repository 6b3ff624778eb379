// The trade-pane toggles on a main window's status bar: a button that picks
// the current order pane when there is more than one, and buttons that show
// and hide the current order pane and the trade report pane.
#pragma once

#include "platform/kit.h"

#include <memory>

class CTradePaneManager;
class CXTPDockingPane;

#define ID_STATUS_PANEMENU 5070
#define ID_STATUS_CURPANE 5069
#define ID_STATUS_REPORTPANE 5074

// What a toggle does to a pane.
#define TRADEPANE_HIDE 0
#define TRADEPANE_SHOW 1
#define TRADEPANE_TOGGLE 2
#define TRADEPANE_QUERY 3

class CTradePaneToggleWnd : public CXTPStatusBarPaneWnd {
    DECLARE_DYNAMIC(CTradePaneToggleWnd)
public:
    CTradePaneToggleWnd();
    ~CTradePaneToggleWnd() override;

    CTradePaneManager* GetManager() const { return m_pManager; }
    void SetManager(CTradePaneManager* pManager) { m_pManager = pManager; }
    // The buttons, in pFont; FALSE when one cannot be made.
    BOOL CreateButtons(CFont* pFont);
    void DestroyButtons();
    CXTButton* GetButton(UINT nID) const;
    // The layout width of a button: its text extent in the bar's font.
    int GetButtonWidth(UINT nID) const;
    BOOL IsButtonEnabled(UINT nID) const;
    // The enabled buttons' widths together.
    int GetEnabledWidth() const;

    // The current order pane (-1) or a pane by id; NULL without one.
    CXTPDockingPane* GetPane(int nPaneID) const;
    // nMode is a TRADEPANE_ value; whether the pane shows afterwards.
    BOOL TogglePane(int nPaneID, int nMode);
    BOOL IsPaneShown(int nPaneID) const;
    // Captions as the panes show: only changed texts are written.
    void RefreshTexts();

protected:
    static CString ToggleCaption(BOOL bShown, UINT nNameID);
    void SetCaption(CXTButton* pButton, const CString& strText);
    void LayOut(int cx, int cy);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaneMenu();
    afx_msg void OnCurrentPane();
    afx_msg void OnReportPane();

    CTradePaneManager* m_pManager;
    std::unique_ptr<CXTButton> m_pBtnMenu;
    std::unique_ptr<CXTButton> m_pBtnCurrent;
    std::unique_ptr<CXTButton> m_pBtnReport;
    int m_cxMenu;
    int m_cxCurrent;
    int m_cxReport;

    DECLARE_MESSAGE_MAP()
};
