// The sector pane's index-information window over the selected sector's
// members. The pane's settings keep it switched off: created hidden, it
// takes its settings and does nothing with them.
#pragma once

#include "platform/mfc.h"

#define SECTOR_IDXINFO_ID 8030

class CSectorIdxInfo : public CWnd {
public:
    CSectorIdxInfo() = default;
    ~CSectorIdxInfo() override = default;

    void ShowHeader(BOOL bShow) { m_bShowHeader = bShow; }
    void ShowUpDownSymbol(BOOL bShow) { m_bShowUpDown = bShow; }
    void SetTabType(int nType) { m_nTabType = nType; }
    int GetTabType() const { return m_nTabType; }
    void Refresh() {}
    void OnFontChange() {}

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bShowHeader = TRUE;
    BOOL m_bShowUpDown = TRUE;
    int m_nTabType = 0;
};
