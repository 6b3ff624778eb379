// CXTListCtrl: the list control with the kit's additions (CXTListBase).
#pragma once

#include "platform/kit/XTListBase.h"
#include "platform/mfc/ListCtrl.h"

class CXTListCtrl : public CListCtrl, public CXTListBase {
    DECLARE_DYNAMIC(CXTListCtrl)
public:
    CXTListCtrl();

protected:
    // The kit answers its header's notifications first (CXTListBase).
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()
};
