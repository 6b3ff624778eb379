// The data server's news records under the names the news windows use, and
// the width of one headline tag.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

typedef ZNNewsProvider NewsProviderRecord;
typedef ZNNewsCategory NewsCategoryRecord;
typedef ZNNewsDay NewsDayRecord;
typedef ZNNewsHeadline NewsHeadline;
typedef ZNNewsNotify NewsNotifyRecord;

const int NEWS_TAG_WIDTH = 19;
