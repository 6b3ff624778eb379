// The page of the advance/decline settings sheet: which index is drawn, its
// type, overlap and title, stored as they are chosen; the line width and
// the faces, stored when the sheet applies; the font size.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc/ComboBox.h"

class CAdvModeData;

#define ADV_DISPLAY_PAGE 305

class CAdvDisplayPage : public CModePropertyPage {
public:
    CAdvDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CAdvModeData* GetAdvModeData() const;
    // Overlap goes with the first index only.
    void EnableOverlap();

    CComboBox m_comboID;
    CComboBox m_comboSize;
    CMuLineWidthComboBox m_comboLineWidth;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
};
