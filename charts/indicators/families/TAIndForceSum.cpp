/*
 * Supplies only the string id; CTAIndYearStartRun does the rest.
 */
#include "charts/indicators/families/TAIndForceSum.h"

namespace {

constexpr UINT IDS_NAME = 44206;

} // namespace

CTAIndForceSum::CTAIndForceSum(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndYearStartRun(info, pOwner, IDS_NAME) {}
