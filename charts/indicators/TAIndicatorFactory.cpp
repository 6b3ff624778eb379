/*
 * Builds the indicator object that belongs to a numeric id. CreateTAIndicator takes the id from
 * info, searches the constant FACTORY table for it and calls that row's function pointer, an
 * instance of the Create template that does the actual new. info and pOwner travel unchanged along
 * this path to the class's constructor. An id without a row, or a row without a function, is
 * logged and gives NULL. A new indicator needs its header and a row in the table before it can be
 * created here.
 */
#include "charts/indicators/TAIndicatorFactory.h"

#include "charts/indicators/families/DataSeriesIndicators.h"
#include "charts/indicators/families/DataSeriesIndicators.h"
#include "charts/indicators/families/DataSeriesIndicators.h"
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

// The signature shared by the creators in the table. C++ gives no address of a constructor, so a
// class is reached through a plain function of this type, which returns the new object as its base
// class.
typedef CTAIndicator* (*CreateFn)(const CTAIndicatorInfo& info, CTAObj* pOwner);

// Naming Create<T> in a row makes the compiler generate the function for that class. T must be a
// concrete class that can be constructed from info and pOwner and whose pointer converts to
// CTAIndicator*; if not, the build stops, so such a mismatch cannot reach run time.
template <class T>
CTAIndicator* Create(const CTAIndicatorInfo& info, CTAObj* pOwner)
{
    // The factory keeps no pointer to the object. A failed new throws, so this does not return
    // NULL, and a NULL from CreateTAIndicator means one of its two logged cases.
    return new T(info, pOwner);
}

// One table entry, filled by position: id, class name, function. All three are compile-time
// constants, so FACTORY is ready before any constructor of a global object runs. A class may stand
// in several rows: 3001 to 3006 all name CTAIndMA. Since a row passes on nothing of its own, such
// a class can tell its ids apart just by what info and pOwner bring.
struct FactoryRow {
    // Must be unique: the search stops at the first match, so a second row with the same id would
    // never be reached, and the compiler does not report it.
    UINT nID;
    // Used for the log text alone. Which class gets built depends on the template argument in the
    // row, and nothing compares the two, so both have to be changed together.
    const char* pszClass;
    // NULL while the class is not built.
    CreateFn pfnCreate;
};

