// The browser control of the attribute HTML window, a class of its own so
// that windows that host it can be told from other HTML hosts.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"

class CBaseAttrMUHtmlCtrl : public CMUHtmlCtrl {
    DECLARE_DYNCREATE(CBaseAttrMUHtmlCtrl)
public:
    CBaseAttrMUHtmlCtrl() = default;
};
