// CPickerDataProvider: what a value picker asks the row it opens for.
#pragma once

class CObject;

class CPickerDataProvider {
public:
    virtual ~CPickerDataProvider() = default;
    // Fills pPicker with the row's data; non-zero when filled.
    virtual int FillPickerData(CObject* pPicker) = 0;
};
