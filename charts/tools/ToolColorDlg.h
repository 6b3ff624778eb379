// The colour dialog of a placed drawing: its line colour and, for the
// rectangle and the ellipse, its fill colour, each on a palette picker.
#pragma once

#include "charts/tools/MuColorPicker.h"
#include "charts/tools/ToolRecord.h"
#include "platform/mfc.h"

class CToolColorDlg : public CDialog {
public:
    static constexpr UINT IDD = 11066;
    static constexpr int IDC_LINE = 1101;
    static constexpr int IDC_FILL = 1102;
    static constexpr int IDC_FILL_LABEL = 1142;

    explicit CToolColorDlg(CWnd* pParent);

    void SetColors(const CToolLineStyle& style);
    void SetDefaultColors(COLORREF crLine, COLORREF crFill);
    void EnableFillColor(BOOL bEnable);
    // The colours only; pen style and width stay.
    void GetColors(CToolLineStyle& style) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnColorChosen();
    DECLARE_MESSAGE_MAP()

private:
    CMuColorPicker m_pickLine;
    CMuColorPicker m_pickFill;
    COLORREF m_crLine = RGB(255, 0, 0);
    COLORREF m_crFill = RGB(0, 255, 0);
    COLORREF m_crDefaultLine = RGB(255, 0, 0);
    COLORREF m_crDefaultFill = RGB(0, 255, 0);
    BOOL m_bFillEnabled = TRUE;
};
