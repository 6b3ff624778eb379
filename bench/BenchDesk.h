// A shown frame window on the offscreen desktop for benchmarks that make
// windows; its children go with it.
#pragma once

#include "platform/mfc.h"

#include "bench/PumpPending.h"

#include <cstdlib>

class CBenchDesk {
public:
    CBenchDesk()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_pFrame = new CFrameWnd;
        m_pFrame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1280, 800));
        PumpPending();
    }
    ~CBenchDesk()
    {
        m_pFrame->DestroyWindow();
        PumpPending();
    }
    CBenchDesk(const CBenchDesk&) = delete;
    CBenchDesk& operator=(const CBenchDesk&) = delete;
    CWnd* Parent() const { return m_pFrame; }

private:
    CFrameWnd* m_pFrame = nullptr;
};
