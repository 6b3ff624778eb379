// CViewQuery: the base of the trade workspace's query views: a titled report
// view made on its form that queries as soon as it shows.
#pragma once

#include "trade/viewbase/ViewTitleReport.h"

class CViewQuery : public CViewTitleReport {
    DECLARE_DYNAMIC(CViewQuery)
public:
    explicit CViewQuery(UINT nIDTemplate);
    ~CViewQuery() override;
};
