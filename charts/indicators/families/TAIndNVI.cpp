/*
 * Binds the NVI calculations to their name string.
 */
#include "charts/indicators/families/TAIndNVI.h"

namespace {

constexpr UINT IDS_NAME = 44210;

} // namespace

CTAIndNVI::CTAIndNVI(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndYearStartRun(info, pOwner, IDS_NAME) {}
