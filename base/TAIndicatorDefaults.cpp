#include "base/TAIndicatorDefaults.h"

namespace {
// Each parameter's default and bounds; the table's defaults come from here.
constexpr IndicatorParamDef k3001_1 = {5, 1, 720};
constexpr IndicatorParamDef k3002_1 = {10, 1, 720};
constexpr IndicatorParamDef k3003_1 = {20, 1, 720};
constexpr IndicatorParamDef k3004_1 = {30, 1, 720};
constexpr IndicatorParamDef k3005_1 = {60, 1, 720};
constexpr IndicatorParamDef k3006_1 = {240, 1, 720};
constexpr IndicatorParamDef k3008_1 = {10, 1, 360};
constexpr IndicatorParamDef k3008_2 = {3, 1, 50};
constexpr IndicatorParamDef k3008_3 = {3, 1, 50};
constexpr IndicatorParamDef k3008_4 = {1, 1, 5};
constexpr IndicatorParamDef k3009_1 = {20, 1, 360};
constexpr IndicatorParamDef k3009_2 = {200, 1, 1000};
constexpr IndicatorParamDef k3009_3 = {200, 1, 1000};
constexpr IndicatorParamDef k3009_4 = {1, 1, 5};
constexpr IndicatorParamDef k3010_1 = {2, 1, 10};
constexpr IndicatorParamDef k3010_2 = {2, 1, 10};
constexpr IndicatorParamDef k3010_3 = {2, 1, 10};
constexpr IndicatorParamDef k3012_1 = {8, 1, 360};
constexpr IndicatorParamDef k3012_2 = {22, 1, 360};
constexpr IndicatorParamDef k3012_3 = {44, 1, 360};
constexpr IndicatorParamDef k1001_1 = {6, 1, 90};
constexpr IndicatorParamDef k1001_2 = {12, 1, 90};
constexpr IndicatorParamDef k1002_1 = {9, 2, 300};
constexpr IndicatorParamDef k1003_1 = {9, 2, 90};
constexpr IndicatorParamDef k1004_1 = {12, 1, 360};
constexpr IndicatorParamDef k1004_2 = {26, 1, 360};
constexpr IndicatorParamDef k1004_3 = {9, 1, 360};
constexpr IndicatorParamDef k1005_1 = {26, 2, 90};
constexpr IndicatorParamDef k1006_1 = {26, 2, 90};
constexpr IndicatorParamDef k1007_1 = {5, 2, 180};
constexpr IndicatorParamDef k1007_2 = {10, 2, 180};
constexpr IndicatorParamDef k1007_3 = {20, 2, 180};
constexpr IndicatorParamDef k1008_1 = {3, 2, 45};
constexpr IndicatorParamDef k1008_2 = {6, 1, 90};
constexpr IndicatorParamDef k1009_1 = {5, 2, 45};
constexpr IndicatorParamDef k1009_2 = {10, 1, 90};
constexpr IndicatorParamDef k1010_1 = {10, 1, 90};
constexpr IndicatorParamDef k1011_1 = {10, 1, 90};
constexpr IndicatorParamDef k1012_1 = {14, 1, 90};
constexpr IndicatorParamDef k1012_2 = {28, 1, 90};
constexpr IndicatorParamDef k1012_3 = {42, 1, 90};
constexpr IndicatorParamDef k1013_1 = {14, 2, 90};
constexpr IndicatorParamDef k1014_1 = {14, 2, 90};
constexpr IndicatorParamDef k1015_1 = {12, 2, 90};
constexpr IndicatorParamDef k1015_2 = {24, 2, 90};
constexpr IndicatorParamDef k1016_1 = {14, 2, 90};
constexpr IndicatorParamDef k1016_2 = {28, 2, 90};
constexpr IndicatorParamDef k1016_3 = {42, 2, 90};
constexpr IndicatorParamDef k1020_1 = {3, 1, 10};
constexpr IndicatorParamDef k1021_1 = {14, 1, 360};
constexpr IndicatorParamDef k1022_1 = {10, 1, 360};
constexpr IndicatorParamDef k1023_1 = {9, 1, 360};
constexpr IndicatorParamDef k1023_2 = {25, 1, 360};
constexpr IndicatorParamDef k1024_1 = {10, 1, 360};
constexpr IndicatorParamDef k1025_1 = {12, 1, 360};
constexpr IndicatorParamDef k1025_2 = {12, 1, 360};
constexpr IndicatorParamDef k1026_1 = {9, 1, 360};
constexpr IndicatorParamDef k1026_2 = {15, 1, 360};
constexpr IndicatorParamDef k1027_1 = {42, 1, 360};
constexpr IndicatorParamDef k1029_1 = {10, 1, 360};
constexpr IndicatorParamDef k1029_2 = {10, 1, 360};
constexpr IndicatorParamDef k1030_1 = {9, 2, 90};
constexpr IndicatorParamDef k1031_1 = {3, 1, 1000};
constexpr IndicatorParamDef k2001_1 = {5, 0, 360};
constexpr IndicatorParamDef k2001_2 = {10, 0, 360};
constexpr IndicatorParamDef k2005_1 = {26, 2, 90};
constexpr IndicatorParamDef k2010_1 = {14, 1, 360};
constexpr IndicatorParamDef k2011_1 = {6, 1, 360};
constexpr IndicatorParamDef k2016_1 = {12, 1, 360};
constexpr IndicatorParamDef k2017_1 = {10, 1, 360};
constexpr IndicatorParamDef k24_1 = {10, 1, 90};
constexpr IndicatorParamDef k25_1 = {10, 1, 90};
constexpr IndicatorParamDef k105_1 = {10, 1, 360};
constexpr IndicatorParamDef k107_1 = {10, 1, 360};

struct ParamRecord {
    UINT nID;
    int nParam;
    const IndicatorParamDef* pDef;
};

const ParamRecord kParamRecords[] = {
    {3001, 1, &k3001_1},
    {3002, 1, &k3002_1},
    {3003, 1, &k3003_1},
    {3004, 1, &k3004_1},
    {3005, 1, &k3005_1},
    {3006, 1, &k3006_1},
    {3008, 1, &k3008_1},
    {3008, 2, &k3008_2},
    {3008, 3, &k3008_3},
    {3008, 4, &k3008_4},
    {3009, 1, &k3009_1},
    {3009, 2, &k3009_2},
    {3009, 3, &k3009_3},
    {3009, 4, &k3009_4},
    {3010, 1, &k3010_1},
    {3010, 2, &k3010_2},
    {3010, 3, &k3010_3},
    {3012, 1, &k3012_1},
    {3012, 2, &k3012_2},
    {3012, 3, &k3012_3},
    {1001, 1, &k1001_1},
    {1001, 2, &k1001_2},
    {1002, 1, &k1002_1},
    {1003, 1, &k1003_1},
    {1004, 1, &k1004_1},
    {1004, 2, &k1004_2},
    {1004, 3, &k1004_3},
    {1005, 1, &k1005_1},
    {1006, 1, &k1006_1},
    {1007, 1, &k1007_1},
    {1007, 2, &k1007_2},
    {1007, 3, &k1007_3},
    {1008, 1, &k1008_1},
    {1008, 2, &k1008_2},
    {1009, 1, &k1009_1},
    {1009, 2, &k1009_2},
    {1010, 1, &k1010_1},
    {1011, 1, &k1011_1},
    {1012, 1, &k1012_1},
    {1012, 2, &k1012_2},
    {1012, 3, &k1012_3},
    {1013, 1, &k1013_1},
    {1014, 1, &k1014_1},
    {1015, 1, &k1015_1},
    {1015, 2, &k1015_2},
    {1016, 1, &k1016_1},
    {1016, 2, &k1016_2},
    {1016, 3, &k1016_3},
    {1020, 1, &k1020_1},
    {1021, 1, &k1021_1},
    {1022, 1, &k1022_1},
    {1023, 1, &k1023_1},
    {1023, 2, &k1023_2},
    {1024, 1, &k1024_1},
    {1025, 1, &k1025_1},
    {1025, 2, &k1025_2},
    {1026, 1, &k1026_1},
    {1026, 2, &k1026_2},
    {1027, 1, &k1027_1},
    {1029, 1, &k1029_1},
    {1029, 2, &k1029_2},
    {1030, 1, &k1030_1},
    {1031, 1, &k1031_1},
    {2001, 1, &k2001_1},
    {2001, 2, &k2001_2},
    {2005, 1, &k2005_1},
    {2010, 1, &k2010_1},
    {2011, 1, &k2011_1},
    {2016, 1, &k2016_1},
    {2017, 1, &k2017_1},
    {24, 1, &k24_1},
    {25, 1, &k25_1},
    {105, 1, &k105_1},
    {107, 1, &k107_1},
};
}

