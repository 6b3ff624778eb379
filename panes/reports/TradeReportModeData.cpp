/*
 * Copies the trade report's two split ratios and layout number between settings objects, and
 * writes them to and reads them from the registry store. Save and Load must agree on the section,
 * the key names and the ratio text.
 */
#include "panes/reports/TradeReportModeData.h"

#include "base/AppRegConfig.h"
#include "panes/reports/QuickReportModeData.h"

IMPLEMENT_DYNCREATE(CTradeReportModeData, CModeData)

namespace {
const char kSection[] = "Setting";
const char kPaneRatio[] = "PaneRatio";
const char kLayout[] = "Layout";
// Used when the store has no layout yet; an object that was never loaded starts at 0 instead.
const int kDefaultLayout = 2;
}

void CTradeReportModeData::SetLayout(int nLayout)
{
    if (nLayout >= 0 && nLayout < LAYOUT_COUNT)
        m_nLayout = nLayout;
}

void CTradeReportModeData::CopyFrom(const CModeData* pSrc)
{
    // A source of another class, a null one or the object itself leaves everything as it is.
    const auto* pReport = dynamic_cast<const CTradeReportModeData*>(pSrc);
    if (pReport == NULL || pReport == this)
        return;
    CModeData::operator=(*pReport);
    m_dPaneRatio1 = pReport->m_dPaneRatio1;
    m_dPaneRatio2 = pReport->m_dPaneRatio2;
    m_nLayout = pReport->m_nLayout;
}

BOOL CTradeReportModeData::Save(CAppRegConfig* pConfig) const
{
    if (pConfig == NULL)
        return FALSE;
    CString strRatio;
    // Both ratios share one string: 0.5 and 0.25 are stored as "0.500000,0.250000".
    strRatio.Format("%f,%f", m_dPaneRatio1, m_dPaneRatio2);
    pConfig->SaveString(kSection, kPaneRatio, strRatio);
    pConfig->SaveInt(kSection, kLayout, m_nLayout);
    return TRUE;
}

BOOL CTradeReportModeData::Load(CAppRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    CQuickReportModeData::ParsePaneRatio(pConfig->LoadString(kSection, kPaneRatio, ""), m_dPaneRatio1, m_dPaneRatio2);
    m_nLayout = pConfig->LoadInt(kSection, kLayout, kDefaultLayout);
    return TRUE;
}
