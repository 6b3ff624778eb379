/*
 * Binds the year-start run to its name string; the template does the calculation.
 */
#include "charts/indicators/families/TAIndIntradayFlow.h"

namespace {

constexpr UINT IDS_NAME = 44213;

} // namespace

CTAIndIntradayFlow::CTAIndIntradayFlow(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndYearStartRun(info, pOwner, IDS_NAME) {}
