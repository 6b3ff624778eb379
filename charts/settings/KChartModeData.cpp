#include "charts/settings/KChartModeData.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/FrequencyUtility.h"

IMPLEMENT_DYNCREATE(CKChartModeData, CModeData)

namespace {

struct FrequencyDefaults {
    int nKD;
    int arMACD[3];
    int arVolume[2];
};

// Rows by frequency 1 to 17; frequency 1 and any frequency outside the table
// take the daily row.
constexpr FrequencyDefaults FREQUENCY_DEFAULTS[18] = {
    {9, {12, 26, 9}, {5, 10}},  // outside
    {9, {12, 26, 9}, {5, 10}},  // 1
    {90, {18, 32, 12}, {40, 80}}, // 2
    {36, {12, 26, 9}, {20, 60}},  // 3
    {48, {8, 20, 12}, {45, 80}},  // 4
    {36, {15, 19, 10}, {18, 72}}, // 5
    {18, {18, 32, 12}, {9, 36}},  // 6
    {9, {12, 26, 9}, {5, 23}},    // 7
    {9, {12, 26, 9}, {5, 10}},    // 8
    {5, {9, 18, 5}, {4, 6}},      // 9
    {5, {4, 9, 3}, {2, 5}},       // 10
    {9, {12, 26, 9}, {5, 10}},    // 11
    {5, {9, 18, 5}, {4, 6}},      // 12
    {5, {4, 9, 3}, {2, 5}},       // 13
    {36, {15, 19, 10}, {18, 72}}, // 14
    {5, {4, 9, 3}, {2, 5}},       // 15
    {5, {4, 9, 3}, {2, 5}},       // 16
    {5, {4, 9, 3}, {2, 5}},       // 17
};

const FrequencyDefaults& DefaultsOf(int nFreq)
{
    return FREQUENCY_DEFAULTS[nFreq >= 1 && nFreq <= 17 ? nFreq : 0];
}

} // namespace

CKChartModeData::CKChartModeData()
{
    SetMode(MODE);
}

void CKChartModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pChart = dynamic_cast<const CKChartModeData*>(pSrc);
    if (pChart == NULL || pChart == this)
        return;
    CModeData::operator=(*pChart);
    m_mapMain = pChart->m_mapMain;
    m_arMapSub = pChart->m_arMapSub;
    m_mapIndicatorInfo = pChart->m_mapIndicatorInfo;
    m_bUserDualSymbol = pChart->m_bUserDualSymbol;
    m_bLockSymbol = pChart->m_bLockSymbol;
    m_kept = pChart->m_kept;
}

BOOL CKChartModeData::Save(IAttrSet* pSet, int)
{
    if (!SaveCommon(pSet, WITH_TRADE_BAR))
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        if (m_bUserDualSymbol != 0)
            helper.SetAttr("UserDualSymbol", m_bUserDualSymbol);
        if (m_bLockSymbol != 0)
            helper.SetAttr("LockSymbol", m_bLockSymbol);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return m_kept.WriteBack(pSet);
}

BOOL CKChartModeData::Load(IAttrSet* pSet, int)
{
    if (!LoadCommon(pSet, WITH_TRADE_BAR))
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        helper.GetOptionalAttr("UserDualSymbol", m_bUserDualSymbol, 0);
        helper.GetOptionalAttr("LockSymbol", m_bLockSymbol, 0);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    std::vector<CString> read = CommonNames(WITH_TRADE_BAR);
    read.insert(read.end(), {"UserDualSymbol", "LockSymbol"});
    m_kept.Keep(pSet, read);
    return TRUE;
}

MainChartParam* CKChartModeData::LookupMainChartParam(int nFreq)
{
    if (!CFrequencyUtility::IsNowUse(nFreq))
        return NULL;
    return &m_mapMain[nFreq];
}

SubChartParam* CKChartModeData::LookupSubChartParam(int nFreq, int nSlot)
{
    if (!CFrequencyUtility::IsNowUse(nFreq) || nSlot < 0 || nSlot >= SUB_CHART_COUNT)
        return NULL;
    return &m_arMapSub[static_cast<size_t>(nSlot)][nFreq];
}

