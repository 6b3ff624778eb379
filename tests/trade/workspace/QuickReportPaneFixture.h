// The quick report pane as a page sets it up, with settings of its own, and
// a window that records the account-changed notices the trade side's stock
// manager passes on.
#pragma once

#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportModeData.h"
#include "trade/workspace/MiniAccountDlg.h"

#include <utility>
#include <vector>

class CTestQuickReportPane : public CQuickReportPaneWnd {
public:
    CQuickReportModeData* GetQuickReportModeData() override { return &m_data; }
    CQuickReportModeData m_data;
};

class CAccountNoticeProbe : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == MINIACC_WM_ACCOUNT_CHANGED)
            m_notices.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
