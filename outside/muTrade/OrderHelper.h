// COrderHelper: the fee and tax rates of the logged-in user, as the login
// server gives them, for the order views' cost estimates; and the holder of
// a message result: the orders and fills the trading proxy's report texts
// tell, and how much of the pair's records it has taken.
#pragma once

#include "outside/muTrade/AuthMatchSummary.h"
#include "outside/muTrade/CreditRecords.h"
#include "outside/muTrade/GroupOrder.h"
#include "outside/muTrade/MsgStatus.h"
#include "platform/core/String.h"

#include <vector>

class IMSGData;

// ViewLayoutAuthMatch's sorts: every order by its first report, and only
// the orders that filled.
#define MUT_LAYOUT_BYTIME 3
#define MUT_LAYOUT_FILLED 8
// ViewLayoutMatchPrice's groupings: by symbol and side, and by price too.
#define MUT_MATCHGROUP_SIDE 0
#define MUT_MATCHGROUP_PRICE 1

class COrderHelper {
public:
    int GetMsgStatus(CMsgStatus& status) const;
    int SetMsgStatus(CMsgStatus status);
    // Takes in the result's report texts in their order; a text of another
    // form is skipped. FALSE without a result.
    BOOL SetMsgData(IMSGData* pData);
    // Takes in one report text; FALSE when it is not one.
    BOOL AddReportText(const CString& strText);
    int CleanGroupOrderMatchData();
    int CleanMsgData();
    int CleanMsgStatus();
    BOOL ViewLayoutAuthMatch(int nSort, int nFrom, int nGrouping, CGroupOrderVector& orders) const;
    // Every fill, in the order it came.
    BOOL ViewLayoutMatch(int nSort, std::vector<COrder>& fills) const;
    BOOL ViewLayoutMatchPrice(int nGrouping, CGroupOrderMatchVector& groups);
    // FALSE when the result holds no order.
    BOOL AuthMatchCalcSummary(CAuthMatchSummary& summary) const;

    static void SetFeeSpec(LPCTSTR lpszSpec);
    static void SetTaxSpec(LPCTSTR lpszSpec);
    static CString GetFeeSpec();
    static CString GetTaxSpec();

    // The account's credit position of the last financing query: FALSE and
    // NULL while none is held.
    BOOL CreditSummary(CBookReport& report) const;
    CCreditVector* ViewLayoutCredit();
    void SetCredit(const CBookReport& report, const CCreditVector& positions);
    void CleanCredit();

private:
    CGroupOrder* FindOrder(const CString& strOrderNo);

    CMsgStatus m_msgStatus;
    CGroupOrderVector m_orders;
    CGroupOrderMatchVector m_matchGroups;
    BOOL m_bCredit = FALSE;
    CBookReport m_credit;
    CCreditVector m_credits;
};
