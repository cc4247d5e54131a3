/*
 * Turns a contact with a sender into a global message that carries the sender's tag, and ignores
 * everything else it touches.
 */
#include "stage/trigger_evnt_rceiver.h"

#include "app/global_message.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "stage/trigger_evnt_sender.h"

namespace mortwake {

DESCRIBE(TriggerEvntRceiver, Component, FIELDS(hideAfterTrigger));

void TriggerEvntRceiver::OnTriggerEnter(Collider& other) {
    TriggerEvntSender* sender = other.Owner().GetComponent<TriggerEvntSender>();
    if (!sender) return;
    // Comes after the sender check, so other contacts don't use up the single shot.
    if (hideAfterTrigger) {
        for (Collider* own : Owner().GetComponents<Collider>()) own->SetEnabled(false);
    }
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(sender->tag);
}

}  // namespace mortwake
