// ICAPlugin: a brokerage's certificate plug-in, created by class id.
#pragma once

#include "platform/core/Types.h"

#define ZKP_CAREQUEST_SIZE 4108

// The record of a plug-in request: command, two texts, a value in and out.
struct ZKP_CAREQUEST {
    int nCommand;
    char szText1[2049];
    char szText2[2051];
    int nValue;
};
static_assert(sizeof(ZKP_CAREQUEST) == ZKP_CAREQUEST_SIZE);

class ICAPlugin {
public:
    virtual BOOL Init(LPCSTR pszParam) = 0;
    virtual BOOL Request(ZKP_CAREQUEST* pRequest) = 0;
    virtual void Finish() = 0;

protected:
    ~ICAPlugin() = default;
};
