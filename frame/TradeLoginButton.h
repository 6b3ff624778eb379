// The menu bar's trade login button when the pack gives it an image: one
// for the main window, made the first time its menu bar asks for it, gone
// with the window that holds it.
#pragma once

#include "platform/kit/XTButton.h"

class CTradeLoginButton : public CXTButton {
public:
    // The window's button, made once: NULL when the image does not load or
    // the button cannot be made.
    static CTradeLoginButton* Obtain(CWnd* pFrame, UINT nID, UINT nIDBitmap);

protected:
    void PostNcDestroy() override;

private:
    CBitmap m_image;
};
