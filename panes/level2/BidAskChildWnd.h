// The base of the bid/ask pane's windows that host drawing tools: paints
// nothing of its own and deletes itself once its window is gone.
#pragma once

#include "charts/tools/ToolPaneBase.h"

class CBidAskChildWnd : public CToolPaneBase {
    DECLARE_DYNCREATE(CBidAskChildWnd)
public:
    CBidAskChildWnd() = default;
    ~CBidAskChildWnd() override = default;

    int GetValue() const { return m_nValue; }
    void SetValue(int nValue) { m_nValue = nValue; }

protected:
    afx_msg void OnPaint();
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    int m_nValue = 0;
};
