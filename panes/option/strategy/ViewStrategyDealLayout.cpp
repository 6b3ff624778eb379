// The strategy trading view's legs kept in its layout section: the
// KeepOrder box and one "Order" section a leg, read back after the legs
// already there.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "platform/kit/XTPPropExchangeEnumerator.h"
#include "platform/kit/XTPPropExchangeSection.h"
#include "platform/kit/XTPPropExchangeValues.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <memory>

namespace {

constexpr char kOrdersSection[] = "Orders";
constexpr char kOrderSection[] = "Order";

} // namespace

void CViewStrategyDeal::ExchangeLayout(CXTPPropExchange* pPX)
{
    if (pPX == nullptr)
        return;
    if (GetSafeHwnd() != nullptr && GetDlgItem(KEEP_ORDER_ID) != nullptr) {
        CXTPPropExchangeSection ui(pPX, "UserUI");
        DWORD dwKeep = IsDlgButtonChecked(KEEP_ORDER_ID) == BST_CHECKED ? 1 : 0;
        PX_DWord(ui, "KeepOrder", dwKeep, 0);
        if (pPX->IsLoading())
            CheckDlgButton(KEEP_ORDER_ID, dwKeep != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    ExchangeLegs(pPX);
}

void CViewStrategyDeal::ExchangeLegs(CXTPPropExchange* pPX)
{
    CMutReportCtrl* pGrid = GetReport();
    if (pPX == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return;
    CXTPPropExchangeSection orders(pPX, kOrdersSection);
    CXTPReportRecords* pRecords = pGrid->GetRecords();
    if (pPX->IsStoring()) {
        orders->EmptySection();
        CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
        POSITION pos = pEnum->GetPosition(static_cast<DWORD>(pRecords->GetCount()));
        for (int i = 0; i < pRecords->GetCount() && pos != NULL; ++i)
            if (CStockTradeRec* pRow = LegRow(pRecords->GetAt(i)); pRow != nullptr && pRow->GetOrder() != nullptr) {
                CXTPPropExchangeSection item(pEnum->GetNext(pos));
                pRow->GetOrder()->DoPropExchange(item);
            }
        return;
    }
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        auto pOrder = std::make_unique<COrder>();
        pOrder->DoPropExchange(item);
        BYTE record[96] = {};
        const int nKind = pOrder->GetLegKind();
        if ((nKind != 1 && nKind != 2) || (pOrder->m_dwFlags & MUT_OF_STRATEGY) == 0
            || !IsDealedProd(pOrder->GetSymbol(), record))
            continue;
        const int nHolds = SubscribeSymbol(pOrder->GetSymbol());
        AddLegRow(pOrder.get(), nHolds);
        pOrder.release();
    }
    pGrid->Populate();
}
