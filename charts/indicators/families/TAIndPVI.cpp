/*
 * Binds the name id to CTAIndYearStartSeeded, whose CalcPVI instantiation carries the behaviour.
 */
#include "charts/indicators/families/TAIndPVI.h"

namespace {

constexpr UINT IDS_NAME = 44211;

} // namespace

CTAIndPVI::CTAIndPVI(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndYearStartSeeded(info, pOwner, IDS_NAME) {}
