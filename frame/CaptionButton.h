// A window button (minimise, restore, close) at the right end of the full
// screen tool bar; its parameter names the glyph as the Marlett font has it:
// "0" minimise, "2" restore, "r" close.
#pragma once

#include "platform/kit.h"

class CCaptionButton : public CXTPControlButton {
    DECLARE_DYNCREATE(CCaptionButton)
public:
    CCaptionButton();

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void SetBeginGroup(BOOL bBeginGroup) override;
    void OnExecute() override;
};
