/*
 * Runs the quick report layout page in a sheet whose default buttons are switched off, editing the
 * caller's settings through EditCopy.
 */
#include "modesettings/QuickReportSettingsSheet.h"

IMPLEMENT_DYNAMIC(CQuickReportSettingsSheet, CModePropertySheet)

CQuickReportSettingsSheet::CQuickReportSettingsSheet(CWnd* pParent)
    : CModePropertySheet(CString(), pParent, CQuickReportModeData::MODE)
{
    ShowDefaultButtons(FALSE);
    AddPage(&m_layout);
}

BOOL CQuickReportSettingsSheet::EditSettings(CWnd* pParent, CQuickReportModeData& copy)
{
    CQuickReportSettingsSheet sheet(pParent);
    return EditCopy(sheet, copy);
}
