#include "modesettings/NewsModeSheet.h"

#include "outside/muCommon/muCommon.h"

IMPLEMENT_DYNAMIC(CNewsModeSheet, CModePropertySheet)

CNewsModeSheet::CNewsModeSheet(CWnd* pParent)
    : CModePropertySheet(CString(), pParent, CNewsModeData::MODE)
{
}

BOOL CNewsModeSheet::EditSettings(CWnd* pParent, CNewsModeData& copy)
{
    CNewsModeSheet sheet(pParent);
    sheet.m_data.CopyFrom(&copy);
    if (muDoModal(&sheet) != IDOK)
        return FALSE;
    copy.CopyFrom(&sheet.m_data);
    return TRUE;
}
