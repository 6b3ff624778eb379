// How pane containers look: the caption, its buttons and the border. The
// metrics and colours come from RefreshMetrics, which themes extend.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

#include <memory>

class CDC;
class CXTPDockingPaneCaptionButton;
class CXTPDockingPaneSplitterWnd;
class CXTPDockingPaneTabbedContainer;
class CXTPTabPaintManager;

class CXTPDockingPanePaintManager {
public:
    CXTPDockingPanePaintManager();
    virtual ~CXTPDockingPanePaintManager();
    CXTPDockingPanePaintManager(const CXTPDockingPanePaintManager&) = delete;
    CXTPDockingPanePaintManager& operator=(const CXTPDockingPanePaintManager&) = delete;

    virtual void RefreshMetrics();
    // The whole container: background, border, caption and its buttons.
    virtual void DrawPane(CDC* pDC, CXTPDockingPaneTabbedContainer* pPane, CRect rc);
    virtual void DrawCaption(CDC* pDC, CXTPDockingPaneTabbedContainer* pPane, CRect rcCaption);
    virtual void DrawCaptionButton(CDC* pDC, CXTPDockingPaneCaptionButton* pButton, COLORREF clrButton);
    // The bar between two docked pieces, over its client area.
    virtual void DrawSplitter(CDC* pDC, CXTPDockingPaneSplitterWnd* pSplitter);

    // Every container's tabs then draw with pTabPaintManager, owned from now
    // on; without one each container keeps its own.
    void SetTabPaintManager(CXTPTabPaintManager* pTabPaintManager);
    CXTPTabPaintManager* GetTabPaintManager() const { return m_pTabPaintManager.get(); }

    int GetCaptionHeight() const { return m_nCaptionHeight; }
    void SetCaptionHeight(int nHeight) { m_nCaptionHeight = nHeight; }
    int GetSplitterStyle() const { return m_nSplitterStyle; }
    void SetSplitterStyle(int nStyle) { m_nSplitterStyle = nStyle; }

    COLORREF m_clrActiveCaption;
    COLORREF m_clrNormalCaption;
    COLORREF m_clrActiveCaptionText;
    COLORREF m_clrNormalCaptionText;
    COLORREF m_clrBackground;
    COLORREF m_clrBorder;
    COLORREF m_clrSelectedButton;
    COLORREF m_clrPressedButton;

protected:
    int m_nCaptionHeight;
    int m_nSplitterStyle;
    std::unique_ptr<CXTPTabPaintManager> m_pTabPaintManager;
};
