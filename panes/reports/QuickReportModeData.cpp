#include "panes/reports/QuickReportModeData.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CQuickReportModeData, CModeData)

namespace {
const char kLayout[] = "Layout";
}

CQuickReportModeData::CQuickReportModeData()
{
    SetMode(MODE);
}

void CQuickReportModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pReport = dynamic_cast<const CQuickReportModeData*>(pSrc);
    if (pReport == NULL || pReport == this)
        return;
    CModeData::operator=(*pReport);
    m_nLayout = pReport->m_nLayout;
    m_kept = pReport->m_kept;
}

BOOL CQuickReportModeData::Save(IAttrSet* pSet, int)
{
    return SaveCommon(pSet, FONT_ONLY)
        && WriteAttrs(pSet, [this](CAttrSetHelper& helper) { helper.SetAttr(kLayout, m_nLayout); })
        && m_kept.WriteBack(pSet);
}

BOOL CQuickReportModeData::Load(IAttrSet* pSet, int)
{
    if (!LoadCommon(pSet, FONT_ONLY))
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        helper.GetOptionalAttr(kLayout, m_nLayout, 0);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    std::vector<CString> read = CommonNames(FONT_ONLY);
    read.push_back(kLayout);
    m_kept.Keep(pSet, read);
    return TRUE;
}
