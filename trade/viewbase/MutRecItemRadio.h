// CMutRecItemRadio: a two- or three-way choice drawn as radio boxes, the
// column's constraints its choices; a new choice sends NM_ITEMCHOICECLICK.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CMutRecItemRadio : public CMutBaseRecItem {
public:
    CMutRecItemRadio(int nSelected, int nColorStyle);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;

    void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
    void SetColorStyle(int nStyle) { m_nColorStyle = nStyle; }
    int GetSelected() const { return m_nSelected; }
    void SetSelected(int nSelected) { m_nSelected = nSelected; }

private:
    int m_nSelected;
    BOOL m_bReadOnly = FALSE;
    int m_nColorStyle;
};
