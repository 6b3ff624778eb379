// The kit's edit control: while one has the focus, a kit frame leaves the
// keys other than Enter, Tab and Escape untranslated for it.
#pragma once

#include "platform/mfc/Edit.h"

class CXTPEdit : public CEdit {
    DECLARE_DYNAMIC(CXTPEdit)
public:
    CXTPEdit() = default;
};
