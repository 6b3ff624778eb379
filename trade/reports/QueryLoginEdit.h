// An entry field of the query-server login panel: Enter sends the panel's
// request, and any other key but Esc tells the panel a key was typed.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Edit.h"

class CQueryLoginEdit : public CEdit {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
