// The history-data download scheduler (template 379). The frame manager
// creates the object at start-up; its schedule is read on the first start,
// when the quote feed connects, and its scheduled downloads run while the
// feed stays connected. Its window, hidden until the user opens it, shows
// the exchanges and their symbol types in a task panel and the chosen type's
// groups in a list with a progress bar and a menu button each, and hears of
// every download's progress and end.
#pragma once

#include "platform/kit/XTButton.h"
#include "platform/kit/XTResizeDialog.h"
#include "tools/PrgListCtrl.h"
#include "tools/ScheduleTaskPanel.h"

#include <memory>

class CHistScheduler;
class CHistSchGroup;
class CHistSymbolType;

class CHistScheduleDlg : public CXTResizeDialog {
public:
    enum { IDD = 379 };
    explicit CHistScheduleDlg(CWnd* pParent);
    ~CHistScheduleDlg() override;

    BOOL StartScheduler();
    void StopScheduler();
    BOOL IsWorking() const;
    // The login server changed the schedule: it is read again, and work that
    // ran goes on with it; the panel and the list are built anew from it.
    // The text after the application id is not used.
    void ReloadScheduler(const CString& strText);
    // NULL until the first start.
    CHistScheduler* GetScheduler() const { return m_pScheduler.get(); }
    // The group's row again (nMode 0 its row index, 1 also the next
    // download); FALSE when no row holds it.
    BOOL RefreshGroup(CHistSchGroup* pGroup, int nMode);

    // Task panel ids: exchange e's group e x 40 + 10100, its type t's link + t.
    static UINT PanelGroupID(int nExch) { return static_cast<UINT>(nExch * 40 + 10100); }
    static void SplitLinkID(UINT nID, int* pExch, int* pType);

    CScheduleTaskPanel& GetTaskPanel() { return m_panel; }
    CPrgListCtrl& GetList() { return m_list; }
    CHistSymbolType* GetCurType() const { return m_pCurType; }
    void ShowRowMenu(int x, int y, int nRow);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam);
    // A download ended (wParam 1 done, 0 stopped; lParam its group).
    afx_msg LRESULT OnDownloadEnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDownloadProgress(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBatchTime();
    afx_msg void OnRowButton(UINT nID);
    afx_msg void OnUpdateRowCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void CreateTaskPanel();
    void InitColumns();
    BOOL BuildTaskPanel();
    BOOL FillList(CHistSymbolType* pType);
    BOOL UpdateRow(int nRow, int nMode);
    void SetStateText(int nRow, int nState, BOOL bManual);
    void SetTimeText(int nRow, int nState, time_t tStart, int nDuration);
    void SetNextDutyText(int nRow, int nState, time_t tNext);
    void SetLastDutyText(int nRow, const CHistSchGroup* pGroup);
    // The group a row shows; NULL for none.
    CHistSchGroup* GroupOfRow(int nRow) const;
    // The group, when the schedule still holds it and its row still shows it.
    BOOL IsShownAtItsRow(const CHistSchGroup* pGroup) const;
    int GetSelectedRow() const;
    void ShowType(CHistSymbolType* pType);
    void RefillList();
    // Columns 4, 1 and 3 of a row anew.
    void RefreshRowTexts(int nRow, CHistSchGroup* pGroup);
    void ShowMenuAtButton(int nRow);

    CPrgListCtrl m_list;
    CXTButton m_btnBatch;
    CXTButton m_btnClose;
    CScheduleTaskPanel m_panel;
    std::unique_ptr<CHistScheduler> m_pScheduler;
    CHistSymbolType* m_pCurType = nullptr;
};
