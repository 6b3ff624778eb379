// What the main area of a K-line chart shows at one frequency: the chart type,
// the price scale and the overlays drawn over the prices with their
// parameters.
#pragma once

#include "platform/core/String.h"

class IAttrSet;

class MainChartParam {
public:
    MainChartParam();
    MainChartParam(const MainChartParam& other) = default;
    MainChartParam& operator=(const MainChartParam& other) = default;
    void Swap(MainChartParam& other);

    // Type 5 (no main area) while another area of the pane is maximized.
    int GetChartType() const;
    void SetChartType(int nType) { m_nChartType = nType; }
    BOOL HasMainChart() const { return GetChartType() != 5; }
    int GetCoord() const { return m_nCoord; }
    // 1 linear, 2 logarithmic; anything else is ignored.
    void SetCoord(int nCoord);
    int GetOXParam(int i) const;
    void SetOXParam(int i, int nValue);
    void GetOX(int* p0, int* p1, int* p2) const;
    void SetOX(int n0, int n1, int n2);
    int GetTLBLineCount() const { return m_nTLBLineCount; }
    void SetTLBLineCount(int nCount) { m_nTLBLineCount = nCount; }

    // The list accessors answer -1 and ignore writes outside their lists.
    BOOL IsMAShown(int i) const;
    void SetMAShown(int i, BOOL bShown);
    int GetMAPeriod(int i) const;
    void SetMAPeriod(int i, int nPeriod);
    int GetMACalcType(int i) const;
    // Kinds 0 to 2 only.
    void SetMACalcType(int i, int nType);
    int GetMABasisType(int i) const;
    // Kinds 0 to 5 only.
    void SetMABasisType(int i, int nType);

    BOOL IsAlligatorOn() const { return m_bAlligator; }
    void SetAlligatorOn(BOOL bOn) { m_bAlligator = bOn != FALSE; }
    BOOL IsMAChannelOn() const { return m_bMAChannel; }
    void SetMAChannelOn(BOOL bOn) { m_bMAChannel = bOn != FALSE; }
    int GetMAChannelParam(int i) const;
    void SetMAChannelParam(int i, int nValue);
    BOOL IsBBandOn() const { return m_bBBand; }
    void SetBBandOn(BOOL bOn) { m_bBBand = bOn != FALSE; }
    int GetBBandParam(int i) const;
    void SetBBandParam(int i, int nValue);
    BOOL IsSAROn() const { return m_bSAR; }
    void SetSAROn(BOOL bOn) { m_bSAR = bOn != FALSE; }
    int GetSARParam(int i) const;
    void SetSARParam(int i, int nValue);
    BOOL IsCDPOn() const { return m_bCDP; }
    void SetCDPOn(BOOL bOn) { m_bCDP = bOn != FALSE; }
    BOOL IsIKHOn() const { return m_bIKH; }
    void SetIKHOn(BOOL bOn) { m_bIKH = bOn != FALSE; }
    int GetIKHParam(int i) const;
    void SetIKHParam(int i, int nValue);

    int GetY() const { return m_nY; }
    void SetY(int nY) { m_nY = nY; }
    CString GetCompareSymbol() const { return m_strCompareSymbol; }
    void SetCompareSymbol(const CString& strSymbol) { m_strCompareSymbol = strSymbol; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }

    // The compare symbol counts only for the compare type 4; the state never.
    bool operator==(const MainChartParam& other) const;
    bool operator!=(const MainChartParam& other) const { return !(*this == other); }

    // An absent attribute keeps the value of def. Documents of version 107
    // and older kept the band widths in whole deviations; they are read in
    // hundredths. FALSE when the set refuses a read; the values read so far
    // stay.
    BOOL Load(IAttrSet* pSet, UINT nVersion, const MainChartParam& def);
    // Only what differs from def is written.
    BOOL Save(IAttrSet* pSet, int nVersion, const MainChartParam& def) const;

    static constexpr int MA_COUNT = 6;

private:
    int m_nChartType;
    int m_nCoord;
    int m_arOX[3];
    int m_nTLBLineCount;
    int m_arMAShown[MA_COUNT];
    int m_arMAPeriod[MA_COUNT];
    int m_arMACalcType[MA_COUNT];
    int m_arMABasisType[MA_COUNT];
    bool m_bAlligator;
    bool m_bMAChannel;
    int m_arMAChannel[4];
    bool m_bBBand;
    int m_arBBand[4];
    bool m_bSAR;
    int m_arSAR[3];
    bool m_bCDP;
    bool m_bIKH;
    int m_arIKH[3];
    int m_nY;
    CString m_strCompareSymbol;
    int m_nState;
};

// The six average periods by frequency; frequency 1 and frequencies outside
// 2 to 17 keep theirs.
void ApplyMADefaults(int nFreq, MainChartParam* pParam);
