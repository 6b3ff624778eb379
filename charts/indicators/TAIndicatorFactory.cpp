#include "charts/indicators/TAIndicatorFactory.h"

#include "charts/indicators/families/TAIndADOsc.h"
#include "charts/indicators/families/TAIndAR.h"
#include "charts/indicators/families/TAIndATR.h"
#include "charts/indicators/families/TAIndAcceleration.h"
#include "charts/indicators/families/TAIndBBand.h"
#include "charts/indicators/families/TAIndBIAS.h"
#include "charts/indicators/families/TAIndBR.h"
#include "charts/indicators/families/TAIndCCI.h"
#include "charts/indicators/families/TAIndDMI.h"
#include "charts/indicators/families/TAIndDMIOsc.h"
#include "charts/indicators/families/TAIndDPO.h"
#include "charts/indicators/families/TAIndHighToTrueRange.h"
#include "charts/indicators/families/TAIndKD.h"
#include "charts/indicators/families/TAIndKDJ.h"
#include "charts/indicators/families/TAIndMA.h"
#include "charts/indicators/families/TAIndMACD.h"
#include "charts/indicators/families/TAIndMAChange.h"
#include "charts/indicators/families/TAIndMAChannel.h"
#include "charts/indicators/families/TAIndMTM.h"
#include "charts/indicators/families/TAIndMassIndex.h"
#include "charts/indicators/families/TAIndOSC.h"
#include "charts/indicators/families/TAIndPSY.h"
#include "charts/indicators/families/TAIndPriceRatio.h"
#include "charts/indicators/families/TAIndROC.h"
#include "charts/indicators/families/TAIndRSI.h"
#include "charts/indicators/families/TAIndTRIX.h"
#include "charts/indicators/families/TAIndVHF.h"
#include "charts/indicators/families/TAIndVolume.h"
#include "charts/indicators/families/TAIndWAD.h"
#include "charts/indicators/families/TAIndWR.h"
#include "charts/indicators/families/TAIndYearWAD.h"
#include "charts/indicators/families/TAIndAD.h"
#include "charts/indicators/families/TAIndAlligator.h"
#include "charts/indicators/families/TAIndCDP.h"
#include "charts/indicators/families/TAIndCumDataNet.h"
#include "charts/indicators/families/TAIndDataBars.h"
#include "charts/indicators/families/TAIndEMV.h"
#include "charts/indicators/families/TAIndForceSum.h"
#include "charts/indicators/families/TAIndIKH.h"
#include "charts/indicators/families/TAIndIntradayFlow.h"
#include "charts/indicators/families/TAIndMFI.h"
#include "charts/indicators/families/TAIndMoneyFlowVolume.h"
#include "charts/indicators/families/TAIndNVI.h"
#include "charts/indicators/families/TAIndOBV.h"
#include "charts/indicators/families/TAIndPVI.h"
#include "charts/indicators/families/TAIndPVT.h"
#include "charts/indicators/families/TAIndSAR.h"
#include "charts/indicators/families/TAIndThreeLineBreak.h"
#include "charts/indicators/families/TAIndTower.h"
#include "charts/indicators/families/TAIndVR.h"
#include "charts/indicators/families/TAIndVROC.h"
#include "charts/indicators/families/TAIndVolumeDeviation.h"
#include "charts/indicators/families/TAIndVolumeToPrice.h"
#include "outside/muUtil/MuLogMgr.h"

