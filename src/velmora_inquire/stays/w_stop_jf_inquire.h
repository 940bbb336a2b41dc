#pragma once

#include "velmora_inquire/stays/stay_inquiry.h"

/// The stays whose billing is stopped, each with its record.
class w_stop_jf_inquire : public StayInquiry {
public:
    w_stop_jf_inquire();
};
