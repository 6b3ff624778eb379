// The base of the kit's bars: a control bar holding controls, laid out in a
// row (docked tool and menu bars) or a column (popups and vertical docks),
// drawn by its paint manager, and driven by mouse and, in keyboard mode, by
// the arrows, mnemonics, Enter and Escape.
#pragma once

#include "platform/core/String.h"
#include "platform/kit/XTDefines.h"
#include "platform/mfc/ControlBar.h"

#include <vector>

class CXTPCommandBars;
class CXTPControl;
class CXTPControls;
class CXTPImageManager;
class CXTPPaintManager;
struct XTP_COMMANDBARS_CREATECONTROL;

class CXTPCommandBar : public CControlBar {
    DECLARE_DYNCREATE(CXTPCommandBar)
public:
    CXTPCommandBar();
    ~CXTPCommandBar() override;

    CXTPControls* GetControls() const { return m_pControls; }
    int GetControlCount() const;
    CXTPControl* GetControl(int nIndex) const;
    CXTPControl* FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const;
    CXTPControl* FindControl(int nId) const;

    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
    void SetCommandBars(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
    // The window that hears the bar's notifications: the command bars' site,
    // or the owner a popup was tracked for.
    virtual CWnd* GetSite() const;

    XTPBarType GetType() const { return m_barType; }
    XTPBarPosition GetPosition() const { return m_barPosition; }
    void SetPosition(XTPBarPosition barPosition) { m_barPosition = barPosition; }
    UINT GetBarID() const { return m_nBarID; }
    void SetBarID(UINT nID) { m_nBarID = nID; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlagsAdd, DWORD dwFlagsRemove = 0);

    // A paint manager of this bar alone, owned; NULL goes back to the shared one.
    void SetPaintManager(CXTPPaintManager* pPaintManager);
    CXTPPaintManager* GetPaintManager() const;
    CXTPImageManager* GetImageManager() const;
    CSize GetIconSize() const;
    CSize GetButtonSize() const;
    // 0 x 0 goes back to the default: 16 x 16 icons in buttons 7 x 6 larger.
    void SetIconSize(CSize size);
    void SetButtonSize(CSize size);

    void EnableCustomization(BOOL bEnable) { m_bCustomizable = bEnable; }
    BOOL IsCustomizable() const { return m_bCustomizable; }
    void SetContextMenuPresent(BOOL bPresent) { m_bContextMenuPresent = bPresent; }
    BOOL IsContextMenuPresent() const { return m_bContextMenuPresent; }
    void SetCloseable(BOOL bCloseable) { m_bCloseable = bCloseable; }
    BOOL IsCloseable() const { return m_bCloseable; }
    // The text shown below the icons of the bar's buttons.
    void SetShowTextBelowIcons(BOOL bShow);
    BOOL IsTextBelowIcons() const { return m_bTextBelowIcons; }

    virtual BOOL IsVisible() const;
    virtual void SetVisible(BOOL bVisible);

    // Keyboard and menu tracking: the bar takes the keys while it tracks.
    virtual BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE);
    BOOL IsTrackingMode() const { return m_bTracking; }
    BOOL IsKeyboardSelection() const { return m_bKeyboardSelect; }
    CXTPControl* GetSelected() const;
    int GetSelectedIndex() const { return m_nSelected; }
    virtual BOOL SetSelected(int nSelected, BOOL bKeyboard = FALSE);
    // The control whose popup is open. SetPopuped opens the control's popup,
    // closing the one open before; -1 closes it. Opened by the keyboard, the
    // popup selects its first item.
    CXTPControl* GetPopupedControl() const;
    int GetPopupedIndex() const { return m_nPopuped; }
    virtual BOOL SetPopuped(int nPopuped, BOOL bKeyboard = FALSE);
    // A key in keyboard mode; TRUE when the bar took it.
    virtual BOOL OnTrackKey(UINT message, UINT nChar, LPARAM lParam);
    virtual BOOL ProcessSpecialKey(XTPSpecialKey key);
    // Opens the popup of the control with that mnemonic, or runs it.
    virtual BOOL OnMnemonic(char chKey);

    // Lays the controls out again now or when the thread idles.
    virtual void OnRecalcLayout();
    void DelayLayout();
    void Redraw();
    // The controls' states from the handlers of pTarget's routing. A control
    // whose command no handler updates keeps its state, whatever the caller
    // asks: the frames route many of the bars' commands by hand, and a popup
    // button has no command of its own.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Shows the controls bound to the document template of TARGET's active
    // child and hides the other bound ones.
    void UpdateDocTemplateControls(CFrameWnd* pTarget);
    // Update against the site, as the idle update does.
    void UpdateCommandState();

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    virtual void DrawCommandBar(CDC* pDC, CRect rcClipBox);

    // The control the site makes for an item (WM_XTP_CREATECONTROL); NULL
    // for the bar's own default.
    CXTPControl* CreateControlOnRequest(XTP_COMMANDBARS_CREATECONTROL& cs);

    // A control's tool tip: its tooltip text, else its caption.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // The expand button at the end of a docked row that has no room for every
    // control; empty while it has. Its popup lists the controls left out.
    CRect GetExpandButtonRect() const { return m_rcExpand; }
    virtual void ShowExpandPopup();
    // The control under a client point, -1 for none.
    int HitTest(CPoint point) const;
    BOOL IsHorizontal() const;

protected:
    // Places the controls from the client origin; the bar's size. A popup
    // bar's column, a docked bar's row or column.
    virtual CSize Layout(CDC* pDC, BOOL bHorz, BOOL bCommit);
    CSize MeasureOrLayout(BOOL bHorz, BOOL bCommit);
    void DoPaint(CDC* pDC) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Controls past nLimit along the row are left out of it, the rest come back.
    // Runs the menu loop over the popup a press or release opened, outside any other loop.
    void TrackOpenedPopup(int nIndex, BOOL bRun);
    void HideWrapped(int nLimit, BOOL bColumn, std::vector<int>& starts, const std::vector<CSize>& sizes);
    // Next selectable control from nIndex in the direction.
    int NextSelectable(int nIndex, int nStep) const;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();

    CXTPControls* m_pControls;
    CXTPCommandBars* m_pCommandBars;
    CXTPPaintManager* m_pPaintManager;
    XTPBarType m_barType;
    XTPBarPosition m_barPosition;
    UINT m_nBarID;
    CString m_strTitle;
    DWORD m_dwFlags;
    BOOL m_bCustomizable;
    BOOL m_bContextMenuPresent;
    BOOL m_bCloseable;
    BOOL m_bTextBelowIcons;
    BOOL m_bTracking;
    BOOL m_bKeyboardSelect;
    int m_nSelected;
    int m_nPopuped;
    BOOL m_bLayoutDone;
    BOOL m_bLayoutHorz;
    CSize m_szLayout;
    CSize m_szIcon;
    CSize m_szButton;
    CRect m_rcExpand;
    // The tip text handed out last; the tool tip reads it after the answer.
    CString m_strTipText;

    DECLARE_MESSAGE_MAP()
};
