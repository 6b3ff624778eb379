// What an update handler sees of one command's user-interface item: a menu
// item, a control or a bar button, each CCmdUI kind setting its own.
#pragma once

#include "platform/core/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's handlers; with none, disables when bDisableIfNoHndler
    // and no command handler exists either. TRUE if a handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;
    // A menu item's menu; NULL for the other kinds.
    HMENU m_hMenu;
    HMENU m_hSubMenu;
    // The same menus as objects, for handlers written against CMenu.
    CMenu* m_pMenu;
    CMenu* m_pSubMenu;
    // A control's window, for the control kind.
    CWnd* m_pOther;
    UINT m_nIndexMax;
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
};

// Only records what the handlers set: OnCommand asks one before routing a
// menu or accelerator command.
class CTestCmdUI : public CCmdUI {
public:
    CTestCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;

    BOOL m_bEnabled;
};

// Updates every item of a popup about to show by its handlers in pTarget's
// routing: the WM_INITMENUPOPUP work of frames and windows with menus.
void AFXAPI AfxUpdatePopupMenu(CCmdTarget* pTarget, HMENU hPopup, BOOL bDisableIfNoHndler);
