// CQTColorPage: the settings sheet's colour page (template 11056): the size
// of the window's parts and the ladder's fourteen colour pairs.
#pragma once

#include "platform/kit/XTHeaderCtrl.h"
#include "platform/mfc.h"
#include "platform/mfc/PropertyPage.h"
#include "trade/quicktrade/QTColorList.h"

#include <vector>

class CQTSettingDlg;

#define QTCOLORPAGE_IDD 11056
#define QT_COLOR_ROWS 14

struct QTCOLORITEM {
    CString strCaption;
    COLORREF crBack = 0;
    COLORREF crText = 0;
    int nRow = 0;
};

class CQTColorPage : public CPropertyPage {
public:
    explicit CQTColorPage(CQTSettingDlg* pSheet);

    virtual BOOL Save();
    virtual void RestoreDefaults();
    virtual void Load();

    // The 14 (first, second) pairs of a record's colour text: the pairs it
    // holds, the default pairs for rows it lacks or for a text that does not
    // parse; values past the 14 rows are ignored.
    static std::vector<std::pair<COLORREF, COLORREF>> ReadColorPairs(const CString& strColors);
    const std::vector<QTCOLORITEM>& GetItems() const { return m_items; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSizeMode();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void FitColumns();
    void FillList();

    CQTSettingDlg* m_pSheet;
    CQTColorList m_list;
    CXTHeaderCtrl m_header;
    std::vector<QTCOLORITEM> m_items;
    int m_nSizeMode = 1;
};