namespace {

typedef CTAIndicator* (*CreateFn)(const CTAIndicatorInfo& info, CTAObj* pOwner);

template <class T>
CTAIndicator* Create(const CTAIndicatorInfo& info, CTAObj* pOwner)
{
    return new T(info, pOwner);
}

struct FactoryRow {
    UINT nID;
    const char* pszClass;
    // NULL while the class is not built.
    CreateFn pfnCreate;
};

// 126 ids of 119 classes: one class serves the six moving averages, and
// two classes serve two ids each.
constexpr FactoryRow FACTORY[] = {
    {1, "CTAIndValueChange1", NULL},
    {2, "CTAIndValueChange2", NULL},
    {3, "CTAIndDataValue3", NULL},
    {4, "CTAIndDataValue4", NULL},
    {5, "CTAIndYearSum5", NULL},
    {6, "CTAIndYearSum6", NULL},
    {7, "CTAIndYearSum7", NULL},
    {8, "CTAIndYearSum8", NULL},
    {9, "CTAIndPairAverage", NULL},
    {10, "CTAIndDataTriple", NULL},
    {11, "CTAIndDataRatio", NULL},
    {12, "CTAIndYearSum12", NULL},
    {13, "CTAIndDataValue13", NULL},
    {14, "CTAIndPairSpread14", NULL},
    {15, "CTAIndSharePct15", NULL},
    {16, "CTAIndPairSpread16", NULL},
    {17, "CTAIndValueChange17", NULL},
    {18, "CTAIndValueChange18", NULL},
    {19, "CTAIndPairNet19", NULL},
    {20, "CTAIndPairNet20", NULL},
    {21, "CTAIndDataValue21", NULL},
    {22, "CTAIndPairNet22", NULL},
    {23, "CTAIndCumNet23", NULL},
    {24, "CTAIndSumRatio", NULL},
    {25, "CTAIndNetSum10", NULL},
    {26, "CTAIndPairNet26", NULL},
    {27, "CTAIndPairNet27", NULL},
    {28, "CTAIndPercentValue28", NULL},
    {29, "CTAIndDataValue29", NULL},
    {30, "CTAIndDataValue30", NULL},
    {31, "CTAIndValueChange", NULL},
    {32, "CTAIndDataCopy32", NULL},
    {33, "CTAIndDataCopy33", NULL},
    {34, "CTAIndFirstValue", NULL},
    {35, "CTAIndSecondValue", NULL},
    {36, "CTAIndDataValue36", NULL},
    {37, "CTAIndNonZeroValue37", NULL},
    {38, "CTAIndNonZeroValue38", NULL},
    {39, "CTAIndNonZeroValue39", NULL},
    {40, "CTAIndNonZeroValue40", NULL},
    {41, "CTAIndNonZeroValue41", NULL},
    {42, "CTAIndNonZeroValue42", NULL},
    {43, "CTAIndNonZeroValue43", NULL},
    {44, "CTAIndDataValue44", NULL},
    {45, "CTAIndPairNet45", NULL},
    {46, "CTAIndNonZeroValue46", NULL},
    {101, "CTAIndAbsNet", NULL},
    {102, "CTAIndCumNet102", NULL},
    {103, "CTAIndCrossRatio", NULL},
    {105, "CTAIndSharePct", NULL},
    {106, "CTAIndCrossRatioSum", NULL},
    {107, "CTAIndShareEMA", NULL},
    {201, "CTAIndDataSeries201", NULL},
    {202, "CTAIndDataSeries202", NULL},
    {203, "CTAIndDataSeries203", NULL},
    {204, "CTAIndDataSeries204", NULL},
    {205, "CTAIndDataSeries205", NULL},
    {206, "CTAIndDataSeries206", NULL},
    {207, "CTAIndDataSeries207", NULL},
    {208, "CTAIndDataSeries208", NULL},
    {209, "CTAIndDataSeries209", NULL},
    {210, "CTAIndDataSeries210", NULL},
    {211, "CTAIndDataSeries211", NULL},
    {212, "CTAIndDataSeries212", NULL},
    {213, "CTAIndDataSeries213", NULL},
    {214, "CTAIndNegatedValue", NULL},
    {1001, "CTAIndRSI", Create<CTAIndRSI>},
    {1002, "CTAIndKD", Create<CTAIndKD>},
    {1003, "CTAIndKD", Create<CTAIndKD>},
    {1004, "CTAIndMACD", Create<CTAIndMACD>},
    {1005, "CTAIndAR", Create<CTAIndAR>},
    {1006, "CTAIndBR", Create<CTAIndBR>},
    {1007, "CTAIndBIAS", Create<CTAIndBIAS>},
    {1008, "CTAIndBIAS", Create<CTAIndBIAS>},
    {1009, "CTAIndOSC", Create<CTAIndOSC>},
    {1010, "CTAIndMTM", Create<CTAIndMTM>},
    {1011, "CTAIndAcceleration", Create<CTAIndAcceleration>},
    {1012, "CTAIndWR", Create<CTAIndWR>},
    {1013, "CTAIndDMI", Create<CTAIndDMI>},
    {1014, "CTAIndDMIOsc", Create<CTAIndDMIOsc>},
    {1015, "CTAIndPSY", Create<CTAIndPSY>},
    {1016, "CTAIndCCI", Create<CTAIndCCI>},
    {1017, "CTAIndADOsc", Create<CTAIndADOsc>},
    {1018, "CTAIndWAD", Create<CTAIndWAD>},
    {1019, "CTAIndHighToTrueRange", Create<CTAIndHighToTrueRange>},
    {1020, "CTAIndTower", Create<CTAIndTower>},
    {1021, "CTAIndATR", Create<CTAIndATR>},
    {1022, "CTAIndDPO", Create<CTAIndDPO>},
    {1023, "CTAIndMassIndex", Create<CTAIndMassIndex>},
    {1024, "CTAIndPriceRatio", Create<CTAIndPriceRatio>},
    {1025, "CTAIndROC", Create<CTAIndROC>},
    {1026, "CTAIndTRIX", Create<CTAIndTRIX>},
    {1027, "CTAIndVHF", Create<CTAIndVHF>},
    {1028, "CTAIndYearWAD", Create<CTAIndYearWAD>},
    {1029, "CTAIndMAChange", Create<CTAIndMAChange>},
    {1030, "CTAIndKDJ", Create<CTAIndKDJ>},
    {1031, "CTAIndThreeLineBreak", Create<CTAIndThreeLineBreak>},
    {2001, "CTAIndVolume", Create<CTAIndVolume>},
    {2002, "CTAIndOBV", Create<CTAIndOBV>},
    {2003, "CTAIndMoneyFlowVolume", Create<CTAIndMoneyFlowVolume>},
    {2004, "CTAIndAD", Create<CTAIndAD>},
    {2005, "CTAIndVR", Create<CTAIndVR>},
    {2006, "CTAIndVolumeToPrice", Create<CTAIndVolumeToPrice>},
    {2007, "CTAIndDataBars", Create<CTAIndDataBars>},
    {2008, "CTAIndCumDataNet", Create<CTAIndCumDataNet>},
    {2009, "CTAIndForceSum", Create<CTAIndForceSum>},
    {2010, "CTAIndEMV", Create<CTAIndEMV>},
    {2011, "CTAIndMFI", Create<CTAIndMFI>},
    {2012, "CTAIndNVI", Create<CTAIndNVI>},
    {2013, "CTAIndPVI", Create<CTAIndPVI>},
    {2014, "CTAIndPVT", Create<CTAIndPVT>},
    {2015, "CTAIndIntradayFlow", Create<CTAIndIntradayFlow>},
    {2016, "CTAIndVROC", Create<CTAIndVROC>},
    {2017, "CTAIndVolumeDeviation", Create<CTAIndVolumeDeviation>},
    {3001, "CTAIndMA", Create<CTAIndMA>},
    {3002, "CTAIndMA", Create<CTAIndMA>},
    {3003, "CTAIndMA", Create<CTAIndMA>},
    {3004, "CTAIndMA", Create<CTAIndMA>},
    {3005, "CTAIndMA", Create<CTAIndMA>},
    {3006, "CTAIndMA", Create<CTAIndMA>},
    {3007, "CTAIndAlligator", Create<CTAIndAlligator>},
    {3008, "CTAIndMAChannel", Create<CTAIndMAChannel>},
    {3009, "CTAIndBBand", Create<CTAIndBBand>},
    {3010, "CTAIndSAR", Create<CTAIndSAR>},
    {3011, "CTAIndCDP", Create<CTAIndCDP>},
    {3012, "CTAIndIKH", Create<CTAIndIKH>},
};

} // namespace

CTAIndicator* CreateTAIndicator(const CTAIndicatorInfo& info, CTAObj* pOwner)
{
    for (const FactoryRow& row : FACTORY) {
        if (row.nID != info.m_nID)
            continue;
        if (row.pfnCreate != NULL)
            return row.pfnCreate(info, pOwner);
        CString strText;
        strText.Format("CreateTAIndicator: indicator %u (%s) is not available", info.m_nID, row.pszClass);
        CMuLogMgr::WriteLog("TAObj", "CreateIndicator", strText);
        return NULL;
    }
    CString strText;
    strText.Format("CreateTAIndicator: no indicator has id %u", info.m_nID);
    CMuLogMgr::WriteLog("TAObj", "CreateIndicator", strText);
    return NULL;
}
