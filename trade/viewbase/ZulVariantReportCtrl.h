// CZulVariantReportCtrl: the account views' grid whose cells may stack
// several values, one per line (a start date above an end date): its rows
// grow to their tallest cell and its columns fit their widest line.
#pragma once

#include "trade/viewbase/MutReportCtrl.h"

class CZulVariantReportCtrl : public CMutReportCtrl {
    DECLARE_DYNCREATE(CZulVariantReportCtrl)
public:
    CZulVariantReportCtrl() = default;

    CXTPReportRow* CreateRow() override;
    // A stacked cell is as wide as its widest line, each line's caption
    // measured as the number cells show it; other cells as the grid's.
    void CalcItemWidth(CXTPReportColumn* pColumn, CXTPReportRecord* pRecord, int* pWidth) override;
};
