// The resizing part of a resizable window: each control registered with its
// two corners' shares of the window's growth; on every size the controls
// move together, and the window never gets smaller than it started.
#pragma once

#include "platform/kit/XTDefines.h"
#include "platform/kit/XTResizePoint.h"
#include "platform/mfc/Wnd.h"

#include <memory>
#include <vector>

class CXTResizeGrip;

class CXTResize {
public:
    // nFlags: XT_RESIZE_* values.
    CXTResize(CWnd* pWnd, UINT nFlags);
    virtual ~CXTResize();
    CXTResize(const CXTResize&) = delete;
    CXTResize& operator=(const CXTResize&) = delete;

    // The control's rectangle now is where it starts; a control registered
    // again takes the new shares. FALSE for no such control.
    BOOL SetResize(UINT nID, CXTResizePoint ptTopLeft, CXTResizePoint ptBottomRight);
    BOOL SetResize(HWND hWnd, CXTResizePoint ptTopLeft, CXTResizePoint ptBottomRight);
    void RemoveAllControls();

    void SetFlag(UINT nFlag) { m_nFlags |= nFlag; }
    BOOL HasFlag(UINT nFlag) const { return (m_nFlags & nFlag) != 0; }

    // The start rectangle with each corner moved by its share of the growth, rounded.
    static CRect GrowRect(const CRect& rcStart, CXTResizePoint ptTopLeft, CXTResizePoint ptBottomRight, CSize szGrowth);

protected:
    // Takes the window's size now as its least and puts up the size grip;
    // until it has run, sizing moves nothing.
    virtual void Init();
    // For WM_SIZE.
    void Size();
    // For WM_GETMINMAXINFO.
    void GetMinMaxInfo(MINMAXINFO* pMMI) const;
    // For WM_NCHITTEST: whether the screen point is on the size grip.
    BOOL IsOnSizeGrip(CPoint ptScreen) const;

    CWnd* m_pWnd;
    UINT m_nFlags;

private:
    struct CItem {
        HWND hWnd;
        CXTResizePoint ptTopLeft;
        CXTResizePoint ptBottomRight;
        CRect rcStart;
        // The window's client size when the control was registered: the growth is measured from it.
        CSize szClientStart;
    };

    CRect ClientRect() const;
    static CRect RectInParent(HWND hWnd);
    static bool IsDropDownCombo(HWND hWnd);

    std::vector<CItem> m_items;
    CSize m_szMinWindow;
    bool m_bInit = false;
    std::unique_ptr<CXTResizeGrip> m_pGrip;
};
