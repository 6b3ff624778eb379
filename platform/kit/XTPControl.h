// One item of a command bar: a button, a popup, a combo box, an edit, a label
// or a hosted window. The bar lays its controls out by the sizes the paint
// manager gives them and offers them clicks, keys and the idle update.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/kit/XTDefines.h"
#include "platform/mfc/CmdTarget.h"

class CDC;
class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControls;
class CXTPPaintManager;

class CXTPControl : public CCmdTarget {
    DECLARE_DYNCREATE(CXTPControl)
public:
    CXTPControl();
    ~CXTPControl() override;

    int GetID() const { return m_nId; }
    void SetID(int nId) { m_nId = nId; }
    XTPControlType GetType() const { return m_controlType; }
    // Popup controls switch between the popup kinds; others keep theirs.
    virtual void SetType(XTPControlType type);

    CString GetCaption() const { return m_strCaption; }
    virtual void SetCaption(LPCTSTR lpszCaption);
    CString GetTooltip() const { return m_strTooltip; }
    void SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip != nullptr ? lpszTooltip : ""; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(LPCTSTR lpszDescription) { m_strDescription = lpszDescription != nullptr ? lpszDescription : ""; }
    CString GetParameter() const { return m_strParameter; }
    void SetParameter(LPCTSTR lpszParameter) { m_strParameter = lpszParameter != nullptr ? lpszParameter : ""; }
    CString GetShortcutText() const { return m_strShortcutText; }
    void SetShortcutText(LPCTSTR lpszText) { m_strShortcutText = lpszText != nullptr ? lpszText : ""; }
    // The caption's mnemonic, upper case; 0 when it has none.
    char GetMnemonic() const;

    XTPButtonStyle GetStyle() const { return m_buttonStyle; }
    void SetStyle(XTPButtonStyle style);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    DWORD GetHideFlags() const { return m_dwHideFlags; }
    // Changing the hide flags lays the bar out again only when they change.
    virtual BOOL SetHideFlags(DWORD dwHideFlags);
    BOOL SetHideFlag(DWORD dwFlag, BOOL bSet);
    BOOL IsVisible() const { return m_dwHideFlags == 0; }
    void SetVisible(BOOL bVisible) { SetHideFlag(xtpHideGeneric, !bVisible); }
    // Shown only while the active child frame's document comes from the
    // template of that resource ID; 0 binds the control to none.
    void AssignDocTemplate(UINT nIDResource) { m_nDocTemplate = nIDResource; }
    UINT GetDocTemplate() const { return m_nDocTemplate; }
    BOOL GetBeginGroup() const { return m_bBeginGroup; }
    virtual void SetBeginGroup(BOOL bBeginGroup);
    BOOL GetEnabled() const { return m_bEnabled; }
    virtual void SetEnabled(BOOL bEnabled);
    BOOL GetChecked() const { return m_bChecked; }
    virtual void SetChecked(BOOL bChecked);
    int GetIconId() const { return m_nIconId != 0 ? m_nIconId : m_nId; }
    void SetIconId(int nIconId) { m_nIconId = nIconId; }
    DWORD_PTR GetTag() const { return m_dwTag; }
    void SetTag(DWORD_PTR dwTag) { m_dwTag = dwTag; }
    // Made by a popup's filling for the time it shows, not kept.
    BOOL IsTemporary() const { return m_bTemporary; }
    void SetTemporary(BOOL bTemporary) { m_bTemporary = bTemporary; }
    BOOL GetWrap() const { return m_bWrap; }
    void SetWrap(BOOL bWrap) { m_bWrap = bWrap; }

    CXTPCommandBar* GetParent() const { return m_pParent; }
    CXTPControls* GetControls() const { return m_pControls; }
    CXTPCommandBars* GetCommandBars() const;
    CXTPPaintManager* GetPaintManager() const;
    int GetIndex() const;
    CRect GetRect() const { return m_rcControl; }
    virtual void SetRect(CRect rcControl);
    BOOL GetSelected() const;
    BOOL GetPressed() const { return m_bPressed; }
    void SetPressed(BOOL bPressed) { m_bPressed = bPressed; }
    // The popup of a popup control is open.
    BOOL GetPopuped() const;
    virtual BOOL IsFocused() const { return FALSE; }
    // The control's own window took or lost the focus.
    virtual void OnSetFocus(HWND hwndOld);
    virtual void OnKillFocus(HWND hwndNew);

    // The size the control takes on its bar, and its picture there.
    virtual CSize GetSize(CDC* pDC);
    virtual void Draw(CDC* pDC);
    // Before a layout: LM_* mode of the bar; controls may hide themselves.
    virtual void OnCalcDynamicSize(DWORD dwMode);

    // Runs the control's command: offered to the site's routing as notification
    // CBN_XTP_EXECUTE, then WM_COMMAND; inside a popup, after the popups close.
    virtual void OnExecute();
    // A click (or Enter, bKeyboard); popups open, buttons execute.
    virtual void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0));
    virtual void OnLButtonUp(CPoint point);
    virtual void OnMouseMove(CPoint point);
    // Keys while the control is selected in a bar's keyboard mode: 0 not
    // handled, 1 handled, 2 handled and the key goes on while the bar leaves
    // keyboard mode.
    virtual int OnHookKeyDown(UINT nChar, LPARAM lParam);
    // A key bound for the control's own edit window, before the window has
    // it: the hook first; unhooked, Enter runs the control and Escape cancels
    // the typing and gives the focus back to the site. TRUE when it is spent.
    BOOL PreTranslateEditKey(const MSG* pMsg);
    // Escape in the control's edit window: the text it had when it took the focus.
    virtual void OnEditCancel() {}
    virtual void OnSetSelected(int bSelected);
    // The bar's window is made, moved or goes: controls with windows follow.
    virtual void OnBarWindowChanged() {}

    // A control of the same class with this one's settings.
    virtual CXTPControl* Clone(BOOL bRecursive = FALSE);
    virtual void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE);

protected:
    friend class CXTPControls;
    // The bar hides what its row has no room for without laying itself out again.
    friend class CXTPCommandBar;

    void RedrawParent(BOOL bAnimate = FALSE) const;
    void DelayLayoutParent() const;

    int m_nId;
    int m_nIconId;
    XTPControlType m_controlType;
    CString m_strCaption;
    CString m_strTooltip;
    CString m_strDescription;
    CString m_strParameter;
    CString m_strShortcutText;
    XTPButtonStyle m_buttonStyle;
    DWORD m_dwFlags;
    DWORD m_dwHideFlags;
    UINT m_nDocTemplate = 0;
    BOOL m_bBeginGroup;
    BOOL m_bEnabled;
    BOOL m_bChecked;
    BOOL m_bPressed;
    BOOL m_bTemporary;
    BOOL m_bWrap;
    DWORD_PTR m_dwTag;
    CRect m_rcControl;
    CXTPCommandBar* m_pParent;
    CXTPControls* m_pControls;
};
