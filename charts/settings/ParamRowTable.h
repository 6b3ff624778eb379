// Which rows the indicator parameter panel shows for each indicator of the
// catalogue, keyed by "%d%d" of its group number (1 to 5) and its position
// from 1: up to three number rows with captions and ranges, one text row, or
// nothing.
#pragma once

#include "platform/core/Types.h"

#include <map>

class CParamPanelDlg;

struct ParamRow {
    // 0 for a hidden row.
    UINT nCaption;
    int nMin;
    int nMax;
};

struct ParamRowSetup {
    enum Kind { NUMBERS, TEXT, NONE };
    Kind kind;
    // The indicator of a number or text setup.
    UINT nIndicator;
    ParamRow rows[3];
};

class CParamRowTable {
public:
    BOOL Build(CParamPanelDlg* pDlg);
    // Sets the panel up for the indicator at that place; a place without a
    // key leaves the panel as it is.
    void Pick(int nSlot, int nGroup, int nPosition);
    int GetFirstRow() const { return m_nFirstRow; }

    static int MakeKey(int nGroup, int nPosition);
    const ParamRowSetup* Find(int nKey) const;

private:
    CParamPanelDlg* m_pDlg = nullptr;
    std::map<int, ParamRowSetup> m_setups;
    int m_nFirstRow = 0;
};
