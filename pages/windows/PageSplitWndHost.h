// What a page split window asks of the page view that is its parent.
#pragma once

#include "platform/win32.h"

class CPageSet;

class CPageSplitWndHost {
public:
    // The page set of the view's document; NULL when it has none.
    virtual CPageSet* GetSplitPageSet() const = 0;
    virtual void OnSplitLayoutChanged(int nKind) = 0;
    virtual void OnSplitNotify(int nKind, int nPane, int nOther) = 0;

protected:
    ~CPageSplitWndHost() = default;
};
