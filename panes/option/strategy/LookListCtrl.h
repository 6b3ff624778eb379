// CLookListCtrl: the strategy list's rows, each holding its CStrategyPack as
// item data; the candidate its rule marks as its own strategy is drawn in
// red on yellow.
#pragma once

#include "platform/kit.h"

class CStrategyPack;

class CLookListCtrl : public CXTListCtrl {
public:
    CLookListCtrl() = default;

    CStrategyPack* GetPack(int nRow) const;

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
