// The display page of the news settings sheet: the pane's layout (the
// headline list, the list above the article, or the ticker), the ticker's
// speed and the caption line.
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
    static constexpr int SHOW_TITLE_ID = 1182;

    CNewsDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CNewsModeData* GetNewsModeData() const;
    // The speed goes with the ticker only.
    void EnableSpeed();

    CComboBox m_comboSpeed;
};
