/*
 * Defines the destructor outside the header, with no cleanup of its own.
 */
#include "subObjMltCommon.h"

subObjMltCommon::~subObjMltCommon() = default;
