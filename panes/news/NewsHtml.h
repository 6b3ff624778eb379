// Text from the data server put into the news pages: "&", "<" and ">"
// escaped, so a title or name never becomes markup.
#pragma once

#include "platform/afx.h"

CString NewsHtmlEscape(const CString& strText);
