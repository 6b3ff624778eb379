#include "platform/kit/XTPReportColumn.h"

#include "platform/kit/XTPReportColumnOrder.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/mfc/DC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CXTPReportColumn, CObject)

CXTPReportColumn::CXTPReportColumn(
    int nItemIndex, LPCTSTR lpszName, int nWidth, BOOL bAutoSize, int nIconID, BOOL bSortable, BOOL bVisible)
    : m_nItemIndex(nItemIndex),
      m_strName(lpszName != nullptr ? lpszName : ""),
      m_nWidth(std::max(nWidth, 10)),
      m_nAutoWidth(std::max(nWidth, 10)),
      m_bAutoSize(bAutoSize),
      m_nIconID(nIconID),
      m_bSortable(bSortable),
      m_bVisible(bVisible),
      m_pEditOptions(std::make_unique<CXTPReportRecordItemEditOptions>())
{
}

CXTPReportColumn::~CXTPReportColumn() = default;

int CXTPReportColumn::GetIndex() const
{
    return m_pColumns != nullptr ? m_pColumns->IndexOf(this) : -1;
}

int CXTPReportColumn::GetCaptionWidth(CDC* pDC) const
{
    return pDC != nullptr ? pDC->GetTextExtent(m_strName).cx : 0;
}

int CXTPReportColumn::SetWidth(int nNewWidth)
{
    int nOld = m_nWidth;
    m_nWidth = std::max(nNewWidth, m_nMinWidth);
    m_nAutoWidth = m_nWidth;
    if (CXTPReportControl* pControl = GetControl())
        pControl->AdjustLayout();
    return nOld;
}

void CXTPReportColumn::SetMinWidth(int nMinWidth)
{
    m_nMinWidth = std::max(nMinWidth, 0);
    m_nWidth = std::max(m_nWidth, m_nMinWidth);
}

void CXTPReportColumn::SetVisible(BOOL bVisible)
{
    m_bVisible = bVisible;
    if (CXTPReportControl* pControl = GetControl())
        pControl->AdjustLayout();
}

BOOL CXTPReportColumn::IsSorted() const
{
    return m_pColumns != nullptr && m_pColumns->GetSortOrder()->IndexOf(this) >= 0;
}

BOOL CXTPReportColumn::IsGrouped() const
{
    return m_pColumns != nullptr && m_pColumns->GetGroupsOrder()->IndexOf(this) >= 0;
}

int CXTPReportColumn::GetIndent() const
{
    CXTPReportControl* pControl = GetControl();
    if (pControl == nullptr || !m_bTreeColumn)
        return 0;
    return pControl->GetPaintManager()->m_nTreeIndent;
}

CXTPReportControl* CXTPReportColumn::GetControl() const
{
    return m_pColumns != nullptr ? m_pColumns->GetControl() : nullptr;
}
