// The activity report window: the order and fill reports since start-up as
// cards, newest first, in a modeless window of the frame manager. The user
// shows all cards, the order reports or the fill reports, deletes one card
// or, after a confirmation, all of them, and chooses which report kinds
// raise the window. The cards are the rows of a virtual report grid whose
// one record draws each card. The window owns each card's order; a click on
// a card posts 0x5CB to the window told (wParam 1, lParam the card).
#pragma once

#include "base/ActReportContent.h"
#include "html/PopupMenuButton.h"
#include "platform/mfc.h"

#include <memory>
#include <vector>

class ActReportControl;
class COrder;

// A card was chosen: wParam 1, lParam the card.
#define WM_ZUL_OPENORDERREPORT 0x5CB

// One card: its kind (icon 0 to 6), its category (0 other, 1 order report,
// 2 fill report) and its four texts.
struct ActReportEntry {
    virtual ~ActReportEntry() = default;

    int m_nKind = 0;
    int m_nCategory = 0;
    CString m_strTitle;
    CString m_strLine1;
    CString m_strLine2;
    CString m_strTime;
    COLORREF m_clrBackground = RGB(255, 255, 255);
    COLORREF m_clrTitle = RGB(0, 0, 0);
    COLORREF m_clrText = RGB(0, 0, 0);
    // Where the card's delete icon was last drawn, in the grid.
    CRect m_rcDelete;
    // Set by a deletion; the card goes at the next rebuild.
    BOOL m_bDeleted = FALSE;
    std::unique_ptr<COrder> m_pOrder;

    // The kind, category and colours by the order's report flags and side.
    void Classify();
};

class CWinActReportDlg : public CDialog {
    DECLARE_DYNAMIC(CWinActReportDlg)
public:
    enum { IDD = 26090 };
    enum { FILTER_ALL = 0, FILTER_ORDERS = 1, FILTER_FILLS = 2 };

    CWinActReportDlg();
    ~CWinActReportDlg() override;

    // Hidden until the first report; pNotify hears the card clicks.
    BOOL Create(CWnd* pParent, CWnd* pNotify);
    // The window's font becomes a bold copy of pFont.
    void SetBoldFont(CFont* pFont);

    // Takes the order, also when the window is missing.
    void AddReport(COrder* pOrder, const CActReportContent& content);
    // The cards not deleted.
    int GetReportCount() const;
    void CountReports(int& nAll, int& nOrders, int& nFills) const;
    // The order of a card the window still shows; NULL for one deleted.
    COrder* FindOrder(LPARAM lRecord) const;
    // Deletes shown card nIndex, keeping the grid's top row where it
    // stands; FALSE out of range.
    BOOL DeleteReport(int nIndex);
    ActReportEntry* GetShownReport(int nRow) const;
    int GetShownCount() const { return static_cast<int>(m_shown.size()); }
    int GetFilter() const { return m_nFilter; }
    void SetFilter(int nFilter);
    // Frees the deleted cards, or with bAll every card, and lists anew the
    // cards the filter lets through.
    void ResetData(BOOL bAll);
    // The list and the filter captions, once for a burst of reports.
    void RefreshReport();
    BOOL IsDirty() const { return m_bDirty; }
    // Order reports (0) or fill reports (1) raise the window or no longer do.
    static void ToggleWarnKind(int nKind);
    // Icon 0 deletes, 1 to 6 are the card kinds; NULL when missing.
    HICON GetIcon(int nIndex) const;
    ActReportControl* GetReport() const { return m_pReport.get(); }
    // The extent of pszText plus the extras and the factors of one "國",
    // each even.
    static CSize CalcTextBoxSize(CDC* pDC, LPCTSTR pszText, int nExtraX, int nExtraY, double fx, double fy);

    CPopupMenuButton& GetSettingsButton() { return m_btnSettings; }
    // FALSE until the frame manager first puts the window in the corner.
    BOOL IsPlaced() const { return m_bPlaced; }
    void SetPlaced(BOOL bPlaced) { m_bPlaced = bPlaced; }

protected:
    BOOL OnInitDialog() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    afx_msg void OnReportItemClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFilter(UINT nID);
    afx_msg void OnSettingsMenu();
    afx_msg void OnToggleOrderReports();
    afx_msg void OnToggleFillReports();
    afx_msg void OnDeleteAll();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Passes(const ActReportEntry& entry) const;
    void UpdateFilterCaptions();
    void PrepareButtons();
    void PrepareReport();
    void Layout();
    // The grid between the filter buttons and the client bottom.
    void PlaceReport();
    void FitColumns();

    CPopupMenuButton m_btnSettings;
    CXTButton m_btnDeleteAll;
    CImageList m_buttonImages;
    HICON m_buttonIcons[2] = {};
    std::unique_ptr<ActReportControl> m_pReport;
    BOOL m_bInitialized = FALSE;
    CFont m_font;
    HICON m_icons[7] = {};
    // Newest first: every card, and the cards the filter lets through.
    std::vector<std::unique_ptr<ActReportEntry>> m_all;
    std::vector<ActReportEntry*> m_shown;
    int m_nFilter = FILTER_ALL;
    BOOL m_bDirty = FALSE;
    HWND m_hWndNotify;
    BOOL m_bPlaced;
};
