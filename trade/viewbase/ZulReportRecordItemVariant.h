// CZulReportRecordItemVariant: a cell of several values stacked one above
// the other, one line each; the lines are cells of an embedded record,
// which owns them.
#pragma once

#include "platform/kit.h"

#include <vector>

class CZulReportRecordItemVariant : public CXTPReportRecordItem {
    DECLARE_DYNAMIC(CZulReportRecordItemVariant)
public:
    CZulReportRecordItemVariant() = default;

    // Appends a line; a height below 1 takes an equal share of the cell.
    // The cell owns pItem from then on.
    CXTPReportRecordItem* AddSubItem(CXTPReportRecordItem* pItem, int nHeight);
    CXTPReportRecordItem* GetSubItem(int i) { return m_subRecord.GetItem(i); }
    CXTPReportRecord* GetSubRecord() { return &m_subRecord; }
    int GetLineCount() const { return static_cast<int>(m_anLineHeights.size()); }
    int GetLineHeight(int i) const;

    void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
    // Cells of two or more lines carry no order of their own: among stacked
    // cells they compare equal, so a stable sort keeps their rows in place;
    // against any other cell they compare by their own caption, as that cell
    // compares against them, so the sort's order stays consistent.
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;

private:
    CXTPReportRecord m_subRecord;
    std::vector<int> m_anLineHeights;
};
