#pragma once

#include "velmora_inquire/stays/stay_inquiry.h"

/// All stays, each with its record, its advance payments and its charges.
class w_kr_rz_inquire : public StayInquiry {
public:
    w_kr_rz_inquire();

private:
    Label* st_1 = add<Label>("st_1", "选中入住号");
    Label* st_2 = add<Label>("st_2"); // the number of the chosen stay
};