void CKChartModeData::SyncIndicatorInfo(int nFreq)
{
    const MainChartParam* pMain = LookupMainChartParam(nFreq);
    if (pMain != NULL) {
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
            if (pMain->IsMAShown(i))
                m_mapIndicatorInfo.SetAt(3001 + i, pMain->GetMAPeriod(i), 0, 0, CString(), 0);
        }
        if (pMain->IsMAChannelOn())
            m_mapIndicatorInfo.SetAt4(3008, pMain->GetMAChannelParam(0), pMain->GetMAChannelParam(1),
                                      pMain->GetMAChannelParam(2), pMain->GetMAChannelParam(3), CString(), 0);
        if (pMain->IsBBandOn())
            m_mapIndicatorInfo.SetAt4(3009, pMain->GetBBandParam(0), pMain->GetBBandParam(1), pMain->GetBBandParam(2),
                                      pMain->GetBBandParam(3), CString(), 0);
        if (pMain->IsSAROn())
            m_mapIndicatorInfo.SetAt(3010, pMain->GetSARParam(0), pMain->GetSARParam(1), pMain->GetSARParam(2),
                                     CString(), 0);
        if (pMain->IsIKHOn())
            m_mapIndicatorInfo.SetAt(3012, pMain->GetIKHParam(0), pMain->GetIKHParam(1), pMain->GetIKHParam(2),
                                     CString(), 0);
    }
    // Hidden blocks first, so that a shown block of the same indicator
    // overwrites them; the extra slot 5 is not remembered.
    for (const BOOL bShown : {FALSE, TRUE}) {
        for (int nSlot = SUB_CHART_COUNT - 2; nSlot >= 0; --nSlot) {
            const SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
            if (pSub == NULL || pSub->IsShown() != bShown)
                continue;
            m_mapIndicatorInfo.SetAt(static_cast<UINT>(pSub->GetIndicatorID(1)), pSub->GetNParam(0),
                                     pSub->GetNParam(1), pSub->GetNParam(2), pSub->GetParam(),
                                     pSub->GetLabelShowType());
        }
    }
}

void CKChartModeData::ApplyIndicatorDefaults(int nFreq, SubChartParam* pBlock) const
{
    if (pBlock == NULL)
        return;
    int arParam[SubChartParam::PARAM_COUNT] = {pBlock->GetNParam(0), pBlock->GetNParam(1), pBlock->GetNParam(2)};
    CString strText = pBlock->GetParam();
    int nOption = 0;
    if (!m_mapIndicatorInfo.Lookup(static_cast<UINT>(pBlock->GetIndicatorID(1)), &arParam[0], &arParam[1],
                                   &arParam[2], &strText, &nOption)) {
        SetDefaultIndicatorParams(nFreq, pBlock);
        return;
    }
    for (int i = 0; i < SubChartParam::PARAM_COUNT; ++i)
        pBlock->SetNParam(i, arParam[i]);
    pBlock->SetParam(strText);
}

void CKChartModeData::SetDefaultIndicatorParams(int nFreq, SubChartParam* pBlock)
{
    if (pBlock == NULL)
        return;
    pBlock->SetParam(CString());
    for (int i = 0; i < SubChartParam::PARAM_COUNT; ++i)
        pBlock->SetNParam(i, 2);
    const FrequencyDefaults& defaults = DefaultsOf(nFreq);
    switch (pBlock->GetIndicatorID(1)) {
    case 1002:
        pBlock->SetNParam(0, defaults.nKD);
        break;
    case 1004:
        for (int i = 0; i < 3; ++i)
            pBlock->SetNParam(i, defaults.arMACD[i]);
        break;
    case 1030:
        pBlock->SetNParam(0, 9);
        pBlock->SetNParam(1, 1);
        break;
    case 2001:
        pBlock->SetNParam(0, defaults.arVolume[0]);
        pBlock->SetNParam(1, defaults.arVolume[1]);
        break;
    default:
        break;
    }
}
