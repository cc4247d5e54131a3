/*
 * Runs a fetch-and-deliver task in two phases told apart by currentIndex. At -1 the open objects
 * wait for the player; touching one records its index, moves its model to the carrier's back and
 * freezes the others. Entering the target area then completes the carried object and either
 * finishes the task or reopens the frozen ones for the next trip.
 */
#include "stage/transport_object_task.h"

#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(TransportObjectTask, TriggerTargetTask, FIELDS(TargetArea, currentIndex));

namespace {

// Metres and degrees in the back socket's frame: the load stands upright against the back, below the shoulders and
// over the holstered guns, its broad side to the camera behind.
constexpr Vec3 kCarriedOffset{0, -0.3f, -0.08f};
constexpr Vec3 kCarriedTurn{0, 0, 8};

// Climbs from the carrier through its parents and searches below each one, so the touching
// collider may sit anywhere in the character's hierarchy. A "Chest" without the socket doesn't end
// the climb; null means that no level had both.
SceneObject* BackSocket(SceneObject& carrier) {
    for (SceneObject* up = &carrier; up; up = up->Parent()) {
        if (SceneObject* chest = up->FindDeep("Chest")) {
            if (SceneObject* back = chest->Find(TransportObjectTask::kBackSocket)) return back;
        }
    }
    return nullptr;
}

}  // namespace

void TransportObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    currentIndex = -1;
    if (TaskTrigger* area = TargetArea.TryGet())
        area->Init({this, &TransportObjectTask::EnterTargetArea}, {}, {}, TaskTriggerType::COLLIDER);
    BindEach(TargetObjects, false);
}

std::vector<TaskTrigger*> TransportObjectTask::Triggers() const {
    std::vector<TaskTrigger*> all;
    if (TargetArea) all.push_back(TargetArea.TryGet());
    for (TaskTrigger* object : Live(TargetObjects)) all.push_back(object);
    return all;
}

// Marks what the player needs next: the open objects while nothing is carried, otherwise the area,
// and that only while it is enabled.
std::vector<Ref<SceneObject>> TransportObjectTask::CollectTargetPoints() {
    std::vector<Ref<SceneObject>> points;
    if (currentIndex == -1) {
        AddOpenPoints(TargetObjects, points);
    } else if (TaskTrigger* area = TargetArea.TryGet(); area && area->State == ProcessState::Enable) {
        points.emplace_back(&area->Owner());
    }
    return points;
}

void TransportObjectTask::OnTargetEnter(Collider* other, int index) {
    if (IsPlayer(other)) {
        TaskTrigger* picked = TargetObjects.at(index).TryGet();
        if (picked && picked->State == ProcessState::Enable) {
            currentIndex = index;
            picked->OnSelect();
            // The model has to leave the object before the object is switched off, or it would
            // vanish with it.
            ShowCarried(picked->Owner(), other->Owner());
            picked->Owner().SetActive(false);  // carried
            for (TaskTrigger* object : Live(TargetObjects)) {
                if (object->State == ProcessState::Enable) object->OnFreeze();
            }
        }
    }
    const auto points = CollectTargetPoints();
    RefreshTargetPoints(&points);
}

void TransportObjectTask::EnterTargetArea(Collider* other) {
    // Walking through the area empty-handed does nothing.
    if (!IsPlayer(other) || currentIndex == -1) return;
    TaskTrigger* carried = TargetObjects.at(currentIndex).TryGet();
    if (carried && carried->State == ProcessState::Active) carried->OnComplete(false);
    PutDownCarried();
    // The carried object is completed before this count, so the last delivery is included: with
    // two of three done earlier, it makes 3 >= 3 and the task ends.
    if (DoneCount() >= TotalCount()) {
        RefreshProgress();
        OnComplete();
        return;
    }
    currentIndex = -1;
    // Only the objects in Freezing are reopened; completed ones keep their state.
    for (TaskTrigger* object : Live(TargetObjects)) {
        if (object->State == ProcessState::Freezing) object->OnActivate();
    }
    RefreshProgress();
}

void TransportObjectTask::ShowCarried(SceneObject& picked, SceneObject& carrier) {
    SceneObject* model = picked.Find(kModelName);
    SceneObject* back = BackSocket(carrier);
    if (!model || !back) return;
    model->SetParent(back, false);
    // Set after the change of parent, because the pose is relative to the back socket.
    model->SetLocalPose(kCarriedOffset, math::FromEuler(kCarriedTurn));
    carriedModel_ = model;
    carriedHome_ = &picked;
}

void TransportObjectTask::PutDownCarried() {
    SceneObject* model = carriedModel_.TryGet();
    SceneObject* home = carriedHome_.TryGet();
    // The home object was switched off at pick-up, so the model is hidden once it is back under
    // it. If the home is gone, the model itself is switched off instead of staying on the
    // carrier's back.
    if (model && home) {
        model->SetParent(home, false);
        model->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    } else if (model) {
        model->SetActive(false);
    }
    carriedModel_ = nullptr;
    carriedHome_ = nullptr;
}

void TransportObjectTask::OnComplete() {
    ObjectTask::OnComplete();
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnComplete(true);
}

}  // namespace mortwake
