// The targets offered while a pane is dragged: a small topmost window with
// one sticker (a site edge) or a cross of them (over a container or the
// client), each a square with an arrow to the side it docks to.
#pragma once

#include "platform/kit/XTDefines.h"
#include "platform/mfc/Wnd.h"

class CXTPDockingPaneContextStickerWnd : public CWnd {
    DECLARE_DYNAMIC(CXTPDockingPaneContextStickerWnd)
public:
    CXTPDockingPaneContextStickerWnd();
    ~CXTPDockingPaneContextStickerWnd() override;

    // Centred on ptCenter (screen); dwStickers the XTPDockingContextStickerType
    // bits shown; a cross lays them out around its centre.
    BOOL Create(CWnd* pOwner, CPoint ptCenter, DWORD dwStickers, BOOL bCross);
    DWORD GetStickers() const { return m_dwStickers; }
    // The shown sticker at the screen point, xtpStickerNone elsewhere.
    XTPDockingContextStickerType HitTest(CPoint ptScreen) const;
    void SetHot(XTPDockingContextStickerType sticker);

    static constexpr int kStickerSize = 24;

protected:
    // The sticker's square in client coordinates.
    CRect StickerRect(XTPDockingContextStickerType sticker) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwStickers;
    BOOL m_bCross;
    XTPDockingContextStickerType m_hot;
};
