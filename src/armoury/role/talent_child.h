#pragma once

#include "armoury/role/develop_talent_child.h"

namespace mortwake {

/// A node of the legacy talent tree: it keeps its selection mark when filled, and a tap on the chosen node does
/// nothing.
class TalentChild : public DevelopTalentChild {
public:
    void Init(TalentData* data, CallBack callback) override { Fill(data, std::move(callback)); }
    void Click() override;
};

}  // namespace mortwake
