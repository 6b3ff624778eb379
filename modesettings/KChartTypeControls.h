// The controls the K-line chart's type page has in the settings sheet and in
// the wizard alike: the seven kinds' radios in the order of the kinds 0 to 6,
// the coordinate, the O/X values, the line count and the compared symbol.
#pragma once

#include "platform/mfc.h"

#include <array>

namespace kcharttype {

constexpr std::array<int, 7> kKindRadios = {{1164, 1166, 1168, 1169, 1170, 1171, 1172}};
constexpr int kOXRadio = 1169;
constexpr int kCompareRadio = 1170;
constexpr int kTLBRadio = 1172;
constexpr int kLinear = 1165;
constexpr int kLogarithmic = 1167;
constexpr int kSearch = 1101;
constexpr int kReversal = 1123;
constexpr int kBoxSize = 1124;
constexpr int kCompareEdit = 1125;
constexpr int kLines = 1126;
constexpr int kPercentLabel = 1141;
constexpr int kHiddenLabel = 1142;
constexpr int kBoxUnit = 1244;
constexpr UINT kFirstUnitText = 44060;

} // namespace kcharttype
