// CReportFXOPTOIWnd2: the reduced open-interest report: two pages (the
// real-time summary and the detail by match) and no finance link.
#pragma once

#include "trade/reports/ReportFXOPTOIWnd.h"

class CReportFXOPTOIWnd2 : public CReportFXOPTOIWnd {
    DECLARE_DYNCREATE(CReportFXOPTOIWnd2)
public:
    void SwitchLayout() override;

protected:
    std::shared_ptr<CMatchListData> MakeDataKind(int nPage) override;
    std::vector<std::string> PageCodes(int nPage) const override;
    BOOL HasFinanceLink() const override { return FALSE; }
    BOOL ForcesSalesPage() const override { return FALSE; }
    void CleanResultData() override;
};
