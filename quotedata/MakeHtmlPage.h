// A whole HTML page from the text of its head and its body element.
#pragma once

#include "platform/mfc.h"

CString MakeHtmlPage(const CString& strHead, const CString& strBody);
