/*
 * Builds an order's display text by joining string resources without separators, each part chosen
 * by a bit of the flags. Codes are first mapped to a resource ID, with 0 for an unknown one, which
 * then adds nothing, so an unmapped value shortens the text instead of failing. A NULL order gives
 * an empty text. The formatters differ in which order fields they read and in what some bits mean,
 * so they cannot stand in for one another.
 */
#include "base/OrderKindText.h"

#include "base/TextUtil.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"

namespace {
const UINT kFlagKind = 1;
const UINT kFlagSide = 2;
const UINT kFlagType = 4;
const UINT kFlagTimeInForce = 8;

CString TextOf(UINT nID)
{
    return nID != 0 ? LoadResString(nID) : CString();
}

UINT StockSideID(TCHAR chSide)
{
    return chSide == 'B' ? 37201 : chSide == 'S' ? 37202 : 0;
}

UINT FutOptSideID(TCHAR chSide)
{
    return chSide == 'B' ? 37143 : chSide == 'S' ? 37144 : 0;
}

UINT StockTypeID(int nType)
{
    switch (nType) {
    case 1: return 38086;
    case 2: return 37147;
    case 9: return 37207;
    case 11: return 38085;
    default: return 0;
    }
}

UINT FutOptTypeID(const COrder& order)
{
    const int nType = order.GetOrderType();
    switch (nType) {
    case 1: return 38082;
    case 2: return 37147;
    case 9: return 37199;
    case 11: return 38080;
    // Types 100 to 199 need a second type of 5 as well: 150 with 5 gives 51030, 150 with 4 gives
    // no text.
    default: return nType >= 100 && nType <= 199 && order.GetOrderType2() == 5 ? 51030 : 0;
    }
}

CString TypePart(UINT nID)
{
    // The brackets are added only around an existing text, so an unmapped type does not leave an
    // empty "()".
    return nID != 0 ? "(" + LoadResString(nID) + ")" : CString();
}

// The side and the type of a futures or options order after its kind text.
CString FutOptText(const COrder& order, UINT nKindID, UINT nFlags)
{
    // The time-in-force bit is not looked at here, so passing 8 adds nothing to a futures or
    // options text.
    CString strText;
    if (nFlags & kFlagKind)
        strText += TextOf(nKindID);
    if (nFlags & kFlagSide)
        strText += TextOf(FutOptSideID(order.GetSide()));
    if (nFlags & kFlagType)
        strText += TypePart(FutOptTypeID(order));
    return strText;
}
}

CString GetOrderKindName(int nKind)
{
    static const UINT kNames[] = {37276, 37277, 37278, 37369};
    // The range test guards the table: kinds 0 to 3 index it, while -1 or 4 gives an empty text.
    return nKind >= 0 && nKind < 4 ? LoadResString(kNames[nKind]) : CString();
}

CString GetTimeInForceName(char cTimeInForce)
{
    switch (cTimeInForce) {
    case 'F': return LoadResString(37282);
    case 'I': return LoadResString(37283);
    case 'R': return LoadResString(37279);
    default: return CString();
    }
}

CString FormatStockOrderText(const COrder* pOrder, UINT nFlags)
{
    if (pOrder == NULL)
        return CString();
    CString strText;
    // Under simulation type 1 or 2 the time in force is left out even when its flag is set.
    const BOOL bSimulated = DealMgr()->IsTradeSimType(1) || DealMgr()->IsTradeSimType(2);
    const BOOL bTimeInForce = (nFlags & kFlagTimeInForce) != 0 && !bSimulated;
    if (pOrder->GetOrderKind() == 16) {
        // A day trade is one text, whatever the other flags say.
        if (nFlags & kFlagKind)
            strText = LoadResString(pOrder->GetSide() == 'S' ? 48008 : 48009);
    } else {
        if (nFlags & kFlagKind)
            strText += TextOf(pOrder->GetOrderKind() == 5 ? 37204 : pOrder->GetOrderKind() == 6 ? 37205 : 0);
        if (nFlags & kFlagSide)
            strText += TextOf(StockSideID(pOrder->GetSide()));
        if (nFlags & kFlagType)
            strText += TypePart(StockTypeID(pOrder->GetOrderType()));
    }
    // This stands outside the branch, so a day trade takes it too: kind 16 with flag 8 alone gives
    // just the time in force.
    if (bTimeInForce)
        strText += GetTimeInForceName(pOrder->GetTimeInForce());
    return strText;
}

