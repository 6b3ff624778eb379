#include "modesettings/SectorModeSheet.h"

IMPLEMENT_DYNAMIC(CSectorModeSheet, CModePropertySheet)

CSectorModeSheet::CSectorModeSheet(CWnd* pParent, const CSectorGroupTables* pGroups)
    : CModePropertySheet(CString(), pParent, CSectorModeData::MODE), m_page(pGroups)
{
    ShowDefaultButtons(FALSE);
    AddPage(&m_page);
}

BOOL CSectorModeSheet::EditSettings(CWnd* pParent, const CSectorGroupTables* pGroups, CSectorModeData& copy)
{
    CSectorModeSheet sheet(pParent, pGroups);
    sheet.m_data.CopyFrom(&copy);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    copy.CopyFrom(&sheet.m_data);
    return TRUE;
}
