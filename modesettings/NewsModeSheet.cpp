#include "modesettings/NewsModeSheet.h"

IMPLEMENT_DYNAMIC(CNewsModeSheet, CModePropertySheet)

CNewsModeSheet::CNewsModeSheet(CWnd* pParent)
    : CModePropertySheet(CString(), pParent, CNewsModeData::MODE)
{
    ShowDefaultButtons(FALSE);
    AddPage(&m_display);
}

BOOL CNewsModeSheet::EditSettings(CWnd* pParent, CNewsModeData& copy)
{
    CNewsModeSheet sheet(pParent);
    sheet.m_data.CopyFrom(&copy);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    copy.CopyFrom(&sheet.m_data);
    return TRUE;
}
