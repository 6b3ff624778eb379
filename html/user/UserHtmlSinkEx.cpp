#include "html/user/UserHtmlSinkEx.h"

IMPLEMENT_DYNCREATE(CUserHtmlSinkEx, CUserHtmlSink)
