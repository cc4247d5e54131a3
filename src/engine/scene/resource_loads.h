#pragma once
// Background loads of one world.

#include <memory>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/scene/system.h"

namespace mortwake {

/// Finishes background loads on the frame they are due, before that frame's routines run.
class ResourceLoads : public System {
public:
    std::vector<Phase> Phases() const override { return {Phase::Input}; }
    void Run(Phase phase) override;

    void Add(std::shared_ptr<ResourceRequest> request) { pending_.push_back(std::move(request)); }
    int Count() const { return static_cast<int>(pending_.size()); }

private:
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
};

}  // namespace mortwake
