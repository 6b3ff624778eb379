#include "modesettings/KChartModeSheet.h"

IMPLEMENT_DYNAMIC(CKChartModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "A6E715F1-89A3-44e6-939F-A30771894DA9";
constexpr int kMode = 10;

} // namespace

CKChartModeSheet::CKChartModeSheet(CWnd* pParent, int nPageSet) : CModePropertySheet(kInstance, pParent, kMode)
{
    if (nPageSet == 2) {
        m_bPage[0] = m_bPage[1] = 0;
    } else if (nPageSet == 3) {
        m_bPage[0] = m_bPage[1] = m_bPage[2] = 0;
    }
}

CKChartModeSheet::CKChartModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, kMode) {}

void CKChartModeSheet::AddPagesByShowPan(int nKind)
{
    for (int n = 0; n < 4; ++n)
        m_bPage[static_cast<size_t>(n)] = m_ModeData.GetShowPan(n);
    if (nKind == 0) {
        m_bPage[0] = m_bPage[2] = m_bPage[3] = 0;
    } else if (nKind == 1) {
        m_bPage[0] = m_bPage[1] = 0;
    }
}

BOOL CKChartModeSheet::HasPage(int nPage) const
{
    return nPage >= 1 && nPage <= 4 && m_bPage[static_cast<size_t>(nPage - 1)] != 0;
}

BOOL CKChartModeSheet::EditSettings(CWnd* pParent, int nPageSet, BOOL bDefaultButtons, CKChartModeData& copy)
{
    CKChartModeSheet sheet(pParent, nPageSet);
    sheet.ShowDefaultButtons(bDefaultButtons);
    sheet.m_ModeData = copy;
    if (sheet.DoModal() != IDOK)
        return FALSE;
    copy = sheet.m_ModeData;
    return TRUE;
}