const TA_INDICATOR_DEFAULT TAIndicatorDefaults[TA_INDICATOR_DEFAULT_COUNT] = {
    {3001, {k3001_1.nDefault, 0, 0, 0}, NULL, 0},
    {3002, {k3002_1.nDefault, 0, 0, 0}, NULL, 0},
    {3003, {k3003_1.nDefault, 0, 0, 0}, NULL, 0},
    {3004, {k3004_1.nDefault, 0, 0, 0}, NULL, 0},
    {3005, {k3005_1.nDefault, 0, 0, 0}, NULL, 0},
    {3006, {k3006_1.nDefault, 0, 0, 0}, NULL, 0},
    {3008, {k3008_1.nDefault, k3008_2.nDefault, k3008_3.nDefault, k3008_4.nDefault}, NULL, 0},
    {3009, {k3009_1.nDefault, k3009_2.nDefault, k3009_3.nDefault, k3009_4.nDefault}, NULL, 0},
    {3010, {k3010_1.nDefault, k3010_2.nDefault, k3010_3.nDefault, 0}, NULL, 0},
    {3012, {k3012_1.nDefault, k3012_2.nDefault, k3012_3.nDefault, 0}, NULL, 0},
    {1001, {k1001_1.nDefault, k1001_2.nDefault, 0, 0}, NULL, 0},
    {1002, {k1002_1.nDefault, 0, 0, 0}, NULL, 0},
    {1003, {k1003_1.nDefault, 0, 0, 0}, NULL, 0},
    {1004, {k1004_1.nDefault, k1004_2.nDefault, k1004_3.nDefault, 0}, NULL, 0},
    {1005, {k1005_1.nDefault, 0, 0, 0}, NULL, 0},
    {1006, {k1006_1.nDefault, 0, 0, 0}, NULL, 0},
    {1007, {k1007_1.nDefault, k1007_2.nDefault, k1007_3.nDefault, 0}, NULL, 0},
    {1008, {k1008_1.nDefault, k1008_2.nDefault, 0, 0}, NULL, 0},
    {1009, {k1009_1.nDefault, k1009_2.nDefault, 0, 0}, NULL, 0},
    {1010, {k1010_1.nDefault, 0, 0, 0}, NULL, 0},
    {1011, {k1011_1.nDefault, 0, 0, 0}, NULL, 0},
    {1012, {k1012_1.nDefault, k1012_2.nDefault, k1012_3.nDefault, 0}, NULL, 0},
    {1013, {k1013_1.nDefault, 0, 0, 0}, NULL, 0},
    {1014, {k1014_1.nDefault, 0, 0, 0}, NULL, 0},
    {1015, {k1015_1.nDefault, k1015_2.nDefault, 0, 0}, NULL, 0},
    {1016, {k1016_1.nDefault, k1016_2.nDefault, k1016_3.nDefault, 0}, NULL, 0},
    {1020, {k1020_1.nDefault, 0, 0, 0}, NULL, 0},
    {1021, {k1021_1.nDefault, 0, 0, 0}, NULL, 0},
    {1022, {k1022_1.nDefault, 0, 0, 0}, NULL, 0},
    {1023, {k1023_1.nDefault, k1023_2.nDefault, 0, 0}, NULL, 0},
    {1024, {k1024_1.nDefault, 0, 0, 0}, NULL, 0},
    {1025, {k1025_1.nDefault, k1025_2.nDefault, 0, 0}, NULL, 0},
    {1026, {k1026_1.nDefault, k1026_2.nDefault, 0, 0}, NULL, 0},
    {1027, {k1027_1.nDefault, 0, 0, 0}, NULL, 0},
    {1029, {k1029_1.nDefault, k1029_2.nDefault, 0, 0}, NULL, 0},
    {1030, {k1030_1.nDefault, 0, 0, 0}, NULL, 0},
    {1031, {k1031_1.nDefault, 0, 0, 0}, NULL, 0},
    {2001, {k2001_1.nDefault, k2001_2.nDefault, 0, 0}, NULL, 0},
    {2005, {k2005_1.nDefault, 0, 0, 0}, NULL, 0},
    {2010, {k2010_1.nDefault, 0, 0, 0}, NULL, 0},
    {2011, {k2011_1.nDefault, 0, 0, 0}, NULL, 0},
    {2016, {k2016_1.nDefault, 0, 0, 0}, NULL, 0},
    {2017, {k2017_1.nDefault, 0, 0, 0}, NULL, 0},
    {37, {0, 0, 0, 0}, "TSE.TW", 0},
    {38, {0, 0, 0, 0}, "", 0},
    {39, {0, 0, 0, 0}, "", 0},
    {40, {0, 0, 0, 0}, "", 0},
    {46, {0, 0, 0, 0}, "", 0},
    {24, {k24_1.nDefault, 0, 0, 0}, NULL, 0},
    {25, {k25_1.nDefault, 0, 0, 0}, NULL, 0},
    {105, {k105_1.nDefault, 0, 0, 0}, NULL, 0},
    {107, {k107_1.nDefault, 0, 0, 0}, NULL, 0},
};

const IndicatorParamDef* FindIndicatorParamDef(UINT nID, int nParam)
{
    for (const ParamRecord& record : kParamRecords)
        if (record.nID == nID && record.nParam == nParam)
            return record.pDef;
    return NULL;
}
