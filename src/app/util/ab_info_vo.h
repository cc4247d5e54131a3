#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mortwake {

/// The record of one asset bundle: its id, name, checksum, size and the bundles it needs.
struct ABInfoVO {
    int id = 0;
    std::string name;
    uint32_t crc = 0;
    uint32_t size = 0;  ///< Bytes.
    std::vector<int> dep;
    std::shared_ptr<void> bundle;  ///< The loaded bundle, once loaded.
};

}  // namespace mortwake
