// The main window's server-warning mark: shown and blinking while at least
// one warning type is raised, hidden once every raised type has cleared.
#pragma once

#include "platform/mfc.h"

#include <set>

class CWarningIndicator : public CWnd {
public:
    CWarningIndicator();

    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);
    // A set flag raises the type, a clear one takes it back.
    void SetWarning(int nType, int nFlag);
    BOOL IsRaised(int nType) const { return m_types.count(nType) != 0; }
    BOOL IsBlinking() const { return !m_types.empty(); }

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    std::set<int> m_types;
    BOOL m_bLit;
};
