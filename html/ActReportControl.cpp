#include "html/ActReportControl.h"

#include "html/ActReportPaintManager.h"

IMPLEMENT_DYNCREATE(ActReportControl, CMutReportCtrl)

namespace {

const DWORD kReportStyle = 0x50810115;
const UINT kWideImages = 74;

} // namespace

BOOL ActReportControl::CreateControl(CWnd* pParent, UINT nID, const RECT& rc)
{
    if (!CreateReport(pParent, nID, rc, kWideImages, kReportStyle))
        return FALSE;
    LOGFONT lf = {};
    GetPaintManager()->GetTextFont()->GetLogFont(&lf);
    auto* pPaintManager = new ActReportPaintManager;
    SetPaintManager(pPaintManager);
    pPaintManager->SetTextFont(lf);
    return TRUE;
}
