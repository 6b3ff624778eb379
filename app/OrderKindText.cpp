/*
 * Builds short order descriptions by joining string resources, with the bits of nParts choosing
 * which pieces appear. Both formatters share SideText and FormatOrderCondition and differ in their
 * first piece, which one takes from GetCondition and the other from GetOrderKind. A value that no
 * case lists adds nothing, so a result may be shorter than the bits ask for, or empty.
 */
#include "app/OrderKindText.h"

#include "app/MucMgr.h"
#include "outside/muTrade/Order.h"

namespace {
const UINT kOffsetOpen = 50355;
const UINT kOffsetClose = 50356;
const UINT kOffsetDayTrade = 50361;
const UINT kSideBuy = 37201;
const UINT kSideSell = 37202;
const UINT kMarginBuy = 37204;
const UINT kShortSell = 37205;
const UINT kDayTradeSell = 48008;
const UINT kDayTradeBuy = 48009;
const UINT kConditionFok = 37282;
const UINT kConditionIoc = 37283;
const UINT kConditionRod = 37279;

CString SideText(TCHAR chSide)
{
    if (chSide == 'B')
        return LoadResString(kSideBuy);
    if (chSide == 'S')
        return LoadResString(kSideSell);
    return CString();
}

}

CString FormatOrderCondition(char cCondition)
{
    switch (cCondition) {
    case 'F':
        return LoadResString(kConditionFok);
    case 'I':
        return LoadResString(kConditionIoc);
    case 'R':
        return LoadResString(kConditionRod);
    default:
        return CString();
    }
}

// The offset comes from GetCondition, but the condition text comes from GetTimeInForce. With
// nParts 7, condition 0, side 'B' and time in force 'R', strings 50355, 37201 and 37279 are joined
// with no separator.
CString FormatOrderKind(const COrder* pOrder, TCHAR chSide, UINT nParts)
{
    if (pOrder == NULL)
        return CString();
    CString strText;
    if (nParts & 1) {
        switch (pOrder->GetCondition()) {
        case 0:
            strText += LoadResString(kOffsetOpen);
            break;
        case 1:
            strText += LoadResString(kOffsetClose);
            break;
        case 3:
            strText += LoadResString(kOffsetDayTrade);
            break;
        default:
            break;
        }
    }
    if (nParts & 2)
        strText += SideText(chSide);
    if (nParts & 4)
        strText += FormatOrderCondition(pOrder->GetTimeInForce());
    return strText;
}

CString FormatStockOrderKind(const COrder* pOrder, UINT nParts)
{
    if (pOrder == NULL)
        return CString();
    CString strText;
    if (nParts & 1) {
        switch (pOrder->GetOrderKind()) {
        case 5:
            strText += LoadResString(kMarginBuy);
            break;
        case 6:
            strText += LoadResString(kShortSell);
            break;
        case 16:
            // Any side but 'S' takes the buy text here, while SideText leaves an unknown side
            // empty.
            strText += LoadResString(pOrder->m_cSide == 'S' ? kDayTradeSell : kDayTradeBuy);
            break;
        default:
            break;
        }
    }
    if (nParts & 2)
        strText += SideText(pOrder->m_cSide);
    if (nParts & 4)
        strText += FormatOrderCondition(pOrder->GetTimeInForce());
    return strText;
}
