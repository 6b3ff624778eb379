// A report list with a progress bar and a small icon button in every row,
// real child windows kept over their cells: bar i is window 6800 + i, button
// i window 6850 + i. A button click selects its row and posts the button's
// command to the parent; only rows 0 to 49 have commands the list takes.
#pragma once

#include "html/user/SizedListCtrl.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ProgressCtrl.h"

#include <memory>
#include <vector>

#define PRGLIST_FIRST_BAR_ID 6800
#define PRGLIST_FIRST_BUTTON_ID 6850
#define PRGLIST_LAST_BUTTON_ID 6899

class CPrgListCtrl : public CSizedListCtrl {
    DECLARE_DYNAMIC(CPrgListCtrl)
public:
    CPrgListCtrl();
    ~CPrgListCtrl() override;

    void SetProgressColumn(int nCol) { m_nProgressColumn = nCol; }
    void SetButtonColumn(int nCol) { m_nButtonColumn = nCol; }
    int GetProgressColumn() const { return m_nProgressColumn; }
    int GetButtonColumn() const { return m_nButtonColumn; }

    // A bar and a button for every row, after the rows are filled; the rows
    // are deleted (which destroys them) before the list is filled again.
    BOOL CreateRowControls();
    void DestroyRowControls();
    void ResetProgress();
    // nMode 1 the bar's range 0..nValue, else its position; FALSE without a bar.
    BOOL SetProgress(int nRow, int nValue, int nMode);
    int GetRowControlCount() const { return static_cast<int>(m_bars.size()); }
    CProgressCtrl* GetProgressBar(int nRow) const;
    CMUIconButton* GetRowButton(int nRow) const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnDestroy();
    afx_msg BOOL OnDeleteAllItems(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRowButton(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void RepositionRowControls();

    int m_nProgressColumn = 1;
    int m_nButtonColumn = 0;
    std::vector<std::unique_ptr<CProgressCtrl>> m_bars;
    std::vector<std::unique_ptr<CMUIconButton>> m_buttons;
};