CString FormatFutOptOrderText(const COrder* pOrder, UINT nFlags)
{
    if (pOrder == NULL)
        return CString();
    const int nKind = pOrder->GetOrderKind();
    // Kind 16 returns both texts joined before the flags are read, so even nFlags 0 yields them.
    if (nKind == 16)
        return LoadResString(48009) + LoadResString(48008);
    return FutOptText(*pOrder, nKind == 5 ? 48005 : nKind == 6 ? 48006 : 48000, nFlags);
}

// Maps more kinds than FormatFutOptOrderText does: kind 3 gives 48005 here but the default 48000
// there, and kind 16 is a single resource instead of two joined.
CString FormatFutOptOrderTextEx(const COrder* pOrder, UINT nFlags)
{
    if (pOrder == NULL)
        return CString();
    const int nKind = pOrder->GetOrderKind();
    if (nKind == 16)
        return LoadResString(48010);
    UINT nKindID = 48000;
    if (nKind == 1 || nKind == 3 || nKind == 5)
        nKindID = 48005;
    else if (nKind == 2 || nKind == 4 || nKind == 6)
        nKindID = 48006;
    return FutOptText(*pOrder, nKindID, nFlags);
}

// The side comes from chSide and not from the order, so the caller may describe a side other than
// the order's own. The type flag, 4, adds nothing here.
CString FormatOrderConditionText(const COrder* pOrder, TCHAR chSide, UINT nFlags)
{
    if (pOrder == NULL)
        return CString();
    CString strText;
    if (nFlags & kFlagKind) {
        const int nCondition = pOrder->GetCondition();
        // Only conditions 0, 1 and 3 have a text; a 2 adds nothing.
        strText += TextOf(nCondition == 0 ? 50355 : nCondition == 1 ? 50356 : nCondition == 3 ? 50361 : 0);
    }
    if (nFlags & kFlagSide)
        strText += TextOf(StockSideID(chSide));
    if (nFlags & kFlagTimeInForce)
        strText += GetTimeInForceName(pOrder->GetTimeInForce());
    return strText;
}

// Looks for 16, 5 and 6 in GetOrderType and takes the bracketed type from GetTradeType, where
// FormatStockOrderText reads GetOrderKind and GetOrderType.
CString GetOrderSideText(const COrder* pOrder, UINT nParts)
{
    if (pOrder == NULL)
        return CString();
    CString strText;
    if (pOrder->GetOrderType() == 16) {
        // Both side texts are joined whatever nParts says; the time in force below may still
        // follow.
        strText = LoadResString(48009) + LoadResString(48008);
    } else {
        if (nParts & kFlagKind)
            strText += TextOf(pOrder->GetOrderType() == 5 ? 37204 : pOrder->GetOrderType() == 6 ? 37205 : 0);
        if (nParts & kFlagSide)
            strText += TextOf(StockSideID(pOrder->GetSide()));
        if (nParts & kFlagType)
            strText += TypePart(StockTypeID(pOrder->GetTradeType()));
    }
    if ((nParts & kFlagTimeInForce) && !DealMgr()->IsTradeSimType(0))
        strText += GetConditionName(pOrder->GetTimeInForce());
    return strText;
}

// nBS is a side character held in an int, 'B' or 'S'; other values add no side.
CString GetLegSideText(const COrder* pOrder, int nBS, UINT nParts)
{
    if (pOrder == NULL)
        return CString();
    CString strText;
    if (nParts & kFlagKind) {
        const int nEffect = pOrder->m_nOpenClose;
        strText += TextOf(nEffect == 0 ? 50355 : nEffect == 1 ? 50356 : nEffect == 3 ? 50361 : 0);
    }
    if (nParts & kFlagSide)
        strText += TextOf(StockSideID(static_cast<TCHAR>(nBS)));
    // In this function bit 4 adds the time in force, without brackets, and bit 8 has no effect.
    if (nParts & kFlagType)
        strText += GetConditionName(pOrder->GetTimeInForce());
    return strText;
}

CString GetConditionName(int nCondition)
{
    // The int is compared before it is narrowed, so 326, which would become 'F' (70) as an 8-bit
    // char, still gives an empty text.
    return nCondition == 'F' || nCondition == 'I' || nCondition == 'R' ? GetTimeInForceName(static_cast<char>(nCondition))
                                                                       : CString();
}
