// Sets a device context's background mode for its own lifetime and restores
// the previous one when destroyed; nothing without a device context.
#pragma once

#include "platform/core/Types.h"

class CDC;

class CBkMode {
public:
    CBkMode(CDC* pDC, int nMode);
    ~CBkMode();
    CBkMode(const CBkMode&) = delete;
    CBkMode& operator=(const CBkMode&) = delete;

private:
    CDC* m_pDC;
    int m_nOld;
};
