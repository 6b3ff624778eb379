/*
 * Binds the name id to CTAIndYearStartSeeded, whose CalcPVT instantiation carries the behaviour.
 */
#include "charts/indicators/families/TAIndPVT.h"

namespace {

constexpr UINT IDS_NAME = 44212;

} // namespace

CTAIndPVT::CTAIndPVT(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndYearStartSeeded(info, pOwner, IDS_NAME) {}
