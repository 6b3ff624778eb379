// A docking pane: an id, a title, options and the window it shows. It lies in
// a tabbed container, which is docked, floating or in an auto-hide panel;
// closing it keeps its place there until it is shown again.
#pragma once

#include "platform/core/String.h"
#include "platform/kit/XTPDockingPaneBase.h"
#include "platform/mfc/CmdTarget.h"

class CWnd;
class CXTPDockingPaneTabbedContainer;

class CXTPDockingPane : public CCmdTarget, public CXTPDockingPaneBase {
    DECLARE_DYNCREATE(CXTPDockingPane)
public:
    CXTPDockingPane();
    ~CXTPDockingPane() override;

    int GetID() const { return m_nID; }
    void SetID(int nID) { m_nID = nID; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle);
    DWORD GetOptions() const { return m_dwOptions; }
    void SetOptions(DWORD dwOptions) { m_dwOptions = dwOptions; }

    // The pane shows pWnd from now on; the window becomes a child of the
    // pane's container and goes back to its old parent when detached.
    void Attach(CWnd* pWnd);
    void Detach();
    CWnd* GetChild() const;
    HWND GetChildHwnd() const { return m_hwndChild; }
    // It has a live window to show.
    BOOL IsValid() const;

    BOOL IsClosed() const { return m_bClosed; }
    // Its container lies in an auto-hide panel.
    BOOL IsHidden() const;
    BOOL IsFloating() const;
    BOOL IsSelected() const;
    CXTPDockingPaneTabbedContainer* GetTabbedContainer() const;

    void Select();
    void Close();
    void Hide();
    void SetFocus();

    void SetMinTrackSize(CSize size) { m_szMinTrack = size; }
    void SetMaxTrackSize(CSize size) { m_szMaxTrack = size; }
    CSize GetMinTrackSize() const { return m_szMinTrack; }
    CSize GetMaxTrackSize() const { return m_szMaxTrack; }

    // Moves the pane's window onto RECT of its container.
    void OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout) override;
    BOOL IsEmpty() const override { return m_bClosed; }
    void FindPanes(std::vector<CXTPDockingPane*>& panes) const override;

protected:
    friend class CXTPDockingPaneManager;
    friend class CXTPDockingPaneTabbedContainer;

    int m_nID;
    CString m_strTitle;
    DWORD m_dwOptions;
    HWND m_hwndChild;
    HWND m_hwndChildParent;
    BOOL m_bClosed;
    // Whether the pane showed at the last look, so that each show is told once.
    BOOL m_bShown;
    CSize m_szMinTrack;
    CSize m_szMaxTrack;
};
