// What a slot of the K-line sub-chart pages shows for the indicator it holds:
// up to three labelled parameters with their limits, a symbol row for the
// indicators of another instrument, or the two-way choice of indicator 1030.
// One row per position of the indicator catalogue's five groups, keyed by
// the group and entry (both from 1) written one after the other; the rows'
// labels and limits are those of the parameter panel's table.
#pragma once

#include "charts/settings/ParamRowTable.h"
#include "platform/afx.h"

#include <unordered_map>

class CKChartSubChartEditor;

class CIndicatorParamRows {
public:
    enum RowKind { NO_PARAMS, PARAMS, SYMBOL, LIST_ENTRY };
    struct Row {
        int nIndicator = 0;
        RowKind nKind = NO_PARAMS;
        // Label string, minimum and maximum; no label for an unused one.
        ParamRow params[3] = {};
    };

    // Registers a row for every catalogue position; FALSE when that fails.
    BOOL Init(CKChartSubChartEditor* pEditor);
    // nGroup and nEntry count from 1. A key without a row changes nothing,
    // the choice pair included.
    void Run(int nFreq, int nSlot, int nGroup, int nEntry);
    static int MakeKey(int nGroup, int nEntry) { return CParamRowTable::MakeKey(nGroup, nEntry); }
    // NULL for a key without a row.
    const Row* FindRow(int nKey) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

private:
    void RunParams(const Row& row, int nFreq);
    void RunSymbol(const Row& row, int nFreq);

    CKChartSubChartEditor* m_pEditor = nullptr;
    std::unordered_map<int, Row> m_rows;
    int m_nFirstParam = 0;
    int m_nSlot = 0;
};
