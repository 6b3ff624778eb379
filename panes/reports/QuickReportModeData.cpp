/*
 * Moves the quick report pane's settings between an attribute set and memory. Load takes the font
 * attributes, then the ratio pair and the layout number, and hands the names it has read to
 * m_kept, which Save asks at the end to write back the rest. Both numbers of the pair travel as
 * one text attribute.
 */
#include "panes/reports/QuickReportModeData.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CQuickReportModeData, CModeData)

namespace {
const char kLayout[] = "Layout";
const char kPaneRatio[] = "PaneRatio";
}

CQuickReportModeData::CQuickReportModeData()
{
    SetMode(MODE);
}

void CQuickReportModeData::Validate()
{
    // SetLayout lets 6 and 7 through, so they are replaced here; other numbers pass unchanged.
    if (m_nLayout == 6 || m_nLayout == 7)
        m_nLayout = 0;
}

void CQuickReportModeData::SetLayout(int nLayout)
{
    if (nLayout >= 0 && nLayout < LAYOUT_COUNT)
        m_nLayout = nLayout;
}

void CQuickReportModeData::ParsePaneRatio(const CString& strText, double& dFirst, double& dSecond)
{
    // "0.3,0.7" gives 0.3 and 0.7, while "0.3" gives 0.3 and 0.
    const int nComma = strText.Find(',');
    if (nComma < 0) {
        dFirst = std::atof(strText);
        dSecond = 0.0;
        return;
    }
    dFirst = std::atof(strText.Left(nComma));
    dSecond = std::atof(strText.Mid(nComma + 1));
}

void CQuickReportModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pReport = dynamic_cast<const CQuickReportModeData*>(pSrc);
    // A source of another class, or this object itself, changes nothing.
    if (pReport == NULL || pReport == this)
        return;
    CModeData::operator=(*pReport);
    m_dPaneRatio1 = pReport->m_dPaneRatio1;
    m_dPaneRatio2 = pReport->m_dPaneRatio2;
    m_nLayout = pReport->m_nLayout;
    m_kept = pReport->m_kept;
}

BOOL CQuickReportModeData::Save(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    return WriteAttrs(pSet,
               [this](CAttrSetHelper& helper) {
                   if (GetInitFlag())
                       WriteFontAttrs(helper);
                   CString strRatio;
                   // %f keeps six decimals: one third comes back as 0.333333.
                   strRatio.Format("%f,%f", m_dPaneRatio1, m_dPaneRatio2);
                   helper.SetAttr(kPaneRatio, static_cast<LPCTSTR>(strRatio));
                   helper.SetAttr(kLayout, m_nLayout);
               })
        && m_kept.WriteBack(pSet);
}

BOOL CQuickReportModeData::Load(IAttrSet* pSet, int)
{
    if (pSet == NULL || !LoadCommon(pSet, FONT_ONLY))
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        CString strRatio;
        helper.GetOptionalAttr(kPaneRatio, strRatio, "");
        ParsePaneRatio(strRatio, m_dPaneRatio1, m_dPaneRatio2);
        // A stored layout is taken as it stands, also one of the other pages.
        helper.GetOptionalAttr(kLayout, m_nLayout, 0);
    } catch (CAttrSetException* pException) {
        // The exception is caught by pointer and must be released with Delete.
        pException->Delete();
        return FALSE;
    }
    // These names must match what was read above, or Keep would treat a setting handled here as a
    // foreign one.
    std::vector<CString> read = CommonNames(FONT_ONLY);
    read.push_back(kLayout);
    read.push_back(kPaneRatio);
    m_kept.Keep(pSet, read);
    return TRUE;
}
