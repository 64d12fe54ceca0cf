#include "SubObjLayerClass.h"

SubObjLayerClass::SubObjLayerClass() = default;
SubObjLayerClass::~SubObjLayerClass() = default;
