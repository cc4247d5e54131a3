/*
 * Reaches a field by applying the upcasts in order, then member.
 */
#include "engine/core/field_info.h"

namespace mortwake {

void* FieldInfo::Address(void* object) const {
    for (Upcast upcast : upcasts) object = upcast(object);
    return member(object);
}

}  // namespace mortwake
