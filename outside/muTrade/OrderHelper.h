// COrderHelper: the fee and tax rates of the logged-in user, as the login
// server gives them, for the order views' cost estimates; and the holder of
// a message result: the orders and fills the trading proxy's report texts
// tell, and how much of the pair's records it has taken.
#pragma once

#include "outside/muTrade/AuthMatchSummary.h"
#include "outside/muTrade/CreditRecords.h"
#include "outside/muTrade/GroupOrder.h"
#include "outside/muTrade/MsgStatus.h"
#include "outside/muTrade/PairOrder.h"
#include "outside/VEXProxy/VEXTDF.h"
#include "platform/core/String.h"

#include <utility>
#include <vector>

class IMSGData;

// A block's header bytes, read by the header type its code has.
typedef BYTE TDFBlockRecord;
typedef int HeaderTypeTDF;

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
    // Takes in one report text, or one futures and options fill text (the
    // fixed "11" form); FALSE when it is neither.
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

    // The account's securities holdings of the last inventory query: an
    // order per holding, its sixteen quantities in these extension slots
    // (three runs of five with a figure between them, then the last); NULL
    // while none is held.
    static constexpr int s_anHoldingSlots[16] = { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18 };
    void SetRecordHoldingTDF(const TDFRecord_F011* pRecords, int nCount);
    void CleanHolding();
    const std::vector<COrder>* ViewLayoutHolding() const;

    // The futures and options open interest of the last queries. Each set
    // replaces what was held; a view is NULL while nothing is held, and
    // its entries stay valid until the next view, set or clean of its kind.
    void SetReportDate(int nDate) { m_nReportDate = nDate; }
    int GetReportDate() const { return m_nReportDate; }
    // FALSE for a type without a header (only "Q011"'s has one) or NULL.
    BOOL SetHeaderTDF(const TDFBlockRecord* pHeader, HeaderTypeTDF nType);
    void SetRecordOISummaryTDF(const TDFRecord_Q030* pRecords, int nCount);
    void SetRecordOIDetailTDF(const TDFRecord_Q050* pRecords, int nCount);
    void SetOffsetData(const TDFRecord_Q020* pRecords, int nCount);
    void CleanOISummary();
    void CleanOIDetail();
    void CleanOffsetData();
    void CleanHeaderFutOpt();
    CBookReportFutOpt* FutOptSummary();
    CPairOrderVector* ViewLayoutOISummary();
    CPairOrderVector* ViewLayoutOIDetail();
    CPairOrderVector* ViewLayoutOffset();

private:
    // The legs of one kind's entries, the entries as leg indexes (-1 none),
    // and the view over the legs, made when asked.
    struct COIResult {
        BOOL bHeld = FALSE;
        std::vector<COrder> legs;
        std::vector<std::pair<int, int>> entries;
        CPairOrderVector view;
    };
    static void SetPositions(COIResult& result, const TDFRecord_Q030* pRecords, int nCount);
    static void Clean(COIResult& result);
    static CPairOrderVector* View(COIResult& result);

    CGroupOrder* FindOrder(const CString& strOrderNo);
    // The fill joins its order, made from it when none came before.
    void AddFill(const COrder& fill);
    BOOL AddFutOptFillText(const CString& strText);

    CMsgStatus m_msgStatus;
    CGroupOrderVector m_orders;
    CGroupOrderMatchVector m_matchGroups;
    BOOL m_bHolding = FALSE;
    std::vector<COrder> m_holdings;
    BOOL m_bCredit = FALSE;
    CBookReport m_credit;
    CCreditVector m_credits;
    int m_nReportDate = 0;
    BOOL m_bFutOpt = FALSE;
    CBookReportFutOpt m_futOpt;
    COIResult m_oiSummary;
    COIResult m_oiDetail;
    COIResult m_offsets;
};
