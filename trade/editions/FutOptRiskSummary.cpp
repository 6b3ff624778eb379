#include "trade/editions/FutOptRiskSummary.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>
#include <map>

namespace {

const UINT kHeader = 37949;
const UINT kFirstLabel = 37952;
const int kColumns = 9;
const int kNameWidth = 200;
const int kValueWidth = 80;
const int kFieldName = 1;
const int kFirstRiskField = 137;
// A product row of table 12 that names its own risk figures at column 10.
const int kOwnRiskColumn = 10;

const CStringArray* ProductRow(const CString& strProduct)
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_PRODUCTS);
    for (int i = 0; pRows != nullptr && i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        if (pRow != nullptr && pRow->GetSize() > 0 && pRow->GetAt(0) == strProduct)
            return pRow;
    }
    return nullptr;
}

CString UnderlyingName(const CString& strCode)
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_UNDERLYINGS);
    for (int i = 0; pRows != nullptr && i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        if (pRow != nullptr && pRow->GetSize() > 1 && pRow->GetAt(0) == strCode)
            return pRow->GetAt(1);
    }
    return strCode;
}

int Sign(int nSide)
{
    return nSide == 'B' ? 1 : nSide == 'S' ? -1 : 0;
}

struct Leg {
    CString strUnderlying;
    int nQty = 0;
    std::array<double, 4> adValues = {0, 0, 0, 0};
};

} // namespace

std::vector<CFutOptRiskSummary::Underlying> CFutOptRiskSummary::Calc(
    const std::vector<COrder>& positions, KeyOf keyOf)
{
    std::vector<CString> order;
    std::map<CString, Leg> legs;
    for (const COrder& position : positions) {
        const bool bTwoLegs = position.m_nDeal == 3 || position.m_nDeal == 6;
        const std::pair<CString, int> sides[] = {{position.GetSymbol(), position.m_nBS},
            {bTwoLegs ? position.GetSymbol2() : CString(), position.m_nLegBS}};
        for (const auto& [strSymbol, nSide] : sides) {
            CStockKey* pKey = strSymbol.IsEmpty() ? nullptr : keyOf(strSymbol);
            CString strProduct;
            if (pKey != nullptr)
                pKey->GetFieldString(MU_FIELD_PRODUCT, strProduct);
            if (strProduct.IsEmpty())
                continue;
            const CStringArray* pRow = ProductRow(strProduct);
            if (pRow == nullptr || (pRow->GetSize() > kOwnRiskColumn && !pRow->GetAt(kOwnRiskColumn).IsEmpty()))
                continue;
            auto [it, bNew] = legs.try_emplace(strSymbol);
            Leg& leg = it->second;
            if (bNew) {
                order.push_back(strSymbol);
                leg.strUnderlying = pRow->GetSize() > 4 ? pRow->GetAt(4) : CString();
                const int nType = position.GetTradeType();
                for (int i = 0; i < 4; ++i) {
                    CString strValue;
                    if (nType == MUT_TT_OPTIONS || nType == MUT_TT_OPTION_COMBO)
                        pKey->GetFieldString(kFirstRiskField + i, strValue);
                    else if (i == 0 && pRow->GetSize() > 1)
                        strValue = pRow->GetAt(1);
                    leg.adValues[static_cast<size_t>(i)] = atof(strValue);
                }
            }
            leg.nQty += Sign(nSide) * position.GetQuantity();
        }
    }
    std::vector<Underlying> rows;
    for (const CString& strSymbol : order) {
        const Leg& leg = legs[strSymbol];
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Underlying& u) { return u.strCode == leg.strUnderlying; });
        if (it == rows.end()) {
            rows.push_back({leg.strUnderlying, UnderlyingName(leg.strUnderlying), {0, 0, 0, 0}});
            it = rows.end() - 1;
        }
        for (size_t i = 0; i < 4; ++i)
            it->adSums[i] += leg.nQty * leg.adValues[i];
    }
    return rows;
}

void CFutOptRiskSummary::InitList(CListCtrl* pList)
{
    if (pList == nullptr || pList->GetSafeHwnd() == NULL)
        return;
    pList->DeleteAllItems();
    while (pList->DeleteColumn(0))
        ;
    pList->ShowWindow(SW_HIDE);
    pList->InsertColumn(0, CStrUtil::LoadResourceString(kHeader), LVCFMT_LEFT, kNameWidth);
    for (int i = 1; i < kColumns; ++i)
        pList->InsertColumn(i, "", i % 2 == 1 ? LVCFMT_LEFT : LVCFMT_RIGHT, kValueWidth);
}

void CFutOptRiskSummary::Fill(CListCtrl* pList, const std::vector<Underlying>& rows)
{
    if (pList == nullptr || pList->GetSafeHwnd() == NULL)
        return;
    pList->DeleteAllItems();
    for (size_t r = 0; r < rows.size(); ++r) {
        const int nItem = pList->InsertItem(static_cast<int>(r), rows[r].strName);
        for (int i = 0; i < 4; ++i) {
            CString strSum;
            strSum.Format("%.2f", rows[r].adSums[static_cast<size_t>(i)]);
            pList->SetItemText(nItem, 2 * i + 1, CStrUtil::LoadResourceString(kFirstLabel + static_cast<UINT>(i)));
            pList->SetItemText(nItem, 2 * i + 2, strSum);
        }
    }
}
