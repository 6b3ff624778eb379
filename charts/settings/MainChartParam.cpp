#include "charts/settings/MainChartParam.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/MuLogMgr.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

namespace {

template <size_t N>
int GetAt(const int (&ar)[N], int i)
{
    return i >= 0 && i < static_cast<int>(N) ? ar[i] : -1;
}

template <size_t N>
void SetAt(int (&ar)[N], int i, int nValue)
{
    if (i >= 0 && i < static_cast<int>(N))
        ar[i] = nValue;
}

template <size_t N>
void ReadList(const CAttrSetHelper& helper, LPCTSTR lpszName, int (&ar)[N], const int (&def)[N], int nMinCount = -1)
{
    helper.GetOptionalAttr(lpszName, ar, static_cast<int>(N), def, nMinCount);
}

void ReadFlag(const CAttrSetHelper& helper, LPCTSTR lpszName, bool& bValue, bool bDefault)
{
    helper.GetOptionalAttr(lpszName, bValue, bDefault);
}

// Band widths are kept in hundredths of a deviation, within the limits of the
// settings page; documents up to version 107 kept whole deviations.
constexpr int OLD_BAND_VERSION = 107;
constexpr int BAND_SCALE[4] = {1, 100, 100, 1};
constexpr long long BAND_WIDTH_MIN = 1;
constexpr long long BAND_WIDTH_MAX = 1000;

void ReadBandParams(const CAttrSetHelper& helper, UINT nVersion, int (&arBBand)[4], const int (&def)[4])
{
    ReadList(helper, "BBand", arBBand, def, 3);
    long long arValue[4];
    std::copy(std::begin(arBBand), std::end(arBBand), arValue);
    if (nVersion <= static_cast<UINT>(OLD_BAND_VERSION)) {
        // Only the values the document holds are scaled: the defaults are in
        // hundredths already.
        static constexpr int NOT_READ[4] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
        int arRead[4];
        ReadList(helper, "BBand", arRead, NOT_READ, 3);
        for (int i = 0; i < 4; ++i) {
            if (arRead[i] != INT_MIN)
                arValue[i] = static_cast<long long>(arRead[i]) * BAND_SCALE[i];
        }
    }
    for (int i = 1; i <= 2; ++i) {
        if (arValue[i] >= BAND_WIDTH_MIN && arValue[i] <= BAND_WIDTH_MAX) {
            arBBand[i] = static_cast<int>(arValue[i]);
            continue;
        }
        CString strText;
        strText.Format("band width %d of %lld is outside %lld to %lld: the default %d is used", i, arValue[i],
            BAND_WIDTH_MIN, BAND_WIDTH_MAX, def[i]);
        CMuLogMgr::WriteLog("MainChartParam", "Load", strText);
        arBBand[i] = def[i];
    }
}

} // namespace

MainChartParam::MainChartParam()
    : m_nChartType(1), m_nCoord(1), m_arOX{1, 50, 3}, m_nTLBLineCount(3), m_arMAShown{1, 1, 1, 1, 0, 0},
      m_arMAPeriod{5, 22, 65, 130, 200, 260}, m_arMACalcType{}, m_arMABasisType{}, m_bAlligator(false),
      m_bMAChannel(false), m_arMAChannel{10, 3, 3, 1}, m_bBBand(false), m_arBBand{20, 200, 200, 1}, m_bSAR(false),
      m_arSAR{2, 2, 2}, m_bCDP(false), m_bIKH(false), m_arIKH{8, 22, 44}, m_nY(0), m_nState(1)
{
}

