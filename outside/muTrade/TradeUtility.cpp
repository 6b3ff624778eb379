#include "outside/muTrade/TradeUtility.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/MutPricePicker2.h"

int CTradeUtility::TransTTToTradeType(int nTradeType)
{
    switch (nTradeType) {
    case 1:
    case 11:
        return 7;
    case 9:
        return 5;
    case 5:
        return 1;
    case 10:
        return 2;
    case 6:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}

int CTradeUtility::FillPriceData(CMutPricePicker2* pPicker, CStockKey* pKey, const std::vector<int> (&lists)[5])
{
    if (pPicker == NULL || pKey == NULL)
        return 0;
    auto add = [&](int nPriceField, int nVolField) {
        int nPrice = pKey->GetField(nPriceField);
        if (nPrice == MU_NOVALUE || nPrice <= 0)
            return;
        CString text;
        pKey->GetPriceString(nPrice, text, 1);
        int nVol = nVolField > 0 ? pKey->GetField(nVolField) : 0;
        pPicker->AddPrice(text, nVol == MU_NOVALUE ? 0 : nVol);
    };
    for (size_t i = lists[2].size(); i-- > 0;)
        add(lists[2][i], i < lists[3].size() ? lists[3][i] : 0);
    for (size_t i = 0; i < lists[0].size(); ++i)
        add(lists[0][i], i < lists[1].size() ? lists[1][i] : 0);
    for (int nField : lists[4])
        add(nField, 0);
    return pPicker->GetCount();
}
