/*
 * Construction and destruction are defaulted, as there is no state here.
 */
#include "SubObjProgramCommClass.h"

SubObjProgramCommClass::SubObjProgramCommClass() = default;
SubObjProgramCommClass::~SubObjProgramCommClass() = default;