void MainChartParam::Swap(MainChartParam& other)
{
    std::swap(m_nChartType, other.m_nChartType);
    std::swap(m_nCoord, other.m_nCoord);
    std::swap(m_arOX, other.m_arOX);
    std::swap(m_nTLBLineCount, other.m_nTLBLineCount);
    std::swap(m_arMAShown, other.m_arMAShown);
    std::swap(m_arMAPeriod, other.m_arMAPeriod);
    std::swap(m_arMACalcType, other.m_arMACalcType);
    std::swap(m_arMABasisType, other.m_arMABasisType);
    std::swap(m_bAlligator, other.m_bAlligator);
    std::swap(m_bMAChannel, other.m_bMAChannel);
    std::swap(m_arMAChannel, other.m_arMAChannel);
    std::swap(m_bBBand, other.m_bBBand);
    std::swap(m_arBBand, other.m_arBBand);
    std::swap(m_bSAR, other.m_bSAR);
    std::swap(m_arSAR, other.m_arSAR);
    std::swap(m_bCDP, other.m_bCDP);
    std::swap(m_bIKH, other.m_bIKH);
    std::swap(m_arIKH, other.m_arIKH);
    std::swap(m_nY, other.m_nY);
    std::swap(m_strCompareSymbol, other.m_strCompareSymbol);
    std::swap(m_nState, other.m_nState);
}

int MainChartParam::GetChartType() const
{
    if (m_nState == 3) {
        CMuLogMgr::WriteLog("MainChartParam", "GetChartType", "MainChartParam::GetChartType");
        return 5;
    }
    return m_nChartType;
}

void MainChartParam::SetCoord(int nCoord)
{
    if (nCoord == 1 || nCoord == 2)
        m_nCoord = nCoord;
}

BOOL MainChartParam::IsMAShown(int i) const
{
    return i >= 0 && i < MA_COUNT && m_arMAShown[i] != 0 ? TRUE : FALSE;
}

void MainChartParam::SetMAShown(int i, BOOL bShown)
{
    SetAt(m_arMAShown, i, bShown & 0xFF);
}

int MainChartParam::GetMAPeriod(int i) const
{
    return GetAt(m_arMAPeriod, i);
}

void MainChartParam::SetMAPeriod(int i, int nPeriod)
{
    SetAt(m_arMAPeriod, i, nPeriod);
}

int MainChartParam::GetMACalcType(int i) const
{
    return GetAt(m_arMACalcType, i);
}

void MainChartParam::SetMACalcType(int i, int nType)
{
    if (nType >= 0 && nType < 3)
        SetAt(m_arMACalcType, i, nType);
}

int MainChartParam::GetMABasisType(int i) const
{
    return GetAt(m_arMABasisType, i);
}

void MainChartParam::SetMABasisType(int i, int nType)
{
    if (nType >= 0 && nType < 6)
        SetAt(m_arMABasisType, i, nType);
}

int MainChartParam::GetMAChannelParam(int i) const
{
    return GetAt(m_arMAChannel, i);
}

void MainChartParam::SetMAChannelParam(int i, int nValue)
{
    SetAt(m_arMAChannel, i, nValue);
}

int MainChartParam::GetBBandParam(int i) const
{
    return GetAt(m_arBBand, i);
}

void MainChartParam::SetBBandParam(int i, int nValue)
{
    SetAt(m_arBBand, i, nValue);
}

int MainChartParam::GetSARParam(int i) const
{
    return GetAt(m_arSAR, i);
}

void MainChartParam::SetSARParam(int i, int nValue)
{
    SetAt(m_arSAR, i, nValue);
}

int MainChartParam::GetIKHParam(int i) const
{
    return GetAt(m_arIKH, i);
}

void MainChartParam::SetIKHParam(int i, int nValue)
{
    SetAt(m_arIKH, i, nValue);
}

bool MainChartParam::operator==(const MainChartParam& other) const
{
    return m_nChartType == other.m_nChartType && m_nCoord == other.m_nCoord &&
           std::equal(m_arOX, m_arOX + 3, other.m_arOX) && m_nTLBLineCount == other.m_nTLBLineCount &&
           std::equal(m_arMAShown, m_arMAShown + MA_COUNT, other.m_arMAShown) &&
           std::equal(m_arMAPeriod, m_arMAPeriod + MA_COUNT, other.m_arMAPeriod) &&
           std::equal(m_arMACalcType, m_arMACalcType + MA_COUNT, other.m_arMACalcType) &&
           std::equal(m_arMABasisType, m_arMABasisType + MA_COUNT, other.m_arMABasisType) &&
           m_bAlligator == other.m_bAlligator && m_bMAChannel == other.m_bMAChannel &&
           std::equal(m_arMAChannel, m_arMAChannel + 4, other.m_arMAChannel) && m_bBBand == other.m_bBBand &&
           std::equal(m_arBBand, m_arBBand + 4, other.m_arBBand) && m_bSAR == other.m_bSAR &&
           std::equal(m_arSAR, m_arSAR + 3, other.m_arSAR) && m_bCDP == other.m_bCDP && m_bIKH == other.m_bIKH &&
           std::equal(m_arIKH, m_arIKH + 3, other.m_arIKH) && m_nY == other.m_nY &&
           (m_nChartType != 4 || m_strCompareSymbol == other.m_strCompareSymbol);
}

