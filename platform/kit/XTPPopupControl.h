// A toast: a topmost tool window, owned by the window given to Show, that
// exists only while shown. Its bottom-right corner sits at the popup
// position (the work area's corner unless set); it closes by itself after
// the show delay (0 keeps it; the pointer over it holds it). The parent
// hears XTPWM_POPUPCONTROL_NOTIFY: a click on an item, and each change of
// state. The notification is the last thing the control does, so a parent
// may delete the control while handling it.
#pragma once

#include "platform/kit/XTDefines.h"
#include "platform/mfc/Wnd.h"

#include <memory>
#include <vector>

class CXTPPopupItem;
class CXTPPopupPaintManager;

class CXTPPopupControl : public CWnd {
    DECLARE_DYNAMIC(CXTPPopupControl)
public:
    CXTPPopupControl();
    ~CXTPPopupControl() override;

    // The control owns the item from now on.
    CXTPPopupItem* AddItem(CXTPPopupItem* pItem);
    void RemoveItem(CXTPPopupItem* pItem);
    void RemoveAllItems();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CXTPPopupItem* GetItem(int nIndex) const;
    // The item drawn on top at the client point.
    CXTPPopupItem* HitTest(CPoint point) const;

    void SetPopupSize(CSize size) { m_szPopup = size; }
    CSize GetPopupSize() const { return m_szPopup; }
    // The bottom-right corner, in screen coordinates.
    void SetPopupPos(CPoint ptPopup);
    CPoint GetPopupPos() const;
    void SetTransparency(BYTE bTransparency);
    BYTE GetTransparency() const { return m_bTransparency; }
    void SetPopupAnimation(int nAnimation) { m_nAnimation = nAnimation; }
    int GetPopupAnimation() const { return m_nAnimation; }
    void SetAnimateDelay(int nDelay) { m_nAnimateDelay = nDelay; }
    int GetAnimateDelay() const { return m_nAnimateDelay; }
    // Milliseconds shown before it closes; 0 stays until closed.
    void SetShowDelay(int nDelay) { m_nShowDelay = nDelay; }
    int GetShowDelay() const { return m_nShowDelay; }
    // An xtpPopupTheme* value, or a paint manager the control owns from now on.
    void SetTheme(int nTheme);
    void SetTheme(CXTPPopupPaintManager* pPaintManager);
    CXTPPopupPaintManager* GetPaintManager() const { return m_pPaintManager.get(); }
    // The user may drag it by any place that is no hyperlink or button.
    void AllowMove(BOOL bAllow) { m_bAllowMove = bAllow; }

    BOOL Show(CWnd* pParent);
    void Close();
    XTPPopupState GetPopupState() const { return m_nState; }
    void RedrawControl();

    CXTPPopupItem* GetSelectedItem() const { return m_pSelected; }
    CXTPPopupItem* GetPressedItem() const { return m_pPressed; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

    std::vector<std::unique_ptr<CXTPPopupItem>> m_items;
    std::unique_ptr<CXTPPopupPaintManager> m_pPaintManager;
    CSize m_szPopup;
    CPoint m_ptPopup;
    BOOL m_bPopupPosSet;
    BYTE m_bTransparency;
    int m_nAnimation;
    int m_nAnimateDelay;
    int m_nShowDelay;
    BOOL m_bAllowMove;
    XTPPopupState m_nState;
    HWND m_hWndNotify;
    CXTPPopupItem* m_pSelected;
    CXTPPopupItem* m_pPressed;
    BOOL m_bMoving;
    CPoint m_ptMoveStart;
    CRect m_rcMoveStart;
};
