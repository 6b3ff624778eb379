// The message box of a warning popup: a plain-text rich edit.
#pragma once

#include "platform/mfc.h"

class CPopupRichEdit : public CEdit {
};
