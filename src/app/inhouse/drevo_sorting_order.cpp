/*
 * Writes one sorting order to the owner's renderers, once at the start with autoPlay or whenever
 * asked, and can log the present values.
 */
#include "app/inhouse/drevo_sorting_order.h"

#include "app/inhouse/drevo_log.h"
#include "engine/core/describe.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(DrevoSortingOrder, Component, FIELDS(sortingOrder, autoPlay), METHODS(SetSortingOrder, GetOrder));

void DrevoSortingOrder::OnStart() {
    if (!autoPlay) return;
    SetSortingOrder();
    // The work is done once, so no further steps are needed; SetSortingOrder can still be called
    // directly.
    SetEnabled(false);
}

void DrevoSortingOrder::SetSortingOrder() {
    for (Renderer* renderer : Owner().GetComponents<Renderer>()) renderer->sortingOrder = sortingOrder;
}

void DrevoSortingOrder::GetOrder() {
    for (Renderer* renderer : Owner().GetComponents<Renderer>()) DrevoLog::Log("当前序列", renderer->sortingOrder);
}

}  // namespace mortwake
