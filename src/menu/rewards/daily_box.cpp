/*
 * Describes DailyBox's base, fields and tap handler; the includes complete its forward-declared
 * types.
 */
#include "menu/rewards/daily_box.h"

#include "engine/core/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(DailyBox, UIUpdateBase, FIELDS(getBtn, timeTxt), METHODS(GetClick));

}  // namespace mortwake
