// A button on a pane container's caption: its id, where the last layout put
// it, whether it shows, and the mouse's state over it.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CXTPDockingPaneTabbedContainer;

// The button's state bits.
#define xtpCaptionButtonHot 0x01
#define xtpCaptionButtonPressed 0x02

class CXTPDockingPaneCaptionButton {
public:
    CXTPDockingPaneCaptionButton(int nID, CXTPDockingPaneTabbedContainer* pContainer);

    int GetID() const { return m_nID; }
    CXTPDockingPaneTabbedContainer* GetContainer() const { return m_pContainer; }
    CRect GetRect() const { return m_rcButton; }
    void SetRect(const CRect& rect) { m_rcButton = rect; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    DWORD GetState() const { return m_dwState; }
    void SetState(DWORD dwState) { m_dwState = dwState; }
    BOOL IsSelected() const { return (m_dwState & xtpCaptionButtonHot) != 0; }
    BOOL IsPressed() const { return (m_dwState & xtpCaptionButtonPressed) != 0; }

private:
    int m_nID;
    CXTPDockingPaneTabbedContainer* m_pContainer;
    CRect m_rcButton;
    BOOL m_bVisible;
    DWORD m_dwState;
};
