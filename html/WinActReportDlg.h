// The activity report list: one row per order or fill report, newest last,
// in a modeless window of the frame manager. The list owns each row's
// order; a click on a row posts 0x5CB to the window told (wParam 1, lParam
// the row's record), and the delete button frees the selected row.
#pragma once

#include "frame/ActReportContent.h"
#include "platform/mfc.h"

#include <memory>
#include <vector>

class COrder;

// A row was chosen: wParam 1, lParam its record.
#define WM_ZUL_OPENORDERREPORT 0x5CB

class CWinActReportDlg : public CDialog {
public:
    enum { IDD = 26090 };

    CWinActReportDlg();
    ~CWinActReportDlg() override;

    // Hidden until the first report; pNotify hears the row clicks.
    BOOL Create(CWnd* pParent, CWnd* pNotify);
    // The rows' font; the caller keeps it.
    void SetRowFont(CFont* pFont);

    // Takes the order, also when the window is missing.
    void AddReport(COrder* pOrder, const CActReportContent& content);
    int GetReportCount() const { return static_cast<int>(m_rows.size()); }
    // The order of a record the list still holds; NULL for one it freed.
    COrder* FindOrder(LPARAM lRecord) const;
    // Frees row nIndex with its order; FALSE out of range.
    BOOL DeleteReport(int nIndex);

    // FALSE until the frame manager first puts the window in the corner.
    BOOL IsPlaced() const { return m_bPlaced; }
    void SetPlaced(BOOL bPlaced) { m_bPlaced = bPlaced; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnRowChosen();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    struct CReportRow {
        std::unique_ptr<COrder> m_pOrder;
        CString m_strText;
    };

    CListBox* GetList();
    void AddRowText(const CReportRow& row);

    CListBox m_list;
    std::vector<std::unique_ptr<CReportRow>> m_rows;
    HWND m_hWndNotify;
    CFont* m_pRowFont;
    BOOL m_bPlaced;
};