// 126 ids of 119 classes: one class serves the six moving averages, and
// two classes serve two ids each.
constexpr FactoryRow FACTORY[] = {
    {1, "CTAIndValueChange1", Create<CTAIndValueChange1>},
    {2, "CTAIndValueChange2", Create<CTAIndValueChange2>},
    {3, "CTAIndDataValue3", Create<CTAIndDataValue3>},
    {4, "CTAIndDataValue4", Create<CTAIndDataValue4>},
    {5, "CTAIndYearSum5", Create<CTAIndYearSum5>},
    {6, "CTAIndYearSum6", Create<CTAIndYearSum6>},
    {7, "CTAIndYearSum7", Create<CTAIndYearSum7>},
    {8, "CTAIndYearSum8", Create<CTAIndYearSum8>},
    {9, "CTAIndPairAverage", Create<CTAIndPairAverage>},
    {10, "CTAIndDataTriple", Create<CTAIndDataTriple>},
    {11, "CTAIndDataRatio", Create<CTAIndDataRatio>},
    {12, "CTAIndYearSum12", Create<CTAIndYearSum12>},
    {13, "CTAIndDataValue13", Create<CTAIndDataValue13>},
    {14, "CTAIndPairSpread14", Create<CTAIndPairSpread14>},
    {15, "CTAIndSharePct15", Create<CTAIndSharePct15>},
    {16, "CTAIndPairSpread16", Create<CTAIndPairSpread16>},
    {17, "CTAIndValueChange17", Create<CTAIndValueChange17>},
    {18, "CTAIndValueChange18", Create<CTAIndValueChange18>},
    {19, "CTAIndPairNet19", Create<CTAIndPairNet19>},
    {20, "CTAIndPairNet20", Create<CTAIndPairNet20>},
    {21, "CTAIndDataValue21", Create<CTAIndDataValue21>},
    {22, "CTAIndPairNet22", Create<CTAIndPairNet22>},
    {23, "CTAIndCumNet23", Create<CTAIndCumNet23>},
    {24, "CTAIndSumRatio", Create<CTAIndSumRatio>},
    {25, "CTAIndNetSum10", Create<CTAIndNetSum10>},
    {26, "CTAIndPairNet26", Create<CTAIndPairNet26>},
    {27, "CTAIndPairNet27", Create<CTAIndPairNet27>},
    {28, "CTAIndPercentValue28", Create<CTAIndPercentValue28>},
    {29, "CTAIndDataValue29", Create<CTAIndDataValue29>},
    {30, "CTAIndDataValue30", Create<CTAIndDataValue30>},
    {31, "CTAIndValueChange", Create<CTAIndValueChange>},
    {32, "CTAIndDataCopy32", Create<CTAIndDataCopy32>},
    {33, "CTAIndDataCopy33", Create<CTAIndDataCopy33>},
    {34, "CTAIndFirstValue", Create<CTAIndFirstValue>},
    {35, "CTAIndSecondValue", Create<CTAIndSecondValue>},
    {36, "CTAIndDataValue36", Create<CTAIndDataValue36>},
    {37, "CTAIndNonZeroValue37", Create<CTAIndNonZeroValue37>},
    {38, "CTAIndNonZeroValue38", Create<CTAIndNonZeroValue38>},
    {39, "CTAIndNonZeroValue39", Create<CTAIndNonZeroValue39>},
    {40, "CTAIndNonZeroValue40", Create<CTAIndNonZeroValue40>},
    {41, "CTAIndNonZeroValue41", Create<CTAIndNonZeroValue41>},
    {42, "CTAIndNonZeroValue42", Create<CTAIndNonZeroValue42>},
    {43, "CTAIndNonZeroValue43", Create<CTAIndNonZeroValue43>},
    {44, "CTAIndDataValue44", Create<CTAIndDataValue44>},
    {45, "CTAIndPairNet45", Create<CTAIndPairNet45>},
    {46, "CTAIndNonZeroValue46", Create<CTAIndNonZeroValue46>},
    {101, "CTAIndAbsNet", Create<CTAIndAbsNet>},
    {102, "CTAIndCumNet102", Create<CTAIndCumNet102>},
    {103, "CTAIndCrossRatio", Create<CTAIndCrossRatio>},
    {105, "CTAIndSharePct", Create<CTAIndSharePct>},
    {106, "CTAIndCrossRatioSum", Create<CTAIndCrossRatioSum>},
    {107, "CTAIndShareEMA", Create<CTAIndShareEMA>},
    {201, "CTAIndDataSeries201", Create<CTAIndDataSeries201>},
    {202, "CTAIndDataSeries202", Create<CTAIndDataSeries202>},
    {203, "CTAIndDataSeries203", Create<CTAIndDataSeries203>},
    {204, "CTAIndDataSeries204", Create<CTAIndDataSeries204>},
    {205, "CTAIndDataSeries205", Create<CTAIndDataSeries205>},
    {206, "CTAIndDataSeries206", Create<CTAIndDataSeries206>},
    {207, "CTAIndDataSeries207", Create<CTAIndDataSeries207>},
    {208, "CTAIndDataSeries208", Create<CTAIndDataSeries208>},
    {209, "CTAIndDataSeries209", Create<CTAIndDataSeries209>},
    {210, "CTAIndDataSeries210", Create<CTAIndDataSeries210>},
    {211, "CTAIndDataSeries211", Create<CTAIndDataSeries211>},
    {212, "CTAIndDataSeries212", Create<CTAIndDataSeries212>},
    {213, "CTAIndDataSeries213", Create<CTAIndDataSeries213>},
    {214, "CTAIndNegatedValue", Create<CTAIndNegatedValue>},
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

// Returns a new indicator, or NULL after writing a log line, so the caller has to test the result.
// For id 1002 the row leads to new CTAIndKD(info, pOwner); for 104, which falls in the gap between
// 103 and 105, no row matches and the last message is logged. pOwner is handed on without a test.
CTAIndicator* CreateTAIndicator(const CTAIndicatorInfo& info, CTAObj* pOwner)
{
    // A plain scan from the top. The ids have gaps, 46 being followed by 101 and 214 by 1001, so
    // an id cannot serve as an index. The order of the rows makes no difference to the result
    // while the ids are unique.
    for (const FactoryRow& row : FACTORY) {
        if (row.nID != info.m_nID)
            continue;
        // A NULL in the row keeps the id known while its class cannot be created, so the call
        // through the pointer must stay behind this test.
        if (row.pfnCreate != NULL)
            return row.pfnCreate(info, pOwner);
        CString strText;
        // The row's name goes into the text, so the log shows which class was asked for. The %s
        // fits a const char* because CString takes narrow format strings here.
        strText.Format("CreateTAIndicator: indicator %u (%s) is not available", info.m_nID, row.pszClass);
        CMuLogMgr::WriteLog("TAObj", "CreateIndicator", strText);
        // Ends the search for an id that has a row; going on would log the second message as well
        // and call the same id unknown.
        return NULL;
    }
    // Reached once every row has been compared without a match. With no row there is no class
    // name, so the text gives just the id.
    CString strText;
    strText.Format("CreateTAIndicator: no indicator has id %u", info.m_nID);
    // The first two arguments equal those of the other failure, so the message alone tells the two
    // cases apart.
    CMuLogMgr::WriteLog("TAObj", "CreateIndicator", strText);
    return NULL;
}
