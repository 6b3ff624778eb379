// The alert inspection's list: one row per fired alert, its number and time
// right-aligned, its text and second text left-aligned, in four columns the
// pane's header measures. It owns its rows' data; a click neither selects
// nor focuses.
#pragma once

#include "platform/mfc.h"

#include <array>
#include <memory>
#include <vector>

struct CAlertListItem {
    COLORREF crText = RGB(0, 0, 0);
    COLORREF crBack = RGB(255, 255, 255);
    CString strNumber;
    CString strTime;
    CString strText;
    CString strText2;
};

class CAlertListBox : public CListBox {
public:
    CAlertListBox() = default;

    // Inserted at nIndex; nTime is HHMMSS. The row's index.
    int AddAlert(int nSeq, int nTime, LPCTSTR lpszText, LPCTSTR lpszText2, COLORREF crText, COLORREF crBack,
        int nIndex);
    void ResetAlerts();
    // NULL for a row without data.
    const CAlertListItem* GetAlert(int nIndex) const;
    void SetAlertColors(COLORREF crText, COLORREF crBack);
    // The number's, the time's, the text's and the second text's.
    void SetColumns(const std::array<CRect, 4>& columns) { m_columns = columns; }
    const std::array<CRect, 4>& GetColumns() const { return m_columns; }
    // The longest alert text since the last reset.
    const CString& GetLongestText() const { return m_strLongest; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::array<CRect, 4> m_columns;
    CString m_strLongest;
    std::vector<std::unique_ptr<CAlertListItem>> m_items;
};
