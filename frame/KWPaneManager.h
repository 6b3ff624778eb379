// The docking-pane manager of a main window's navigator/help pane (6704):
// whether the pane is wanted and which of its tabs was chosen, kept per page
// kind (2 for "http" pages, 1 for all others).
#pragma once

#include "platform/kit.h"

#include <map>

class CKWPane;

#define KWPANE_NAVIGATOR_ID 6704

class CKWPaneManager : public CXTPDockingPaneManager {
    DECLARE_DYNAMIC(CKWPaneManager)
public:
    CKWPaneManager();

    // Pane 6704, titled with string nTitleID, starts hidden beside the page area.
    BOOL Install(CFrameWnd* pFrame, UINT nTitleID);
    CKWPane* GetNavigatorPane() const;

    void SetPaneWanted(BOOL bWanted);
    // FALSE with no choice stored for the current kind.
    BOOL GetPaneWanted(BOOL* pbWanted) const;
    void SelectPaneTab(int nTab);
    int GetCurrentKind() const { return m_nCurrentKind; }
    void SetCurrentKind(int nKind) { m_nCurrentKind = nKind; }

    // The pane follows the kind of the page shown: web pages hide it unless
    // they are help pages; other pages show it as the user last wanted.
    void ShowPageInPane(const CString& strAddress);

    static BOOL IsHelpAddress(const CString& strAddress);
    static int PageKind(const CString& strAddress);

    CXTPDockingPaneBase* OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout) override;

private:
    std::map<int, BOOL> m_wanted;
    std::map<int, int> m_tabs;
    int m_nCurrentKind;
};
