// A button drawn at the right of the cell being edited. The combo button
// (XTP_ID_REPORT_COMBOBUTTON) opens the cell's list; others are the cell's own.
#pragma once

#include "platform/core/Rect.h"

class CXTPReportInplaceButton {
public:
    explicit CXTPReportInplaceButton(UINT nID) : m_nID(nID) {}
    virtual ~CXTPReportInplaceButton() = default;

    UINT GetID() const { return m_nID; }
    int GetWidth() const { return m_nWidth; }
    // Where it was last drawn, in the control's client area; empty while no edit shows it.
    CRect GetRect() const { return m_rcButton; }
    void SetRect(const CRect& rc) { m_rcButton = rc; }

private:
    UINT m_nID;
    int m_nWidth = 17;
    CRect m_rcButton;
};
