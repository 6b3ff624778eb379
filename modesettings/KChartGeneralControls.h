// The controls the K-line chart's first page has in the settings sheet and
// in the wizard alike, and the range of the rotation time.
#pragma once

#include "platform/mfc.h"

namespace kchartgeneral {

constexpr int kSearch = 1101;
constexpr int kChooseList = 1102;
constexpr int kSymbolEdit = 1121;
constexpr int kListEdit = 1122;
constexpr int kCycle = 1123;
constexpr int kLock = 1161;
constexpr int kFollow = 1162;
constexpr int kGrid = 1181;
constexpr int kRotate = 1182;
constexpr int kSymbolID = 1183;
constexpr int kHighLow = 1184;
constexpr int kInspect = 1185;
constexpr int kFrequency = 1242;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace kchartgeneral
