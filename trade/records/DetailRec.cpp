/*
 * Turns one history entry into a row of ten cells, added in column order. The entry's kind,
 * m_dwFlags2, is looked up in kEntryKinds, which decides which volume cell carries a number and
 * what the last cell says. Volumes are divided by GetDetailVolUnit wherever they are shown. The
 * constructor hands the order to the row and then calls AddLegRow, whose child row points at the
 * same order.
 */
#include "trade/records/DetailRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

IMPLEMENT_DYNAMIC(CDetailRec, CStockTradeRec)

namespace {

const UINT kNeitherSide = 37142;
const UINT kBuySide = 37143;
const UINT kSellSide = 37144;
const UINT kLimitUp = 37226;
const UINT kLimitDown = 37227;
const UINT kMarketPrice = 37229;
const UINT kOddLotPrice = 37231;
// Shown in the volume cells that the entry's kind doesn't fill.
const UINT kNoVolume = 39128;

// The one volume column an entry fills; None leaves all three with the kNoVolume text.
enum class EntryCell { None, Ordered, Cancelled, Filled };

struct EntryKind {
    DWORD dwKind;
    EntryCell cell;
    UINT nText;
    // A known kind gets a link when this is set and the order's result isn't 1.
    bool bLinkWhenFailed;
};

// One line per kind. Kind 9, for example, puts its quantity in the ordered cell and is the one
// listed kind that can carry a link. A new kind needs a line here, or its volume cells show no
// number and its text is empty.
const EntryKind kEntryKinds[] = {
    { 0, EntryCell::Ordered, 59276, false },
    { 1, EntryCell::Ordered, 59270, false },
    { 3, EntryCell::Cancelled, 37164, false },
    { 4, EntryCell::Cancelled, 37167, false },
    { 5, EntryCell::Filled, 37166, false },
    { 9, EntryCell::Ordered, 59271, true },
    { 11, EntryCell::Ordered, 59277, false },
    { 31, EntryCell::Cancelled, 59274, false },
    { 39, EntryCell::None, 59278, false },
    { 41, EntryCell::Cancelled, 59275, false },
    { 49, EntryCell::None, 59279, false },
};

// Returns a pointer into the static table, not to be freed, or null for a kind not listed.
const EntryKind* FindEntryKind(DWORD dwKind)
{
    for (const EntryKind& kind : kEntryKinds) {
        if (kind.dwKind == dwKind)
            return &kind;
    }
    return nullptr;
}

EntryCell CellOf(DWORD dwKind)
{
    const EntryKind* pKind = FindEntryKind(dwKind);
    return pKind != nullptr ? pKind->cell : EntryCell::None;
}

CString Text(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

CString SideText(int nSide)
{
    return Text(nSide == 'B' ? kBuySide : nSide == 'S' ? kSellSide : kNeitherSide);
}

// The word of what the volumes are counted in: the lot's word when they are
// in lots; the shares word would call 5 lots 5 shares.
CString UnitSuffix(const COrder& order)
{
    // The word is added for unit type 1 with a divisor above 1. A divisor of 1 leaves the count as
    // it is, so it gets no word.
    return order.GetVolUnitType() == 1 && CDetailRec::GetDetailVolUnit(order) > 1 ? order.GetVolUnitTypeString()
                                                                                  : CString();
}

CString VolumeText(int nVolume, const COrder& order)
{
    CString text;
    // Integer division drops a part lot: 5500 with a unit of 1000 shows 5. The unit is at least 1,
    // so this can't divide by zero.
    text.Format("%d%s", nVolume / CDetailRec::GetDetailVolUnit(order), UnitSuffix(order).GetString());
    return text;
}

CXTPReportRecordItem* TextNumber(const CString& strText)
{
    return new CReportRecordItemNumber(strText, -1, "", "", 0);
}

CXTPReportRecordItem* OrderedCell(const COrder& order)
{
    return TextNumber(CellOf(order.m_dwFlags2) == EntryCell::Ordered ? VolumeText(order.m_nQty, order) : Text(kNoVolume));
}

CXTPReportRecordItem* CancelledCell(const COrder& order)
{
    if (CellOf(order.m_dwFlags2) != EntryCell::Cancelled)
        return TextNumber(Text(kNoVolume));
    const int nType = order.GetTradeType();
    // An odd-lot order's cancel can come back below zero; it cancelled none.
    if ((nType == 1 || nType == 11) && order.m_nCancelQty < 0)
        return TextNumber(VolumeText(0, order));
    return TextNumber(VolumeText(order.m_nCancelQty, order));
}

CXTPReportRecordItem* FilledCell(const COrder& order, int nFilled)
{
    return TextNumber(CellOf(order.m_dwFlags2) == EntryCell::Filled ? VolumeText(nFilled, order) : Text(kNoVolume));
}

CXTPReportRecordItem* FillPriceCell(int nFilled, double dPrice)
{
    // An entry without a fill has no meaningful price, so it shows dashes instead of 0.00.
    if (nFilled > 0)
        return new CReportRecordItemNumber(dPrice, "%.2f", -1, "", "", 0);
    return TextNumber("--");
}

CString PrintedPrice(const COrder& order)
{
    CString text;
    text.Format(CStockTradeRec::GetPriceFormat(order.m_nPriceDecimals), order.m_dPrice);
    return text;
}

}

// Starts without cells or order; AddLegRow fills them in. Using this constructor for the child
// keeps it from adding a leg row of its own.
CDetailRec::CDetailRec() = default;

// pOrder must not be null, as it is read at once. The cells are added in column order, so a cell
// moved here must move in AddLegRow too.
CDetailRec::CDetailRec(std::unique_ptr<COrder> pOrder)
{
    const COrder& order = *pOrder;
    if (order.m_tOrderTime > 0) {
        auto* pTime = new CXTPReportRecordItemDateTime(COleDateTime(order.m_tOrderTime));
        pTime->SetFormatString("%H:%M:%S");
        AddItem(pTime);
    } else {
        AddItem(new CXTPReportRecordItemText(""));
    }
    SetSideTextColor(AddItem(new CXTPReportRecordItemText(SideText(order.m_nBS))), pOrder.get(), FALSE);
    // Deals 0 and 5 format the symbol with 1, the rest with 0, as the leg row does.
    const bool bStock = order.m_nDeal == 0 || order.m_nDeal == 5;
    AddItem(new CXTPReportRecordItemText(order.FormatSymbolString(bStock ? 1 : 0)));
    AddItem(new CReportRecordItemNumber(order.m_nQty2 / GetDetailVolUnit(order), -1, UnitSuffix(order), "", 0));
    AddItem(TextNumber(GetDetailPriceText(order)));
    AddItem(OrderedCell(order));
    AddItem(CancelledCell(order));
    AddItem(FilledCell(order, order.m_nMatchQty));
    AddItem(FillPriceCell(order.m_nMatchQty, order.m_dMatchPrice));
    const EntryKind* pKind = FindEntryKind(order.m_dwFlags2);
    const CString strEntry = pKind != nullptr ? Text(pKind->nText) : CString();
    CXTPReportRecordItem* pEntry = AddItem(new CXTPReportRecordItemText(strEntry));
    // Kinds outside the table count as linkable too, so a result other than 1 links them as it
    // does kind 9.
    const bool bLink = pKind == nullptr || pKind->bLinkWhenFailed;
    if (bLink && order.m_nResult != 1)
        pEntry->AddHyperlink(new CXTPReportHyperlink(0, strEntry.GetLength()));
    // Until here the unique_ptr would free the order if building a cell threw. AddLegRow reads the
    // order through GetOrder, so this must come first.
    SetOrder(pOrder.release());
    AddLegRow();
}

// Trade types 8 and 10 have a second leg. The constructor already calls this; each further
// successful call would add another child row.
BOOL CDetailRec::AddLegRow()
{
    COrder* pOrder = GetOrder();
    if (pOrder == nullptr || (pOrder->m_nTradeType != 8 && pOrder->m_nTradeType != 10) || GetChilds() == nullptr)
        return FALSE;
    const COrder& order = *pOrder;
    auto* pLeg = new CDetailRec;
    pLeg->AddItem(new CXTPReportRecordItemText(""));
    // The futures imports keep the second leg's side apart from the
    // extension block the base reads.
    SetSideTextColorByTSID(
        pLeg->AddItem(new CXTPReportRecordItemText(SideText(order.m_cSide2))), order.m_strTSID, order.m_cSide2);
    CString strSymbol;
    CString strDisp;
    COrderUtil::ConvertSymbol(order.GetSymbol2(), order.m_nDeal, strSymbol, strDisp);
    pLeg->AddItem(new CXTPReportRecordItemText(COrderUtil::FormatSymbolString(strSymbol, strDisp, 0)));
    // The second leg's open volume comes from m_nChangeQty, shown without a unit word.
    pLeg->AddItem(new CReportRecordItemNumber(order.m_nChangeQty / GetDetailVolUnit(order), -1, "", "", 0));
    pLeg->AddItem(new CXTPReportRecordItemText(""));
    // Ordered and cancelled volumes come from the same fields as the parent row, so both legs show
    // the same numbers; the filled volume is the leg's own.
    pLeg->AddItem(OrderedCell(order));
    pLeg->AddItem(CancelledCell(order));
    const int nLegFilled = order.m_anExt[8];
    pLeg->AddItem(FilledCell(order, nLegFilled));
    // A history entry keeps its second leg's fill price in the second price.
    pLeg->AddItem(FillPriceCell(nLegFilled, order.m_dPrice2));
    pLeg->AddItem(new CXTPReportRecordItemText(""));
    GetChilds()->Add(pLeg);
    // Parent and child now hold the same pointer, so the order must be deleted once, not once per
    // row.
    pLeg->SetOrder(pOrder);
    return TRUE;
}

// Trade types 0 and 2 use the order's own unit, other types 1. With a unit of 1000, 3000 shows as
// 3 for type 0 and as 3000 for type 1. A unit of zero or less becomes 1, which callers rely on
// when dividing.
int CDetailRec::GetDetailVolUnit(const COrder& order)
{
    const int nType = order.GetTradeType();
    if (nType != 0 && nType != 2)
        return 1;
    const int nUnit = order.GetVolUnit();
    return nUnit > 0 ? nUnit : 1;
}

// Gives the same text as the row's last cell, or an empty string for an unlisted kind.
CString CDetailRec::GetEntryText(DWORD dwKind)
{
    const EntryKind* pKind = FindEntryKind(dwKind);
    return pKind != nullptr ? Text(pKind->nText) : CString();
}

// A nonzero price is printed in every case; the words stand in for a zero price. Trade type 2 is
// tested first, so at zero it shows the kOddLotPrice text even when its price type is 4. A zero
// price with a price type other than 1, 2 or 4 is printed as a number.
CString CDetailRec::GetDetailPriceText(const COrder& order)
{
    if (order.GetTradeType() == 2)
        return order.m_dPrice != 0 ? PrintedPrice(order) : Text(kOddLotPrice);
    if (order.m_nPriceType == 4)
        return order.m_dPrice != 0 ? PrintedPrice(order) : Text(kMarketPrice);
    if (order.m_dPrice == 0 && (order.m_nPriceType == 1 || order.m_nPriceType == 2))
        return Text(order.m_nPriceType == 1 ? kLimitUp : kLimitDown);
    return PrintedPrice(order);
}
