/*
 * Reads comma-separated number lists from the login server's user information and adds to the
 * caller's array the default exchanges it does not hold yet.
 */
#include "frame/LoginExchanges.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxy.h"

namespace {
const int kUserInfoExchanges = 6;
const int kUserInfoDefaultExchanges = 0;
const int kUserInfoSize = 1024;

void ReadUserInfoNumbers(int nItem, CUIntArray& arr)
{
    char szInfo[kUserInfoSize] = {};
    if (MUSGetUserInfo(nItem, szInfo, "", kUserInfoSize))
        SplitToUIntArray(CString(szInfo), arr, ',');
}
}

void AddLoginExchanges(CUIntArray& arr, BOOL bListed)
{
    if (bListed)
        ReadUserInfoNumbers(kUserInfoExchanges, arr);
    CUIntArray arrDefault;
    ReadUserInfoNumbers(kUserInfoDefaultExchanges, arrDefault);
    for (INT_PTR i = 0; i < arrDefault.GetSize(); ++i) {
        BOOL bKnown = FALSE;
        for (INT_PTR j = 0; j < arr.GetSize() && !bKnown; ++j)
            bKnown = arr[j] == arrDefault[i];
        // Numbers added here count as known at once: arr 3,5 with defaults 5,7,7 ends as 3,5,7.
        if (!bKnown)
            arr.Add(arrDefault[i]);
    }
}
