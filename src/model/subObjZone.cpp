/*
 * Defines the destructor outside the header, with no cleanup of its own.
 */
#include "subObjZone.h"

subObjZone::~subObjZone() = default;
