#include "panes/reports/QuickReportProviders.h"

#include "panes/reports/QuickReportPaneImpl.h"

#include <algorithm>

bool CQuickReportSortValue::operator<(const CQuickReportSortValue& other) const
{
    if (nKind != other.nKind)
        return nKind < other.nKind;
    if (nKind == 1)
        return strText.Compare(other.strText) < 0;
    return dValue < other.dValue;
}

void SortQuickReportEntries(std::vector<std::pair<CQuickReportSortKey, int>>& entries, int nDirection)
{
    if (nDirection < 0)
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    else
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

namespace {
template <class StockAuth, class StockMatch, class FutOptAuth, class FutOptMatch, class HKAuth, class HKMatch>
std::shared_ptr<CQuickReportProvider> MakeProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
{
    switch (nKind) {
    case CQuickReportPaneImpl::KIND_FUTOPT:
        if (bMatches)
            return std::make_shared<FutOptMatch>(pReport, pPane);
        return std::make_shared<FutOptAuth>(pReport, pPane);
    case CQuickReportPaneImpl::KIND_HK:
        if (bMatches)
            return std::make_shared<HKMatch>(pReport, pPane);
        return std::make_shared<HKAuth>(pReport, pPane);
    default:
        if (bMatches)
            return std::make_shared<StockMatch>(pReport, pPane);
        return std::make_shared<StockAuth>(pReport, pPane);
    }
}
}

std::shared_ptr<CQuickReportProvider> CreateQuickReportProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
{
    return MakeProvider<CQuickStockAuthProvider, CQuickStockMatchProvider, CQuickFutOptAuthProvider,
        CQuickFutOptMatchProvider, CQuickOverseasAuthProvider, CQuickOverseasMatchProvider>(nKind, bMatches, pReport, pPane);
}

std::shared_ptr<CTradeReportProvider> CreateTradeReportProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
{
    return MakeProvider<CTradeStockAuthProvider, CTradeStockMatchProvider, CTradeFutOptAuthProvider,
        CTradeFutOptMatchProvider, CTradeOverseasAuthProvider, CTradeOverseasMatchProvider>(nKind, bMatches, pReport, pPane);
}
