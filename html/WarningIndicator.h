// The main window's quote-server warning mark: a "！" square on a command
// bar, shown while at least one warning type is raised (when the system
// parameters ask for it), blinking ten phases as a warning comes on, amber
// under the mouse; a click opens the communication log.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"
#include "platform/mfc/Static.h"

#include <set>

class CWarningIndicator : public CStatic {
public:
    enum State { Hidden = 0, BlinkA = 1, BlinkB = 2, Hovered = 3, Lit = 4 };

    CWarningIndicator();

    // bOn raises the type, a clear takes it back.
    void OnWarning(int nType, BOOL bOn);
    void Hide();
    // The command-bar control that hosts the mark; NULL is ignored.
    void SetCommandBarControl(CXTPControl* pControl);

    int GetState() const { return m_nState; }
    int GetBlinkCount() const { return m_nBlinkCount; }
    BOOL IsRaised(int nType) const { return m_types.count(nType) != 0; }
    BOOL IsBlinking() const { return !m_types.empty(); }
    static COLORREF GetBackColor(int nState);

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CXTPControl* m_pControl;
    int m_nState;
    std::set<int> m_types;
    int m_nBlinkCount;
};
