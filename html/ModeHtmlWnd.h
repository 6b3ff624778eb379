// The HTML control of the message windows: right clicks and the context menu
// go to its parent window unless Ctrl is held, and a left press is told to
// the parent before the page sees it.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"

class CModeHtmlWnd : public CMUHtmlCtrl {
    DECLARE_DYNCREATE(CModeHtmlWnd)
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
