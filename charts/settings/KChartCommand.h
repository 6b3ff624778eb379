// A chart settings command: made where a key, a menu or a typed code asks for
// it, run once on the K-line pane, then dropped.
#pragma once

class CWnd;

class CKChartCommand {
public:
    virtual ~CKChartCommand() = default;
    virtual void Execute(CWnd* pWnd) = 0;
};

// The chart types without areas of their own (O/X, comparison, three-line
// break): the area and indicator commands leave them alone.
inline bool IsBlockedChartType(int nType)
{
    return nType == 3 || nType == 4 || nType == 6;
}
