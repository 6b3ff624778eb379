// CQuickReportLayoutStyle: one arrangement of the quick report dialog's
// controls, one per value 0 to 2 of the pane's "Layout": which controls show,
// how the row of controls and the list are placed, the lists made and the
// kind's columns chosen.
#pragma once

#include "platform/mfc.h"

#include <vector>

class CQuickReportPaneImpl;
class CQuickReportModeData;

class CQuickReportLayoutStyle {
public:
    explicit CQuickReportLayoutStyle(CQuickReportPaneImpl* pImpl) : m_pImpl(pImpl) { }
    virtual ~CQuickReportLayoutStyle() = default;

    virtual void Apply() = 0;
    virtual void OnPaint() { }
    virtual void OnLButtonDown(UINT, CPoint) { }
    virtual void OnMouseMove(UINT, CPoint) { }
    virtual BOOL LoadSplitter() { return TRUE; }
    virtual BOOL SaveSplitter() { return TRUE; }
    virtual void BuildControlRows() = 0;
    virtual void InitControls() = 0;
    virtual void LayoutControls(CRect* pRect) = 0;
    virtual void ApplyStockColumns() = 0;
    virtual void ApplyFutOptColumns() = 0;
    virtual void ApplyHKColumns() = 0;
    virtual void ApplyStockNumberFormat() { }
    virtual void ApplyFutOptNumberFormat() { }
    virtual void ApplyHKNumberFormat() { }

    CQuickReportPaneImpl* GetImpl() const { return m_pImpl; }
    CWnd* GetDialog() const;
    // The column and number-format choice of the kind shown.
    void ApplyColumns();
    void ApplyNumberFormat();

    // One control of the row: its id, whether it shows and takes input,
    // whether it sits at the row's right end.
    struct Entry {
        int nID;
        bool bVisible;
        bool bEnabled;
        bool bRight = false;
    };

protected:
    // The controls shown and enabled as the table says.
    void ShowControls(const std::vector<Entry>& table) const;
    // The table's shown controls placed left to right along the top of
    // *pRect (the right-end ones from its right); the row's bottom.
    int PlaceControlRow(const std::vector<Entry>& table, const CRect& rect) const;
    // Both lists made when missing.
    void CreateLists() const;

    CQuickReportPaneImpl* m_pImpl;
};
