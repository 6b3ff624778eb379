// CStrategyPLListCtrl: the curve table of the analysis panel's second tab:
// one row per point of the shown curve, its texts asked for as the list
// draws them, and the selected row kept by its price across refills.
#pragma once

#include "panes/option/strategy/StrategyCurve.h"
#include "platform/kit.h"
#include "platform/kit/XTListCtrl.h"

class CStrategyPLListCtrl : public CXTListCtrl {
public:
    CStrategyPLListCtrl() = default;

    // Rows for the curve's points; with bRebuild (or a changed count) the
    // rows are made anew, else they take the new points.
    void FillTable(CStrategyCurve* pCurve, BOOL bRebuild);
    // The text of a cell: the price, the profit and loss, the greeks.
    static CString CellText(const StrategyCurvePoint* pPoint, int nColumn);

    int m_nSelectedPrice = 0;

protected:
    afx_msg BOOL OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    char m_buffers[3][64] = {};
    int m_nNextBuffer = 0;
};
