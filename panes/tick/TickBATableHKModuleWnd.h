// The tick pane's bid/ask table under the Hong Kong modules' class name,
// the same window in every respect; no table or page creates it.
#pragma once

#include "panes/tick/TickBATableWnd.h"

class CTickBATableHKModuleWnd : public CTickBATableWnd {
    DECLARE_DYNCREATE(CTickBATableHKModuleWnd)
public:
    CTickBATableHKModuleWnd();
    ~CTickBATableHKModuleWnd() override;

protected:
    DECLARE_MESSAGE_MAP()
};
