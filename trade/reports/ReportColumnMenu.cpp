/*
 * Builds the column popup menu of a report grid, runs it and applies the choice at once. The
 * grid's current visibility sets the check marks and decides what the all-columns item will do.
 * Column positions travel through the menu as command IDs and are turned back into positions
 * afterwards.
 */
#include "trade/reports/ReportColumnMenu.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/TreeReportHeader.h"

namespace {

const UINT kAllColumnsText = 50001;
const UINT kFitColumnsText = 50002;

}

void ShowColumnMenu(NMHDR* pNotifyStruct, BOOL* pResult, CAuthMatchReportCtrl* pReport, const std::set<int>& excluded)
{
    if (pResult != NULL)
        *pResult = FALSE;
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
    // A notification without a column falls back to pReport; otherwise the columns come from the
    // control that owns the clicked one.
    CXTPReportControl* pControl = pItem != NULL && pItem->pColumn != NULL ? pItem->pColumn->GetControl() : pReport;
    if (pControl == NULL || pControl->GetColumns() == NULL || pReport == NULL)
        return;
    CXTPReportColumns* pColumns = pControl->GetColumns();
    const int nCount = pColumns->GetCount();
    auto offered = [&](int i) { return excluded.count(i) == 0; };
    // Excluded columns do not count here. With four offered columns and one hidden this is FALSE,
    // so the all-columns item shows all four; chosen again, it hides them.
    BOOL bAllVisible = TRUE;
    for (int i = 0; i < nCount; ++i)
        if (offered(i) && !pColumns->GetAt(i)->IsVisible())
            bAllVisible = FALSE;

    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    if (nCount > 0) {
        menu.AppendMenu(MF_STRING | (bAllVisible ? MF_CHECKED : 0), ID_REPORT_ALLCOLUMNS,
            CStrUtil::LoadResourceString(kAllColumnsText));
        menu.AppendMenu(MF_SEPARATOR);
        auto* pTree = dynamic_cast<CTreeReportHeader*>(pControl->GetReportHeader());
        for (int i = 0; i < nCount; ++i) {
            if (!offered(i))
                continue;
            CXTPReportColumn* pColumn = pColumns->GetAt(i);
            const CString strCaption = pTree != NULL ? pTree->GetColumnCaption(i) : pColumn->GetCaption();
            menu.AppendMenu(MF_STRING | (pColumn->IsVisible() ? MF_CHECKED : 0), ID_REPORT_COLUMN_FIRST + i, strCaption);
        }
        menu.AppendMenu(MF_SEPARATOR);
    }
    menu.AppendMenu(MF_STRING, ID_REPORT_FITCOLUMNS, CStrUtil::LoadResourceString(kFitColumnsText));

    const POINT pt = pItem != NULL ? pItem->pt : POINT { 0, 0 };
    // TPM_RETURNCMD returns the chosen ID instead of sending a command, and 0 when the menu is
    // dismissed. A 0 ends in the early return below with *pResult still FALSE.
    const UINT nChoice = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, pt.x,
        pt.y, pReport);
    if (nChoice == ID_REPORT_ALLCOLUMNS) {
        for (int i = 0; i < nCount; ++i)
            if (offered(i))
                pColumns->GetAt(i)->SetVisible(!bAllVisible);
    } else if (nChoice >= ID_REPORT_COLUMN_FIRST && nChoice < ID_REPORT_COLUMN_FIRST + static_cast<UINT>(nCount)) {
        // ID 502 stands for position 2. No item carries the ID of an excluded position, so none
        // can arrive here.
        CXTPReportColumn* pColumn = pColumns->GetAt(static_cast<int>(nChoice - ID_REPORT_COLUMN_FIRST));
        pColumn->SetVisible(!pColumn->IsVisible());
    } else if (nChoice != ID_REPORT_FITCOLUMNS) {
        return;
    }
    pReport->AutoFitColumns(TRUE, { -1, 10 });
    if (pResult != NULL)
        *pResult = TRUE;
}
