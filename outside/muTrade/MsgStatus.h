// What a message result holder has taken of its pair: the records taken,
// the last one's sequence and their day, as the message server counts them.
#pragma once

struct CMsgStatus {
    long nStatus1 = 0;
    long nStatus2 = 0;
    long nStatus3 = 0;
};
