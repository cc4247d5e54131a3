/*
 * Describes the Type field, the key under which UIGunModel::Init files the anchor.
 */
#include "armoury/ui_gun_model_tran.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(UIGunModelTran, Component, FIELDS(Type));

}  // namespace mortwake
