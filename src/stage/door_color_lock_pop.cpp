/*
 * Deals a puzzle of three coloured wires and judges each drag. Show deals afresh through
 * ResetLine; the sockets then report the fixed end, the socket under the pointer and the release.
 * A wrong colour closes the page with the failure callback, and connecting the last wire closes it
 * with the success one. Row r has its left socket at nodes[r] and its right one at nodes[r +
 * kColours].
 */
#include "stage/door_color_lock_pop.h"

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "stage/color_flag_img.h"
#include "stage/color_unlock_flag_img.h"
#include "stage/color_unlock_line.h"

namespace mortwake {

DESCRIBE(DoorColorLockPop, GamePage, FIELDS(configColorSps, flags, nodes, lines));

namespace {

/// Takes an entry at a uniformly random place out of `pool`.
int Draw(std::vector<int>& pool, int& at) {
    at = Random::Shared().Range(0, static_cast<int>(pool.size()));
    // The entry stays in the pool; the caller erases it by its place, which is what allows a
    // rejected draw to be repeated.
    return pool.at(at);
}

}  // namespace

void DoorColorLockPop::Init() {
    GamePage::Init();
    for (int k = 0; k < kColours; ++k) {
        if (ColorFlagImg* lamp = flags.at(k).TryGet()) lamp->Init(configColorSps.at(k));
    }
}

void DoorColorLockPop::Show() {
    GamePage::Show();
    ResetLine();
    Refresh();
}

void DoorColorLockPop::OnBack() {
    // Going back just logs, so the page stays open until success, failure or Abandon.
    log::Error("游戏失败 或 成功才能退出");
}

void DoorColorLockPop::SetCallback(Action<> success, Action<> failed) {
    successAction_ = std::move(success);
    failedAction_ = std::move(failed);
}

void DoorColorLockPop::ResetLine() {
    dragBeginTargetImg_ = {};
    dragEndFlagImg_ = {};
    for (const Ref<ColorFlagImg>& lamp : flags) {
        if (lamp) lamp->ResetFlag();
    }
    for (int r = 0; r < kColours; ++r) {
        // Every wire starts unconnected between its own row's sockets; a row dealt as a match is
        // marked below.
        if (lines.at(r) && nodes.at(r) && nodes.at(r + kColours))
            lines.at(r)->InitFlag(*nodes.at(r), *nodes.at(r + kColours));
    }
    std::vector<int> left{0, 1, 2}, right{0, 1, 2};
    bool noneConnected = true;
    for (int r = 0; r < kColours; ++r) {
        int leftAt = 0, rightAt = 0;
        const int a = Draw(left, leftAt);
        int b = Draw(right, rightAt);
        // If row 0 draws 0 and 0, and row 1 then draws 1 and 1, row 1 draws again until b is 2.
        // That leaves 2 and 1 for row 2, so the redraw never faces a pool holding nothing but the
        // equal colour.
        if (a == b) {
            // Only the first pair of equal colours is dealt connected; a later one is dealt again.
            if (noneConnected) {
                if (lines.at(r) && nodes.at(r) && nodes.at(r + kColours))
                    lines.at(r)->SetSuccess(*nodes.at(r), *nodes.at(r + kColours));
                if (ColorFlagImg* lamp = flags.at(a).TryGet()) lamp->SetSuccess();
            } else {
                while (b == a) b = Draw(right, rightAt);
            }
            noneConnected = false;
        }
        ColorUnlockFlagImg* head = nodes.at(r).TryGet();
        ColorUnlockFlagImg* tail = nodes.at(r + kColours).TryGet();
        if (head && tail && lines.at(r)) {
            head->InitColor(configColorSps.at(a), a);
            tail->InitColor(configColorSps.at(b), b);
            head->SetLine(*lines.at(r));
            tail->SetLine(*lines.at(r));
        }
        // Erased only now, because a redraw may have changed rightAt.
        left.erase(left.begin() + leftAt);
        right.erase(right.begin() + rightAt);
    }
    RedrawLines();
}

void DoorColorLockPop::DragBegin(ColorUnlockFlagImg& fixedEnd) {
    dragBeginTargetImg_ = &fixedEnd;
}

void DoorColorLockPop::PointEnter(ColorUnlockFlagImg& socket) {
    dragEndFlagImg_ = &socket;
}

void DoorColorLockPop::PointExit() {
    dragEndFlagImg_ = {};
}

void DoorColorLockPop::DragEnd() {
    ColorUnlockFlagImg* fixed = dragBeginTargetImg_.TryGet();
    ColorUnlockFlagImg* dropped = dragEndFlagImg_.TryGet();
    // Forgotten before any outcome, so a later release cannot reuse this drag's fixed end.
    dragBeginTargetImg_ = {};
    // A release over no socket, or over the fixed one, costs nothing: the wire springs back.
    if (!fixed || !dropped || dropped == fixed) {
        RedrawLines();
        return;
    }
    if (dropped->KEY() != fixed->KEY()) {
        SetFailed();
        return;
    }
    // The wire belongs to the fixed socket's row but may end in another. If the left socket of row
    // 0 has colour 1 and is joined to the right socket of row 2, wire 0 crosses over and lamp 1
    // lights.
    if (ColorUnlockLine* wire = fixed->imgLine.TryGet()) wire->SetSuccess(*fixed, *dropped);
    if (ColorFlagImg* lamp = flags.at(fixed->KEY()).TryGet()) lamp->SetSuccess();
    if (AllConnected()) SetSuccess();
}

bool DoorColorLockPop::AllConnected() const {
    for (const Ref<ColorUnlockLine>& wire : lines) {
        // A null wire counts as unconnected, so the lock cannot succeed without all its wires.
        if (!wire || !wire->IsSuccess()) return false;
    }
    return true;
}

void DoorColorLockPop::RedrawLines() {
    for (const Ref<ColorUnlockLine>& wire : lines) {
        if (wire) wire->Refresh();
    }
}

void DoorColorLockPop::SetSuccess() {
    // The page closes first, so the callback runs after Close has returned.
    Close();
    if (successAction_) successAction_();
}

void DoorColorLockPop::SetFailed() {
    Close();
    if (failedAction_) failedAction_();
}

void DoorColorLockPop::Abandon() {
    // Both callbacks are dropped before closing, so abandoning reports neither outcome.
    successAction_ = {};
    failedAction_ = {};
    Close();
}

}  // namespace mortwake
