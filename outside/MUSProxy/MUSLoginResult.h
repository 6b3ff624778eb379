// The login server's login-result record: zero-terminated texts at fixed
// byte offsets, then the result's further values by name.
#pragma once

#include "platform/afx.h"

#include <cstddef>

struct MUS_LOGIN_RESULT_TEXTS {
    char szExch[512];
    char szNews[512];
    char szApp[512];
    char szLastAuthTime[32];
    char szKey[3332];
    char szDefExch[512];
    char szDefExchPush[512];
    char szSysMsgSeq[8];
    char szUserIDFull[128];
    char szServerTime[32];
    char szAutoLogoutTime[544];
    char szRTConnectParam[1244];
};

static_assert(offsetof(MUS_LOGIN_RESULT_TEXTS, szKey) == 1568);
static_assert(offsetof(MUS_LOGIN_RESULT_TEXTS, szDefExch) == 4900);
static_assert(offsetof(MUS_LOGIN_RESULT_TEXTS, szSysMsgSeq) == 5924);
static_assert(offsetof(MUS_LOGIN_RESULT_TEXTS, szUserIDFull) == 5932);
static_assert(offsetof(MUS_LOGIN_RESULT_TEXTS, szAutoLogoutTime) == 6092);
static_assert(offsetof(MUS_LOGIN_RESULT_TEXTS, szRTConnectParam) == 6636);
static_assert(sizeof(MUS_LOGIN_RESULT_TEXTS) == 7880);

// The extra values follow the texts, at byte 7880.
struct MUS_LOGIN_RESULT {
    MUS_LOGIN_RESULT_TEXTS texts;
    CMapStringToString extra;
};
