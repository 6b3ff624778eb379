// The line style dialog of a placed drawing: pen style 0 to 4 (solid to
// dash-dot-dot) and pen width 1 to 5. A stored value outside those ranges
// shows no selection and comes back unchanged unless the user picks one.
#pragma once

#include "charts/tools/ToolRecord.h"
#include "outside/muUI/MuLineStyleComboBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc.h"

class CLineStyleDlg : public CDialog {
public:
    static constexpr UINT IDD = 11065;
    static constexpr int IDC_WIDTH = 1242;
    static constexpr int IDC_STYLE = 1243;

    explicit CLineStyleDlg(CWnd* pParent);

    void SetLineStyle(const CToolLineStyle& style);
    // Pen style and width only; the colours stay.
    void GetLineStyle(CToolLineStyle& style) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStyleChange();
    afx_msg void OnWidthChange();
    DECLARE_MESSAGE_MAP()

private:
    CMuLineStyleComboBox m_comboStyle;
    CMuLineWidthComboBox m_comboWidth;
    int m_nPenStyle = 0;
    int m_nWidth = 1;
};
