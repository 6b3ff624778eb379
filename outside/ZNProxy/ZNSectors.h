// The market's money-flow sector groups (information table 26) and the
// volume shares of their members: a member's day volume against its
// market's base volume (TSE.TW, OTC.TW, HSI.HK, or 000001.SH with
// 399106.SZ), today and the trading day before.
#pragma once

#include "platform/core/String.h"

#include <vector>

// The information table the server announces (kind 11) when it opens.
const short ZN_INFO_MONEYFLOW = 26;

struct ZNMoneyFlowRow {
    CString m_strGroupName;
    CString m_strGroupID;
    CString m_strSubgroupFlag;
    CString m_strSubgroupName;
    CString m_strSubgroupID;
    CString m_strCode;
    CString m_strName;
};

// FALSE before the market is open or when it lists no groups.
BOOL ZNGetMoneyFlow(std::vector<ZNMoneyFlowRow>& rows);
// Today's share in percent and the day before's as a fraction; FALSE for a
// code the market does not list, outside the markets with a base, or while
// a base volume is 0. A share that is missing is negative.
BOOL ZNGetVolumeShare(LPCSTR pszCode, double* pdToday, double* pdPrevious);
