// For the life of a context menu the pane is its page's active pane, so that
// the menu's commands reach it.
#pragma once

#include "platform/core/Types.h"

class CWnd;
class CPageViewWnd;

class CPaneActivateGuard {
public:
    explicit CPaneActivateGuard(CWnd* pPane);
    ~CPaneActivateGuard();
    CPaneActivateGuard(const CPaneActivateGuard&) = delete;
    CPaneActivateGuard& operator=(const CPaneActivateGuard&) = delete;

    // FALSE for no pane or a window outside any page.
    BOOL Attach(CWnd* pPane);

private:
    CPageViewWnd* m_pView = nullptr;
};
