// A chart settings command: made where a key, a menu or a typed code asks for
// it, run once on the K-line pane, then dropped.
#pragma once

class CWnd;

class CKChartCommand {
public:
    virtual ~CKChartCommand() = default;
    virtual void Execute(CWnd* pWnd) = 0;
};
