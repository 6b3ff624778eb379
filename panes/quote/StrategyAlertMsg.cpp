/*
 * Picks the message class from the kind; kinds other than 2 and 3 get the base class, whose
 * GetData returns null.
 */
#include "panes/quote/StrategyAlertMsg.h"

#include "panes/signal/StrategyAlertMsgParsers.h"

std::shared_ptr<CStrategyAlertMsg> CreateStrategyAlertMsg(const CString& strText, int nKind)
{
    if (nKind == 2)
        return std::make_shared<CYZMsgParser>(strText);
    if (nKind == 3)
        return std::make_shared<CYZMarketMsgParser>(strText);
    return std::make_shared<CStrategyAlertMsg>(strText);
}
