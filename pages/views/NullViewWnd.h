// The empty content window of module 0: the main window's background colour.
#pragma once

#include "pages/views/ChildViewWnd.h"

class CNullViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CNullViewWnd)
public:
    CNullViewWnd() = default;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
