#include "trade/reports/ReportFXOPTOIWnd2.h"

#include "base/MainWindow.h"
#include "trade/reports/ReportMatchWnd.h"

IMPLEMENT_DYNCREATE(CReportFXOPTOIWnd2, CReportFXOPTOIWnd)

std::vector<std::string> CReportFXOPTOIWnd2::PageCodes(int nPage) const
{
    return nPage == 0 || nPage == 1 ? CReportFXOPTOIWnd::PageCodes(nPage) : std::vector<std::string>();
}

std::shared_ptr<CMatchListData> CReportFXOPTOIWnd2::MakeDataKind(int nPage)
{
    switch (nPage) {
    case 0: return std::make_shared<CFXOPTOIRealTimeQueryData>(&GetReport(), GetFonts());
    case 1: return std::make_shared<CFXOPTOIClassificationQueryData2>(&GetReport(), GetFonts());
    default: return nullptr;
    }
}

void CReportFXOPTOIWnd2::CleanResultData()
{
    GetHelper().CleanOISummary();
    GetHelper().CleanOIDetail();
}

void CReportFXOPTOIWnd2::SwitchLayout()
{
    if (IMainWindow* pFrame = GetFrame())
        pFrame->SetFXOIPage((pFrame->GetFXOIPage() + 1) % 2);
    SetupDataKind();
    SendMessage(WM_REPORT_REFRESH, 0, 0);
}
