// The docking-pane manager of a main window's navigator/help pane (6704):
// whether the pane is wanted and which of its tabs was chosen, kept per page
// kind (2 for "http" pages, 1 for all others).
#pragma once

#include "platform/kit.h"

#include <map>

class CKWPane;
class CNavigatorDlg;
class CRegConfig;

#define KWPANE_NAVIGATOR_ID 6704

class CKWPaneManager : public CXTPDockingPaneManager {
    DECLARE_DYNAMIC(CKWPaneManager)
public:
    CKWPaneManager();

    // Pane 6704, titled with string nTitleID, starts hidden beside the page area.
    BOOL Install(CFrameWnd* pFrame, UINT nTitleID);
    CKWPane* GetNavigatorPane() const;
    // The panel hosted by pane 6704; NULL before it is attached.
    CNavigatorDlg* GetNavigator() const;
    // The panel, made from its template as a child of the frame and attached
    // to pane 6704 the first time: the hidden pane needs none before it shows.
    // It takes the state and the page kind it would have been given by then.
    CNavigatorDlg* AttachNavigator();
    // The panel's state in pConfig, and the kind of page shown; the panel
    // not made yet, it loads when it is.
    BOOL LoadState(CRegConfig* pConfig);
    BOOL SaveState(CRegConfig* pConfig);

    void SetPaneWanted(BOOL bWanted);
    // FALSE with no choice stored for the current kind.
    BOOL GetPaneWanted(BOOL* pbWanted) const;
    void SelectPaneTab(int nTab);
    int GetCurrentKind() const { return m_nCurrentKind; }
    void SetCurrentKind(int nKind) { m_nCurrentKind = nKind; }

    // The pane follows the kind of the page shown: web pages hide it unless
    // they are help pages; other pages show it as the user last wanted.
    void ShowPageInPane(const CString& strAddress);

    // A web page's menu for the panel's menu tab (nAction 0 shows pText, 1
    // selects the code pText): the pane shows when the panel takes it.
    BOOL NavigatePane(int nAction, const CString& strText);
    // Pane 6704 docked beside the page shrinks to nWidth (mode 0) or gets its
    // remembered width back (mode 1); floating or auto-hidden it stays.
    void AdjustPaneWidth(int nPaneID, int nMode, int nWidth);

    static BOOL IsHelpAddress(const CString& strAddress);
    static int PageKind(const CString& strAddress);

    CXTPDockingPaneBase* OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout) override;

private:
    void ShowKindIn(CNavigatorDlg* pNavigator);

    CFrameWnd* m_pFrame = NULL;
    // What the panel is to take when it is made.
    CRegConfig* m_pPendingState = NULL;
    BOOL m_bKindPending = FALSE;
    std::map<int, BOOL> m_wanted;
    std::map<int, int> m_tabs;
    int m_nCurrentKind;
};
