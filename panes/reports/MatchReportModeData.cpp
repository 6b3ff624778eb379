#include "panes/reports/MatchReportModeData.h"

#include "outside/muUtil/AttrSetException.h"

BOOL CMatchReportModeData::ReadSettings(CString& strName, CStringArray& accounts, CAttrSetHelper& helper)
{
    try {
        CStringArray none;
        helper.GetOptionalAttr("Name", strName, strName);
        helper.GetOptionalAttr("Accounts", accounts, none);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    m_strName = strName;
    return TRUE;
}

BOOL CMatchReportModeData::WriteSettings(CStringArray& accounts, CAttrSetHelper& helper)
{
    try {
        helper.SetAttr("Name", (LPCTSTR)m_strName);
        helper.SetAttr("Accounts", accounts);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}
