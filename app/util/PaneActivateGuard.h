// For the life of a context menu the pane is its page's active pane, so that
// the menu's commands reach it.
#pragma once

class CWnd;

class CPaneActivateGuard {
public:
    explicit CPaneActivateGuard(CWnd* pPane);
    CPaneActivateGuard(const CPaneActivateGuard&) = delete;
    CPaneActivateGuard& operator=(const CPaneActivateGuard&) = delete;
};
