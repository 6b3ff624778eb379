#include "outside/muTrade/OrderRows.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/StringArray.h"
#include "platform/core/Time.h"

namespace {

// The connector's new-order sub-command, in every market; its change.
const int s_nNewOrder = 1;
const int s_nModifyOrder = 2;
// The multi-cancel pages of each market.
const int s_nStockCancel = 12;
const int s_nFutOptCancel = 11;
const int s_nHKCancel = 11;

// Fields of an order answer's record: the number; a cancellation's row
// error code and text; a new order's or change's success flag ("1"), code
// and text.
const int s_nOrderNoField = 1;
const int s_nCancelErrCodeField = 1;
const int s_nCancelErrTextField = 2;
const int s_nSuccessField = 5;
const int s_nCodeField = 6;
const int s_nTextField = 7;
// The Hong Kong desk's new order answers its id, then its number, and
// refuses a new order or a change as a whole: a record is a row taken.
const int s_nHKOrderSeqField = 1;
const int s_nHKOrderNoField = 2;

CString SideNumber(char cSide)
{
    return cSide == 'B' ? "1" : cSide == 'S' ? "2" : "";
}

CString TimeInForceNumber(char cTimeInForce)
{
    return cTimeInForce == 'R' ? "0" : cTimeInForce == 'F' ? "1" : cTimeInForce == 'I' ? "2" : "";
}

CString PriceText(double dPrice)
{
    CString text;
    text.Format("%.4f", dPrice);
    text.TrimRight('0');
    text.TrimRight('.');
    return text;
}

const int kFuturesDeal = 1;
const int kOptionDeal = 2;
const int kOptionComboDeal = 3;
const int kFuturesComboDeal = 6;
const int kHongKongDeal = 4;

BOOL IsFutOptDeal(int nDeal)
{
    return nDeal == kFuturesDeal || nDeal == kOptionDeal || nDeal == kOptionComboDeal || nDeal == kFuturesComboDeal;
}

// The futures and options position effect: opening, closing, else the
// service decides. A report's order kind says it; a new order's is the
// position effect its window chose (0 new, 1 close).
CString OffsetNumber(const COrder& order)
{
    const int nKind = order.GetOrderKind();
    if (nKind == 5 || (nKind != 6 && order.m_nOpenClose == 0))
        return "0";
    return nKind == 6 || order.m_nOpenClose == 1 ? "1" : "2";
}

CString DateText(time_t tDate)
{
    return tDate > 0 ? CTime(tDate).Format("%Y%m%d") : CString();
}

CString Number(int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return text;
}

// Volumes as a securities row counts them: in board lots for trade types 0
// and 2.
CString RowVolume(const COrder& order, int nShares)
{
    int nUnit = order.GetVolUnit();
    BOOL bLots = order.GetTradeType() == 0 || order.GetTradeType() == 2;
    return Number(bLots && nUnit > 0 ? nShares / nUnit : nShares);
}

// The cells of a new securities order.
void StockRow(const COrder& order, CStringArray& row)
{
    for (const CString& cell : { order.GetAccount(), Number(order.GetTradeType()), Number(order.GetOrderType()),
             SideNumber(order.GetSide()), order.GetSymbol(), RowVolume(order, order.GetQuantity()),
             Number(order.GetPriceType()), PriceText(order.GetPrice()), order.GetName(),
             order.GetClientID(), CString(), CString(), TimeInForceNumber(order.GetTimeInForce()) })
        row.Add(cell);
}

// The cells of a new futures or options order: product type (0 futures,
// 1 options), contract, side, price type, price, contracts, offset,
// condition, the second leg and its side, an empty cell, the client id.
void FutOptRow(const COrder& order, CStringArray& row)
{
    CString productType = order.GetProductKind() == 6 ? "1" : "0";
    // A row made from a position or a spread quote holds its second leg's
    // side only among the position's figures.
    const char cSide2 = order.m_cSide2 != 0 || order.m_strSymbol2.IsEmpty()
        ? order.m_cSide2
        : static_cast<char>(order.m_anExt[MUT_OI_LEG_SIDE]);
    for (const CString& cell : { order.GetAccount(), productType, order.GetSymbol(), SideNumber(order.GetSide()),
             Number(order.GetPriceType()), PriceText(order.GetPrice()), Number(order.GetQuantity()), OffsetNumber(order),
             TimeInForceNumber(order.GetTimeInForce()), order.m_strSymbol2, SideNumber(cSide2), CString(),
             order.GetClientID() })
        row.Add(cell);
}

// The cells of a securities cancellation: account, trade date, trade and
// order types, the order's id and number, symbol, side, pre-order mark.
void StockCancelRow(const COrder& order, CStringArray& row)
{
    for (const CString& cell : { order.GetAccount(), DateText(order.m_tTradeDate), Number(order.GetTradeType()),
             Number(order.GetOrderType()), CString(), order.GetOrderNo(), order.GetSymbol(),
             SideNumber(order.GetSide()), CString() })
        row.Add(cell);
}

// The cells of a securities change: the cancellation's first eight, the
// original, new and filled volumes, two cells the service fills, the
// price, its type and the condition. The service takes the account from
// the request; cell 0 says what changes: "2" the price, "1" the quantity
// (an order whose m_nChangeQty asks for a new quantity).
void StockModifyRow(const COrder& order, CStringArray& row)
{
    StockCancelRow(order, row);
    row.SetSize(8);
    row[0] = order.m_nChangeQty != 0 ? "1" : "2";
    for (const CString& cell : { RowVolume(order, order.m_nQty), RowVolume(order, order.m_nQty - order.m_nCancelQty),
             RowVolume(order, order.m_nMatchQty), CString(), CString(), PriceText(order.GetPrice()),
             Number(order.GetPriceType()), TimeInForceNumber(order.GetTimeInForce()) })
        row.Add(cell);
}

// Futures and options: "F" futures, "O" options.
CString ProductLetter(const COrder& order)
{
    return order.GetProductKind() == 6 ? "O" : "F";
}

// The cells of a futures or options cancellation: account, trade date, the
// order's id and number, two cells the service fills, the product letter.
void FutOptCancelRow(const COrder& order, CStringArray& row)
{
    for (const CString& cell : { order.GetAccount(), DateText(order.m_tTradeDate), CString(), order.GetOrderNo(),
             CString(), CString(), ProductLetter(order) })
        row.Add(cell);
}

// The cells of a futures or options change: account, trade date, id,
// number, original quantity, product letter, the new quantity, the filled
// one, the order type, then the price type and price, two cells the
// service fills, and the condition.
void FutOptModifyRow(const COrder& order, CStringArray& row)
{
    for (const CString& cell : { order.GetAccount(), DateText(order.m_tTradeDate), CString(), order.GetOrderNo(),
             Number(order.m_nQty), ProductLetter(order), Number(order.m_nQty - order.m_nCancelQty), Number(order.m_nMatchQty),
             Number(order.GetOrderType()), Number(order.GetPriceType()), PriceText(order.GetPrice()), CString(), CString(),
             TimeInForceNumber(order.GetTimeInForce()) })
        row.Add(cell);
}

// The Hong Kong desk's price types: a limit, or the market's price.
CString HKPriceTypeNumber(const COrder& order)
{
    const int kMarketPrice = 4;
    return order.GetPriceType() == kMarketPrice ? "1" : "0";
}

// The cells of a new Hong Kong order: trade type, symbol, order type, side,
// price type, price and shares (whole board lots); the account is the
// request's.
void HKRow(const COrder& order, CStringArray& row)
{
    for (const CString& cell : { Number(order.GetTradeType()), order.GetSymbol(), Number(order.GetOrderType()),
             SideNumber(order.GetSide()), HKPriceTypeNumber(order), PriceText(order.GetPrice()),
             Number(order.GetQuantity()) })
        row.Add(cell);
}

// The cells of a Hong Kong change, a cancellation the same with nothing
// left: the desk's id of the order, its number, trade date and symbol, the
// price, the shares left working and the side.
void HKChangeRow(const COrder& order, BOOL bCancel, CStringArray& row)
{
    const int nLeft = bCancel ? 0 : order.m_nQty - order.m_nCancelQty - order.m_nMatchQty;
    for (const CString& cell : { order.m_strOrderSeq, order.GetOrderNo(), DateText(order.m_tTradeDate),
             order.GetSymbol(), PriceText(order.GetPrice()), Number(nLeft), SideNumber(order.GetSide()) })
        row.Add(cell);
}

CString Field(const CStringArray& fields, int nField)
{
    return nField < fields.GetSize() ? fields[nField] : CString();
}

// TRUE, with the row's code and text, when the service refused the row of
// a cancellation or a change.
BOOL RowRefusal(const CStringArray& fields, int nMarket, int nAuth, CString& strCode, CString& strText)
{
    if (nAuth == MUT_AUTH_CANCEL) {
        strCode = Field(fields, s_nCancelErrCodeField);
        strText = Field(fields, s_nCancelErrTextField);
        return !strCode.IsEmpty();
    }
    if (nMarket == MUT_MARKET_FOREIGN)
        return FALSE;
    strCode = Field(fields, s_nCodeField);
    strText = Field(fields, s_nTextField);
    return Field(fields, s_nSuccessField) != "1";
}

} // namespace

