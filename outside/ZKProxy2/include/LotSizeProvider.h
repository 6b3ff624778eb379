// The proxy's look-up of a symbol's trading unit.
#pragma once

class ILotSizeProvider {
public:
    // Sets *pFound non-zero when the symbol is known.
    virtual int GetLotSize(const char* pszSymbol, int* pFound) = 0;

protected:
    ~ILotSizeProvider() = default;
};
