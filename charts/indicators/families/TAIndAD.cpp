/*
 * Hands the year-start base the resource id of its name.
 */
#include "charts/indicators/families/TAIndAD.h"

namespace {

constexpr UINT IDS_NAME = 44125;

} // namespace

CTAIndAD::CTAIndAD(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndYearStartSeeded(info, pOwner, IDS_NAME) {}
