#include "modesettings/SignalModeSheet.h"

#include "outside/muCommon/muCommon.h"

IMPLEMENT_DYNAMIC(CSignalModeSheet, CModePropertySheet)

CSignalModeSheet::CSignalModeSheet(CWnd* pParent)
    : CModePropertySheet(CString(), pParent, CSignalModeData::MODE)
{
}

BOOL CSignalModeSheet::EditSettings(CWnd* pParent, CSignalModeData& copy)
{
    CSignalModeSheet sheet(pParent);
    sheet.m_data.CopyFrom(&copy);
    if (muDoModal(&sheet) != IDOK)
        return FALSE;
    copy.CopyFrom(&sheet.m_data);
    return TRUE;
}
