// The toolkit's numbers that callers pass and store.
#pragma once

// Property exchange, images and drawing helpers.

// The states an image manager keeps an icon in.
enum XTPImageState {
    xtpImageNormal = 0,
    xtpImageDisabled = 1,
    xtpImageHot = 2,
    xtpImageChecked = 3,
};

