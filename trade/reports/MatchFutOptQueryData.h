// The futures and options match report's one data kind: the account's
// orders with their fills, by the time of their first report, in the rows
// of CMatchFutOptQueryRec; each row's last price follows the quote.
#pragma once

#include "trade/reports/MatchListData.h"

class CMatchFutOptQueryData : public CMatchListData {
public:
    CMatchFutOptQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
};
