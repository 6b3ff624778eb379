#include "panes/reports/MatchReportModeData.h"

#include "outside/muUtil/AttrSetException.h"

IMPLEMENT_DYNCREATE(CMatchReportModeData, CModeData)

CMatchReportModeData::CMatchReportModeData()
{
    SetMode(MODE);
}

void CMatchReportModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pReport = dynamic_cast<const CMatchReportModeData*>(pSrc);
    if (pReport == NULL || pReport == this)
        return;
    CModeData::operator=(*pReport);
    m_strName = pReport->m_strName;
    m_kept = pReport->m_kept;
}

BOOL CMatchReportModeData::Save(IAttrSet* pSet, int)
{
    return SaveCommon(pSet, FONT_ONLY) && m_kept.WriteBack(pSet);
}

BOOL CMatchReportModeData::Load(IAttrSet* pSet, int)
{
    if (!LoadCommon(pSet, FONT_ONLY))
        return FALSE;
    m_kept.Keep(pSet, CommonNames(FONT_ONLY));
    return TRUE;
}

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
