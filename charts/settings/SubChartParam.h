// One sub-chart area of a K-line chart: whether it is shown, the indicator it
// shows and that indicator's parameters.
#pragma once

#include "platform/core/String.h"

class IAttrSet;

class SubChartParam {
public:
    SubChartParam();
    SubChartParam(const SubChartParam& other) = default;
    SubChartParam& operator=(const SubChartParam& other) = default;
    void Swap(SubChartParam& other);

    // Not shown while another area of the pane is maximized.
    BOOL IsShown() const { return m_nState == 3 ? FALSE : static_cast<BOOL>(m_bShown); }
    void SetShown(BOOL bShown) { m_bShown = bShown != FALSE; }
    // Entry 0 the catalogue group, entry 1 the indicator id; -1 outside.
    int GetIndicatorID(int i) const;
    void SetIndicatorID(int i, int nValue);
    int GetNParam(int i) const;
    void SetNParam(int i, int nValue);
    CString GetParam() const { return m_strParam; }
    void SetParam(const CString& strParam) { m_strParam = strParam; }
    int GetY() const { return m_nY; }
    void SetY(int nY) { m_nY = nY; }
    int GetLabelShowType() const { return m_nLabelShowType; }
    void SetLabelShowType(int nType) { m_nLabelShowType = nType; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }

    // Ids 2018 read as 2004; documents of version 107 and older kept other
    // periods for indicator 1016. FALSE when the set refuses a read.
    BOOL Load(IAttrSet* pSet, int nSlot, UINT nVersion, const SubChartParam& def);
    // Only what differs from def is written.
    BOOL Save(IAttrSet* pSet, int nSlot, int nVersion, const SubChartParam& def) const;

    bool operator==(const SubChartParam& other) const;
    bool operator!=(const SubChartParam& other) const { return !(*this == other); }

    static constexpr int PARAM_COUNT = 3;

private:
    bool m_bShown;
    int m_arID[2];
    int m_arParam[PARAM_COUNT];
    CString m_strParam;
    int m_nY;
    int m_nLabelShowType;
    int m_nState;
};