BOOL MainChartParam::Load(IAttrSet* pSet, UINT nVersion, const MainChartParam& def)
{
    const CAttrSetHelper helper(pSet);
    try {
        helper.GetOptionalAttr("Type", m_nChartType, def.m_nChartType);
        helper.GetOptionalAttr("Coord", m_nCoord, def.m_nCoord);
        ReadList(helper, "OX", m_arOX, def.m_arOX);
        helper.GetOptionalAttr("TLB", m_nTLBLineCount, def.m_nTLBLineCount);
        ReadList(helper, "bMA", m_arMAShown, def.m_arMAShown);
        ReadList(helper, "MA", m_arMAPeriod, def.m_arMAPeriod);
        ReadList(helper, "MACalcType", m_arMACalcType, def.m_arMACalcType);
        ReadList(helper, "MABasisType", m_arMABasisType, def.m_arMABasisType);
        ReadFlag(helper, "Alligator", m_bAlligator, def.m_bAlligator);
        ReadFlag(helper, "bMAChnnel", m_bMAChannel, def.m_bMAChannel);
        ReadList(helper, "MAChannel", m_arMAChannel, def.m_arMAChannel, 3);
        ReadFlag(helper, "bBBand", m_bBBand, def.m_bBBand);
        ReadBandParams(helper, nVersion, m_arBBand, def.m_arBBand);
        ReadFlag(helper, "bSAR", m_bSAR, def.m_bSAR);
        ReadList(helper, "SAR", m_arSAR, def.m_arSAR);
        ReadFlag(helper, "CDP", m_bCDP, def.m_bCDP);
        ReadFlag(helper, "bIKH", m_bIKH, def.m_bIKH);
        ReadList(helper, "IKH", m_arIKH, def.m_arIKH);
        helper.GetOptionalAttr("Y", m_nY, def.m_nY);
        helper.GetOptionalAttr("CompareSymbol", m_strCompareSymbol, def.m_strCompareSymbol);
    } catch (CException* pException) {
        pException->Delete();
        CMuLogMgr::WriteLog("MainChartParam", "Load", "a setting could not be read");
        return FALSE;
    }
    return TRUE;
}

int MainChartParam::GetOXParam(int i) const
{
    return GetAt(m_arOX, i);
}

void MainChartParam::SetOXParam(int i, int nValue)
{
    SetAt(m_arOX, i, nValue);
}

void MainChartParam::GetOX(int* p0, int* p1, int* p2) const
{
    if (p0 != NULL)
        *p0 = m_arOX[0];
    if (p1 != NULL)
        *p1 = m_arOX[1];
    if (p2 != NULL)
        *p2 = m_arOX[2];
}

void MainChartParam::SetOX(int n0, int n1, int n2)
{
    m_arOX[0] = n0;
    m_arOX[1] = n1;
    m_arOX[2] = n2;
}

namespace {

template <size_t N>
void WriteListIfChanged(CAttrSetHelper& helper, LPCTSTR lpszName, const int (&ar)[N], const int (&def)[N])
{
    if (!std::equal(ar, ar + N, def))
        helper.SetAttr(lpszName, ar, static_cast<int>(N));
}

template <typename T>
void WriteIfChanged(CAttrSetHelper& helper, LPCTSTR lpszName, const T& value, const T& def)
{
    if (value != def)
        helper.SetAttr(lpszName, value);
}

} // namespace