int COrderRows::Market(COrder& order)
{
    const int kHongKongKind = 100;
    if (order.GetProductKind() == 0 && IsFutOptDeal(order.m_nDeal))
        order.SetProductKind(order.m_nDeal == kOptionDeal || order.m_nDeal == kOptionComboDeal ? 6 : 5);
    if (order.GetProductKind() == 0 && order.m_nDeal == kHongKongDeal)
        order.SetProductKind(kHongKongKind);
    const int nMarket = COrderUtil::Transform(order.GetProductKind());
    return nMarket == MUT_MARKET_STOCK || nMarket == MUT_MARKET_FUTOPT || nMarket == MUT_MARKET_FOREIGN ? nMarket : 0;
}

int COrderRows::Row(const COrder& order, int nMarket, int nAuth, CStringArray& row)
{
    const BOOL bStock = nMarket == MUT_MARKET_STOCK;
    if (nMarket == MUT_MARKET_FOREIGN) {
        if (nAuth == MUT_AUTH_NEW)
            HKRow(order, row);
        else
            HKChangeRow(order, nAuth == MUT_AUTH_CANCEL, row);
        return nAuth == MUT_AUTH_CANCEL ? s_nHKCancel : nAuth == MUT_AUTH_MODIFY ? s_nModifyOrder : s_nNewOrder;
    }
    if (nAuth == MUT_AUTH_CANCEL) {
        if (bStock)
            StockCancelRow(order, row);
        else
            FutOptCancelRow(order, row);
        return bStock ? s_nStockCancel : s_nFutOptCancel;
    }
    if (nAuth == MUT_AUTH_MODIFY) {
        if (bStock)
            StockModifyRow(order, row);
        else
            FutOptModifyRow(order, row);
        return s_nModifyOrder;
    }
    if (bStock)
        StockRow(order, row);
    else
        FutOptRow(order, row);
    return s_nNewOrder;
}

