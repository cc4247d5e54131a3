#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mortwake {

/// Which of the 32 layers meet which: a symmetric table that filters contacts and trigger overlaps.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    /// Every layer meets every layer.
    LayerMatrix();

    bool Collides(int a, int b) const;
    /// Sets both (a, b) and (b, a). A layer outside 0..31 logs and changes nothing.
    void SetCollides(int a, int b, bool collides);
    /// The layers that `layer` meets, one bit each; 0 for a layer outside 0..31.
    uint32_t Mask(int layer) const;
    /// Makes `layer` meet exactly the layers in `mask`, and each of those meet it back.
    void SetMask(int layer, uint32_t mask);

    /// Reads JSON (comments allowed) such as {"31": [8], "12": [0, 8, 9]}: each member makes its layer meet exactly
    /// the layers listed, and those meet it back; later members win. Layers not named keep their row. Returns false,
    /// logging why and changing nothing, on text it cannot read.
    bool Read(std::string_view text);

    friend bool operator==(const LayerMatrix&, const LayerMatrix&) = default;

private:
    std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace mortwake
