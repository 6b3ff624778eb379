// CVerticalTab: the steps of a wizard in a column, each a caption with an
// optional description below it, the page's own step marked. A click on a
// step tells the parent as a left-button-down with key flags 0 and the
// step's index as x: no mouse message has flags 0 over the parent, so the
// parent tells the two apart.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/Wnd.h"

#include <vector>

class CVerticalTab : public CWnd {
public:
    CVerticalTab() = default;
    ~CVerticalTab() override;
    CVerticalTab(const CVerticalTab&) = delete;
    CVerticalTab& operator=(const CVerticalTab&) = delete;

    // The number of steps removed.
    int RemoveAll();
    // The new step's index.
    int AddHeader(const char* pszCaption, const char* pszDescription);
    // The previous active step; -1 when NINDEX is no step.
    int SetActiveTab(int nIndex);
    // Steps before NINDEX stand apart from the rest, under a line.
    void SetFixedTab(int nIndex);

    int GetCount() const { return static_cast<int>(m_steps.size()); }
    int GetActiveTab() const { return m_nActive; }
    CString GetCaption(int nIndex) const;
    // The step's rectangle in client coordinates; empty for no step.
    CRect GetTabRect(int nIndex) const;
    // The step under the point, or -1.
    int HitTest(CPoint point) const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Step {
        CString strCaption;
        CString strDescription;
    };
    int GetLineHeight() const;
    void Redraw();

    std::vector<Step> m_steps;
    int m_nActive = -1;
    int m_nFixed = 0;
};
