#include "engine/nav/nav_walker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mortwake {
namespace {

constexpr int kMaxPath = 512;
constexpr int kMaxCorners = 64;
constexpr int kMaxVisited = 16;
/// Metres below which a move or a distance counts as none.
constexpr float kTiny = 1e-4f;
/// Straight stretches walked in one Advance; the rest waits for the next frame.
constexpr int kStretchesPerAdvance = 4;

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void NavWalker::SetMesh(NavMesh* mesh) {
    mesh_ = mesh;
    meshVersion_ = mesh ? mesh->Version() : 0;
    polygon_ = 0;
    onLink_ = false;
    path_.reserve(kMaxPath);
    localCorners_.reserve(kMaxCorners);
    cornerPolygons_.reserve(kMaxCorners);
    corners_.reserve(kMaxCorners);
    ResetPath();
}

void NavWalker::SetAreas(NavAreaMask areas) {
    if (areas == areas_) return;
    areas_ = areas;
    // On a link the way on is planned from its far end, when the crossing is complete.
    if (HasPath() && !onLink_) Replan();
}

bool NavWalker::Warp(const Vec3& position, float maxDistance) {
    onLink_ = false;
    ResetPath();
    polygon_ = 0;
    if (!mesh_ || !mesh_->Baked()) return false;
    if (!Finite(position)) {
        log::Warning("NavWalker::Warp: the position is not a number");
        return false;
    }
    meshVersion_ = mesh_->Version();
    dtQueryFilter filter;
    mesh_->MakeFilter(areas_, filter);
    Vec3 local = mesh_->ToLocal(position);
    Vec3 extents(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest;
    mesh_->Query()->findNearestPoly(&local.x, &extents.x, &filter, &polygon, &nearest.x);
    if (!polygon || glm::length(nearest - local) > maxDistance) return false;
    polygon_ = polygon;
    local_ = nearest;
    UpdateCorners();
    return true;
}

Vec3 NavWalker::Position() const {
    return mesh_ ? mesh_->ToWorld(local_) : local_;
}
Vec3 NavWalker::Move(const Vec3& displacement) {
    if (!Finite(displacement)) {
        log::Warning("NavWalker::Move: the displacement is not a number");
        return Position();
    }
    Refresh();
    if (!mesh_ || !OnMesh()) return Position();
    Vec3 localStep = glm::inverse(mesh_->Rotation()) * displacement;
    if (onLink_) {
        // Crossing a link is the game's to animate: the agent goes where it is put.
        local_ += localStep;
        return Position();
    }
    MoveLocal(local_ + localStep);
    if (HasPath() && localCorners_.size() > 1 && cornerPolygons_[1] != 0) {
        const NavLinkSettings* link = mesh_->Link(mesh_->LinkOfPolygon(cornerPolygons_[1]));
        if (link && FlatDistance(local_, localCorners_[1]) <= link->radius) EnterLink(1);
    }
    return Position();
}

bool NavWalker::SetDestination(const Vec3& target) {
    if (!Finite(target)) {
        log::Warning("NavWalker::SetDestination: the target is not a number");
        return false;
    }
    Refresh();
    if (!mesh_ || !OnMesh()) {
        ResetPath();
        return false;
    }
    destination_ = mesh_->ToLocal(target);
    if (onLink_) {
        // The way on is found from the link's far end, once the crossing is complete.
        replanAfterLink_ = true;
        return true;
    }
    return Replan();
}

void NavWalker::ResetPath() {
    replanAfterLink_ = false;
    status_ = NavPathStatus::Invalid;
    path_.clear();
    if (!onLink_) UpdateCorners();
}

std::span<const Vec3> NavWalker::Corners() const {
    corners_.clear();
    for (const Vec3& corner : localCorners_) corners_.push_back(mesh_ ? mesh_->ToWorld(corner) : corner);
    if (!corners_.empty()) corners_[0] = Position();
    return corners_;
}

Vec3 NavWalker::SteeringTarget() const {
    if (localCorners_.size() < 2 || !mesh_) return Position();
    return mesh_->ToWorld(localCorners_[1]);
}

float NavWalker::RemainingDistance() const {
    if (!HasPath() || localCorners_.empty()) return 0;
    float total = glm::length(localCorners_[0] - local_);
    for (size_t i = 1; i < localCorners_.size(); ++i) total += glm::length(localCorners_[i] - localCorners_[i - 1]);
    return total;
}

void NavWalker::Advance(float distance) {
    if (!std::isfinite(distance) || distance <= 0) return;
    Refresh();
    if (!mesh_ || !OnMesh() || onLink_ || !HasPath()) return;
    for (int stretch = 0; stretch < kStretchesPerAdvance && distance > kTiny; ++stretch) {
        if (localCorners_.size() < 2) break;
        Vec3 target = localCorners_[1];
        if (cornerPolygons_[1] != 0) {
            const NavLinkSettings* link = mesh_->Link(mesh_->LinkOfPolygon(cornerPolygons_[1]));
            if (link && FlatDistance(local_, target) <= std::max(link->radius, kTiny)) {
                EnterLink(1);
                return;
            }
        }
        float toCorner = glm::length(target - local_);
        if (toCorner <= kTiny) break;
        float step = std::min(distance, toCorner);
        Vec3 before = local_;
        MoveLocal(local_ + (target - local_) * (step / toCorner));
        distance -= step;
        if (glm::length(local_ - before) < kTiny) break;
    }
    if (localCorners_.size() > 1 && cornerPolygons_[1] != 0) {
        const NavLinkSettings* link = mesh_->Link(mesh_->LinkOfPolygon(cornerPolygons_[1]));
        if (link && FlatDistance(local_, localCorners_[1]) <= link->radius) EnterLink(1);
    }
}

NavCrossing NavWalker::Crossing() const {
    NavCrossing crossing = crossing_;
    if (mesh_) {
        crossing.start = mesh_->ToWorld(crossing_.start);
        crossing.end = mesh_->ToWorld(crossing_.end);
    }
    return crossing;
}

void NavWalker::CompleteLink() {
    if (!onLink_) return;
    onLink_ = false;
    local_ = crossing_.end;
    if (replanAfterLink_) {
        replanAfterLink_ = false;
        Vec3 destination = destination_;
        if (Warp(Position(), mesh_->SearchExtents().x)) {
            destination_ = destination;
            Replan();
        }
        return;
    }
    if (mesh_->Version() == meshVersion_ && !path_.empty() && mesh_->Detour()->isValidPolyRef(dtPolyRef(path_[0]))) {
        polygon_ = path_[0];
        Vec3 landed;
        if (dtStatusSucceed(mesh_->Query()->closestPointOnPoly(dtPolyRef(polygon_), &local_.x, &landed.x, nullptr))) {
            local_ = landed;
        }
        UpdateCorners();
        return;
    }
    Relocate();
}

void NavWalker::Refresh() {
    // On a link the agent is off the surface; CompleteLink looks again.
    if (!mesh_ || mesh_->Version() == meshVersion_ || onLink_) return;
    // Tiles under it were rebuilt, and a rebuilt polygon may reuse an old number: find the place afresh.
    Relocate();
}

void NavWalker::Relocate() {
    bool hadPath = HasPath();
    Vec3 destination = destination_;
    if (Warp(Position(), mesh_->SearchExtents().x) && hadPath) {
        destination_ = destination;
        Replan();
    }
}

bool NavWalker::Replan() {
    path_.clear();
    status_ = NavPathStatus::Invalid;
    if (!mesh_ || !OnMesh() || !mesh_->Baked()) {
        UpdateCorners();
        return false;
    }
    dtNavMeshQuery* query = mesh_->Query();
    dtQueryFilter filter;
    mesh_->MakeFilter(areas_, filter);
    Vec3 extents = mesh_->SearchExtents();
    dtPolyRef endPolygon = 0;
    Vec3 end;
    query->findNearestPoly(&destination_.x, &extents.x, &filter, &endPolygon, &end.x);
    if (!endPolygon) {
        UpdateCorners();
        return false;
    }
    dtPolyRef polygons[kMaxPath];
    int count = 0;
    if (dtStatusFailed(
            query->findPath(dtPolyRef(polygon_), endPolygon, &local_.x, &end.x, &filter, polygons, &count, kMaxPath)) ||
        count == 0) {
        UpdateCorners();
        return false;
    }
    path_.assign(polygons, polygons + count);
    status_ = polygons[count - 1] == endPolygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (status_ == NavPathStatus::Complete) {
        destination_ = end;
    }
    UpdateCorners();
    return true;
}

void NavWalker::MoveLocal(const Vec3& target) {
    dtNavMeshQuery* query = mesh_->Query();
    dtQueryFilter filter;
    mesh_->MakeFilter(areas_, filter);
    dtPolyRef visited[kMaxVisited];
    int count = 0;
    Vec3 result;
    if (dtStatusFailed(query->moveAlongSurface(dtPolyRef(polygon_), &local_.x, &target.x, &filter, &result.x, visited,
                                               &count, kMaxVisited)) ||
        count == 0) {
        return;
    }
    polygon_ = visited[count - 1];
    float height = 0;
    if (dtStatusSucceed(query->getPolyHeight(dtPolyRef(polygon_), &result.x, &height))) result.y = height;
    local_ = result;
    uint64_t wide[kMaxVisited];
    for (int i = 0; i < count; ++i) wide[i] = visited[i];
    MergeVisited({wide, size_t(count)});
}

void NavWalker::MergeVisited(std::span<const uint64_t> visited) {
    if (!HasPath()) {
        UpdateCorners();
        return;
    }
    // The last polygon walked through that is still on the path joins the walk to the rest of the path.
    int onPath = -1, walked = -1;
    for (int i = int(visited.size()) - 1; i >= 0 && onPath < 0; --i) {
        auto found = std::find(path_.begin(), path_.end(), visited[i]);
        if (found != path_.end()) {
            onPath = int(found - path_.begin());
            walked = i;
        }
    }
    if (onPath < 0) {
        Replan();
        return;
    }
    int detour = int(visited.size()) - 1 - walked;
    path_.erase(path_.begin(), path_.begin() + onPath);
    path_.insert(path_.begin(), visited.rbegin(), visited.rbegin() + detour);
    if (path_.size() > kMaxPath) path_.resize(kMaxPath);
    UpdateCorners();
}

void NavWalker::UpdateCorners() {
    localCorners_.clear();
    cornerPolygons_.clear();
    localCorners_.push_back(local_);
    cornerPolygons_.push_back(0);
    if (!mesh_ || !HasPath() || path_.empty() || !mesh_->Baked()) return;

    Vec3 from = local_;
    if (onLink_) {
        from = crossing_.end;
        localCorners_.push_back(from);
        cornerPolygons_.push_back(0);
    }
    Vec3 end = destination_;
    dtNavMeshQuery* query = mesh_->Query();
    if (status_ == NavPathStatus::Partial) {
        query->closestPointOnPoly(dtPolyRef(path_.back()), &destination_.x, &end.x, nullptr);
    }
    dtPolyRef polygons[kMaxPath];
    int count = int(std::min<size_t>(path_.size(), kMaxPath));
    for (int i = 0; i < count; ++i) polygons[i] = dtPolyRef(path_[i]);
    float points[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int corners = 0;
    query->findStraightPath(&from.x, &end.x, polygons, count, points, flags, refs, &corners, kMaxCorners);
    // The first corner is where the agent stands, already in the list.
    for (int i = 1; i < corners; ++i) {
        localCorners_.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
        cornerPolygons_.push_back((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? refs[i] : 0);
    }
}

void NavWalker::EnterLink(int cornerIndex) {
    uint64_t link = cornerPolygons_[cornerIndex];
    NavLinkId id = mesh_->LinkOfPolygon(link);
    const NavLinkSettings* settings = mesh_->Link(id);
    if (!settings || !mesh_->LinkActive(id)) {
        // The link closed since the path was found.
        Replan();
        return;
    }
    auto at = std::find(path_.begin(), path_.end(), link);
    if (at == path_.end()) {
        Replan();
        return;
    }
    uint64_t before = at == path_.begin() ? polygon_ : *(at - 1);
    Vec3 start, end;
    if (dtStatusFailed(
            mesh_->Detour()->getOffMeshConnectionPolyEndPoints(dtPolyRef(before), dtPolyRef(link), &start.x, &end.x))) {
        Replan();
        return;
    }
    unsigned char area = 0;
    mesh_->Detour()->getPolyArea(dtPolyRef(link), &area);
    crossing_ = {id, start, end, area, settings->user};
    path_.erase(path_.begin(), at + 1);
    onLink_ = true;
    UpdateCorners();
}

}  // namespace mortwake
