/*
 * Keeps the destructor's definition out of the header; members release themselves.
 */
#include "ObjBankHolder.h"

ObjBankHolder::~ObjBankHolder() = default;
