// A popup bar: a top-level window of its own (topmost, never active) that
// shows a column of controls beside a control or at a point, announced to
// the site by WM_XTP_INITCOMMANDSPOPUP and brought up to date by the update
// handlers before it shows. It lives in the thread's tracking loop.
#pragma once

#include "platform/kit/XTPCommandBar.h"

class CMenu;

class CXTPPopupBar : public CXTPCommandBar {
    DECLARE_DYNCREATE(CXTPPopupBar)
public:
    CXTPPopupBar();
    ~CXTPPopupBar() override;

    static CXTPPopupBar* CreatePopupBar(CXTPCommandBars* pCommandBars);

    // The menu's items as controls, replacing the bar's.
    BOOL LoadMenu(CMenu* pMenu);

    // Shows the popup: beside its control, or with its top-left (TPM_*
    // alignment in nFlags) at the screen point, outside rcExclude.
    virtual BOOL Popup(CXTPControl* pControl);
    virtual BOOL Popup(int x, int y, LPCRECT rcExclude);
    BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
    BOOL ProcessSpecialKey(XTPSpecialKey key) override;

    CXTPControl* GetControlPopup() const { return m_pControlPopup; }
    CWnd* GetSite() const override;
    // The owner a popup tracked by TrackPopupMenu reports to.
    void SetOwnerWnd(HWND hwndOwner) { m_hwndOwner = hwndOwner; }
    // TPM_* flags of the tracking call.
    void SetTrackFlags(UINT nFlags) { m_nTrackFlags = nFlags; }
    UINT GetTrackFlags() const { return m_nTrackFlags; }
    // Before showing: WM_XTP_INITCOMMANDSPOPUP to the site, then the update handlers.
    virtual void OnInitPopup();

    // Reference count: a popup control and a tracking call share the bar.
    void InternalAddRef() { ++m_nRefs; }
    void InternalRelease();

protected:
    // Creates the window at the place the layout gives.
    virtual BOOL CreatePopupWindow(CRect rc);
    virtual CRect CalcPopupRect(CPoint pt, CSize sz, LPCRECT rcExclude, BOOL bBeside) const;

    CXTPControl* m_pControlPopup;
    HWND m_hwndOwner;
    UINT m_nTrackFlags;
    long m_nRefs;
};