BOOL MainChartParam::Save(IAttrSet* pSet, int nVersion, const MainChartParam& def) const
{
    // An old document is written in its own unit, so that it reads back the same.
    int arBBand[4];
    for (int i = 0; i < 4; ++i) {
        arBBand[i] = nVersion <= OLD_BAND_VERSION
            ? static_cast<int>((static_cast<long long>(m_arBBand[i]) + BAND_SCALE[i] / 2) / BAND_SCALE[i])
            : m_arBBand[i];
    }
    CAttrSetHelper helper(pSet);
    try {
        WriteIfChanged(helper, "Type", m_nChartType, def.m_nChartType);
        WriteListIfChanged(helper, "OX", m_arOX, def.m_arOX);
        WriteIfChanged(helper, "TLB", m_nTLBLineCount, def.m_nTLBLineCount);
        WriteListIfChanged(helper, "bMA", m_arMAShown, def.m_arMAShown);
        WriteListIfChanged(helper, "MA", m_arMAPeriod, def.m_arMAPeriod);
        WriteIfChanged(helper, "Alligator", m_bAlligator, def.m_bAlligator);
        WriteIfChanged(helper, "bMAChnnel", m_bMAChannel, def.m_bMAChannel);
        WriteListIfChanged(helper, "MAChannel", m_arMAChannel, def.m_arMAChannel);
        WriteIfChanged(helper, "bBBand", m_bBBand, def.m_bBBand);
        if (!std::equal(m_arBBand, m_arBBand + 4, def.m_arBBand))
            helper.SetAttr("BBand", arBBand, 4);
        WriteIfChanged(helper, "bSAR", m_bSAR, def.m_bSAR);
        WriteListIfChanged(helper, "SAR", m_arSAR, def.m_arSAR);
        WriteIfChanged(helper, "CDP", m_bCDP, def.m_bCDP);
        WriteIfChanged(helper, "bIKH", m_bIKH, def.m_bIKH);
        WriteListIfChanged(helper, "IKH", m_arIKH, def.m_arIKH);
        WriteIfChanged(helper, "Y", m_nY, def.m_nY);
        WriteIfChanged(helper, "Coord", m_nCoord, def.m_nCoord);
        if (m_strCompareSymbol != def.m_strCompareSymbol)
            helper.SetAttr("CompareSymbol", static_cast<LPCTSTR>(m_strCompareSymbol));
        WriteListIfChanged(helper, "MACalcType", m_arMACalcType, def.m_arMACalcType);
        WriteListIfChanged(helper, "MABasisType", m_arMABasisType, def.m_arMABasisType);
    } catch (CException* pException) {
        pException->Delete();
        CMuLogMgr::WriteLog("MainChartParam", "Save", "a setting could not be written");
        return FALSE;
    }
    return TRUE;
}

void ApplyMADefaults(int nFreq, MainChartParam* pParam)
{
    struct Row {
        int arFreq[5];
        int arPeriod[MainChartParam::MA_COUNT];
    };
    static constexpr Row ROWS[] = {
        {{2}, {8, 17, 34, 68, 135, 270}},
        {{3, 4}, {13, 27, 54, 81, 108, 135}},
        {{5}, {9, 18, 36, 54, 72, 108}},
        {{14}, {9, 18, 32, 45, 63, 98}},
        {{6}, {9, 18, 27, 36, 54, 90}},
        {{7}, {4, 9, 13, 18, 27, 45}},
        {{8, 11}, {5, 10, 20, 60, 120, 240}},
        {{9, 12}, {4, 13, 26, 52, 104, 260}},
        {{10, 13, 15, 16, 17}, {3, 6, 12, 24, 60, 120}},
    };
    if (pParam == NULL || nFreq < 2 || nFreq > 17)
        return;
    for (const Row& row : ROWS) {
        if (std::find(std::begin(row.arFreq), std::end(row.arFreq), nFreq) == std::end(row.arFreq))
            continue;
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
            pParam->SetMAPeriod(i, row.arPeriod[i]);
        return;
    }
}
