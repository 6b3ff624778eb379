// How a popup control looks: its background and border by theme, and its
// items' colours, captions, icons and hyperlinks.
#pragma once

#include "platform/core/Rect.h"
#include "platform/mfc/Font.h"

class CDC;
class CXTPPopupControl;
class CXTPPopupItem;

class CXTPPopupPaintManager {
public:
    // One of the xtpPopupTheme* values.
    explicit CXTPPopupPaintManager(int nTheme = 0);
    virtual ~CXTPPopupPaintManager();
    CXTPPopupPaintManager(const CXTPPopupPaintManager&) = delete;
    CXTPPopupPaintManager& operator=(const CXTPPopupPaintManager&) = delete;

    virtual void RefreshMetrics();
    virtual void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient);
    virtual void DrawItem(CDC* pDC, CXTPPopupItem* pItem);

    int GetTheme() const { return m_nTheme; }
    // Captions without a font of their own use this one.
    CFont* GetTextFont() { return &m_fntText; }

    COLORREF m_clrBackgroundLight;
    COLORREF m_clrBackgroundDark;
    COLORREF m_clrFrame;
    COLORREF m_clrText;
    COLORREF m_clrButtonSelected;
    COLORREF m_clrButtonPressed;

protected:
    int m_nTheme;
    CFont m_fntText;
};