BOOL COrderRows::ReadAnswer(COrder& order, int nMarket, int nAuth, const CStringArray* pFields)
{
    const BOOL bHK = nMarket == MUT_MARKET_FOREIGN;
    CString code, text;
    if (nAuth == MUT_AUTH_NEW) {
        if (pFields == NULL)
            return TRUE;
        const CString strNo = Field(*pFields, bHK ? s_nHKOrderNoField : s_nOrderNoField);
        if (!strNo.IsEmpty())
            order.SetOrderNo(strNo);
        if (bHK)
            order.m_strOrderSeq = Field(*pFields, s_nHKOrderSeqField);
        // A brokerage numbers and keeps an order it refused once it had it;
        // a record without the flag is an order taken.
        if (bHK || Field(*pFields, s_nSuccessField) != "0")
            return TRUE;
        code = Field(*pFields, s_nCodeField);
        text = Field(*pFields, s_nTextField);
    } else if (pFields != NULL && !RowRefusal(*pFields, nMarket, nAuth, code, text)) {
        return TRUE;
    }
    order.SetReply(ZKP_ERROR_FAILED, RefusalText(code, text));
    return FALSE;
}

CString COrderRows::RefusalText(const CString& strCode, const CString& strText)
{
    return strText.IsEmpty() ? strCode : strText + " (" + strCode + ")";
}
