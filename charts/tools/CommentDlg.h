// The text dialog of a chart comment: the text, its font size, bold, italic
// and underline, alignment and colour. Every change is shown on the chart
// at once through the comment tool; a new comment opens on a prompt text
// that goes when the text box takes the focus.
#pragma once

#include "charts/tools/CommentColorBtn.h"
#include "platform/mfc.h"

class CCommentTool;

class CCommentDlg : public CDialog {
public:
    static constexpr UINT IDD = 25004;
    static constexpr int IDC_TEXT = 25016;
    static constexpr int IDC_FONT_SIZE = 1242;
    static constexpr int IDC_COLOR = 5824;
    static constexpr UINT IDR_STYLE_BAR = 25005;
    static constexpr UINT IDR_ALIGN_BAR = 25009;
    static constexpr UINT ID_BOLD = 25006;
    static constexpr UINT ID_UNDERLINE = 25008;
    static constexpr UINT ID_ALIGN_LEFT = 25010;
    static constexpr UINT ID_ALIGN_RIGHT = 25012;
    static constexpr UINT ID_APPLY = 25013;
    // wParam: whether the chart previews the refresh.
    static constexpr UINT WM_COMMENT_REFRESH = 1668;

    explicit CCommentDlg(CWnd* pParent);

    CString GetText() const { return m_strText; }
    void SetText(const CString& strText) { m_strText = strText; }
    int GetFontSize() const;
    void SetFontSize(int nSize);
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int nStyle) { m_nStyle = nStyle; }
    int GetAlign() const { return m_nAlign; }
    void SetAlign(int nAlign) { m_nAlign = nAlign; }
    COLORREF GetTextColor() const { return m_btnColor.GetColor(); }
    void SetTextColor(COLORREF crText);
    void SetPrompting(BOOL bPrompting) { m_bPrompting = bPrompting ? 1 : 0; }
    BOOL IsPrompting() const { return m_bPrompting; }
    void SetRecordIndex(int nIndex) { m_nRecordIndex = nIndex; }
    void SetHostWnd(CWnd* pHost) { m_pHostWnd = pHost; }
    void SetTool(CCommentTool* pTool) { m_pTool = pTool; }
    CToolBar* GetStyleBar() { return &m_barStyle; }
    CToolBar* GetAlignBar() { return &m_barAlign; }

    // The text box takes the font; with bPreview the chart shows the values.
    void RefreshText(BOOL bPreview);
    // The layout the dialog leaves active when it closes by OK or Cancel.
    static constexpr const char* CLOSING_LAYOUT = "00000409";
    // A scroll of the text box refreshes the dialog without a preview; one
    // hook serves the program.
    void InstallScrollHook();
    void RemoveScrollHook();
    BOOL IsScrollHooked() const { return m_bHooked; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnTextFocus();
    afx_msg void OnTextChange();
    afx_msg void OnTextScroll();
    afx_msg void OnSizeChosen();
    afx_msg void OnStyleCommand(UINT nID);
    afx_msg void OnAlignCommand(UINT nID);
    afx_msg void OnUpdateStyle(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlign(CCmdUI* pCmdUI);
    afx_msg void OnApply();
    afx_msg LRESULT OnColorPicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateBars();
    void MakeFont();
    // The bars' buttons show the style bits and the alignment.
    void UpdateBars();
    static LRESULT CALLBACK ScrollHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    CString m_strText;
    CString m_strSize = "12";
    CToolBar m_barStyle;
    CToolBar m_barAlign;
    CImageList m_imgStyle;
    CImageList m_imgAlign;
    int m_nStyle = 0;
    int m_nAlign = 0;
    CCommentColorBtn m_btnColor;
    CWnd* m_pHostWnd = NULL;
    CCommentTool* m_pTool = NULL;
    int m_bPrompting = 1;
    int m_nRecordIndex = -1;
    COLORREF m_crText = RGB(255, 0, 0);
    int m_nFontSize = 12;
    CFont m_font;
    int m_bHooked = 0;
};
