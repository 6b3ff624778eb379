#include "trade/reports/StoreQueryData.h"

#include "outside/muTrade/OrderHelper.h"
#include "panes/reports/StoreQueryRec.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/TreeReportHeader.h"
#include "trade/reports/ZulReportPaintManager.h"

#include <algorithm>

namespace {

const UINT kTitle = 50110;
const int kPriceField = 48;
const int kRatioField = 79;
const CMatchListColors kStoreColors = { 138, 139, 140, 141, 142, 143, { 130, 131, 132, 133, 134, 135, 136, 137 } };

COLUMNDESC Column(int nItem, UINT nCaptionID, int nAlignment)
{
    return CMatchListData::ListColumn(nItem, nCaptionID, nAlignment, 60);
}

// Each group's five quantities under its own caption.
std::vector<COLUMNDESC> StoreColumns()
{
    std::vector<COLUMNDESC> columns = { Column(0, 50120, DT_LEFT),
        Column(1, 50121, DT_RIGHT), Column(2, 50122, DT_RIGHT) };
    for (int nGroup = 0; nGroup < 3; ++nGroup)
        for (int n = 0; n < 5; ++n)
            columns.push_back(Column(3 + nGroup * 5 + n, 50126 + n, DT_RIGHT));
    columns.push_back(Column(18, 50131, DT_RIGHT));
    return columns;
}

} // namespace

CStoreQueryData::CStoreQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFinanceQueryData(pReport, pFonts, "CStoreQueryData", StoreColumns(),
          { "ID", "PRICERT", "PRICECHANGERATIO", "CASHPRE", "CASHBUY", "CASHSELL", "CASHREMAINDER", "CASHUSABILITY",
              "AGENTPRE", "AGENTBUY", "AGENTSELL", "AGENTREMAINDER", "AGENTUSABILITY", "CERTIFICATEPRE",
              "CERTIFICATEBUY", "CERTIFICATESELL", "CERTIFICATEREMAINDER", "CERTIFICATEUSABILITY", "EQUEL" },
          kTitle, kStoreColors)
{
    m_liveCells = { { 1, kPriceField }, { 2, kRatioField } };
}

std::vector<std::string> CStoreQueryData::GetQueryCodes() const
{
    return { "F031", "F040", "F011" };
}

BOOL CStoreQueryData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    const std::vector<COrder>* pHoldings = pHelper != NULL ? pHelper->ViewLayoutHolding() : NULL;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pHoldings == NULL)
        return FALSE;
    for (const COrder& holding : *pHoldings) {
        if (holding.GetSymbol().IsEmpty())
            continue;
        COrder order;
        if (order.ImportOrder(holding))
            m_pReport->AddRecord(MakeRow(order, PoolKey(pPool, order.GetSymbol()), pColors, 0));
    }
    return TRUE;
}

BOOL CStoreQueryData::OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors)
{
    return CMatchListData::OnQuoteUpdate(pHelper, pPool, strSymbol, pColors);
}

BOOL CStoreQueryData::OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    return CMatchListData::OnQuoteRefresh(pHelper, pPool, pColors);
}

BOOL CStoreQueryData::ContainsSymbol(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol)
{
    if (CMatchListData::ContainsSymbol(pHelper, pPool, strSymbol))
        return TRUE;
    const CCreditVector* pCredits = pHelper != NULL ? pHelper->ViewLayoutCredit() : NULL;
    if (pCredits == NULL)
        return FALSE;
    for (const CCredit& credit : *pCredits)
        if (credit.strSymbol == strSymbol)
            return TRUE;
    return FALSE;
}

BOOL CStoreQueryData::InitHeader()
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // The root, the three single columns, each group over its five columns,
    // and the day-trade column: 23 nodes over the 19 columns.
    std::vector<TREEHEADERDESC> nodes;
    nodes.reserve(23);
    int nNode = 0;
    const auto add = [&nodes, &nNode](UINT nCaptionID, const TREEHEADERDESC* pParent) {
        nodes.push_back({ ListColumn(nNode++, nCaptionID, DT_CENTER, 60), pParent });
        return &nodes.back();
    };
    const TREEHEADERDESC* pRoot = add(0, NULL);
    for (UINT nID : { 50120u, 50121u, 50122u })
        add(nID, pRoot);
    for (UINT nGroup : { 50123u, 50124u, 50125u }) {
        const TREEHEADERDESC* pGroup = add(nGroup, pRoot);
        for (UINT nID = 50126; nID <= 50130; ++nID)
            add(nID, pGroup);
    }
    add(50131, pRoot);
    return InstallTreeReportHeader(
        m_pReport, nodes.data(), static_cast<int>(nodes.size()), m_columns.data(), static_cast<int>(m_columns.size()));
}

BOOL CStoreQueryData::InitPaintManager()
{
    auto* pHeader = m_pReport != NULL ? dynamic_cast<CTreeReportHeader*>(m_pReport->GetReportHeader()) : NULL;
    if (pHeader == NULL)
        return CFinanceQueryData::InitPaintManager();
    auto* pPaint = new CZulReportPaintManager();
    pPaint->m_nHeaderHeight = pPaint->GetHeaderHeight() * std::max(1, pHeader->GetLevels());
    m_pReport->SetPaintManager(pPaint);
    return TRUE;
}

CXTPReportRecord* CStoreQueryData::MakeRow(const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int)
{
    return new CStoreQueryRec(&order, pKey, std::move(pColors));
}
