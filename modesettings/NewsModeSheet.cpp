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
    return EditCopy(sheet, copy);
}
