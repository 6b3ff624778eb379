// CXTListCtrl: the list control with the kit's additions (CXTListBase). Its
// custom drawing asks for each row and each cell, so that a list of its
// kind colours single cells at CDDS_ITEMPREPAINT | CDDS_SUBITEM and hands
// every other stage to OnCustomDraw here.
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
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
