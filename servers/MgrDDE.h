// The DDE-server module: no window; the quote-feed module hands it every
// notification.
#pragma once

#include "servers/MgrBase.h"

class CMgrDDE : public CMgrBase {
public:
    CMgrDDE();

    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;
};
