#include "outside/muUtil/SecretWipe.h"

void SecretWipe(void* pData, size_t nSize)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(pData);
    while (nSize-- > 0)
        *p++ = 0;
}

void SecretWipe(CString& str)
{
    const int nLength = str.GetLength();
    if (nLength > 0) {
        SecretWipe(str.GetBuffer(), static_cast<size_t>(nLength));
        str.ReleaseBuffer(0);
    }
    str.Empty();
}
