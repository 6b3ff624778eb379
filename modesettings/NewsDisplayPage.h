// The display page of the news settings sheet: the pane's layout (the
// headline list, the list above the article, or the ticker), the ticker's
// speed, the font and the caption line, written when the sheet applies.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "platform/kit.h"

class CNewsModeData;

#define NEWS_DISPLAY_PAGE 322

class CNewsDisplayPage : public CModePropertyPage {
public:
    static constexpr int LIST_ONLY_ID = 1162;
    static constexpr int LIST_AND_ARTICLE_ID = 1163;
    static constexpr int TICKER_ID = 1161;
    static constexpr int SPEED_ID = 1244;
    static constexpr int FONT_SIZE_ID = 1243;
    static constexpr int TEXT_FACE_ID = 1242;
    static constexpr int SHOW_TITLE_ID = 1182;

    CNewsDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CNewsModeData* GetNewsModeData() const;
    // The speed goes with the ticker only.
    void EnableSpeed();

    CComboBox m_comboSpeed;
    CComboBox m_comboSize;
    CComboBox m_comboFace;
};
