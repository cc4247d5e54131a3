/*
 * Keeps one 32-bit row per layer, where bit b of row a says that a meets b. SetMask and Read
 * change rows through SetCollides, which writes both sides of a pair, so the table stays
 * symmetric. Read works on a copy and assigns it only once the whole text has been accepted.
 */
#include "engine/physics/layer_matrix.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace mortwake {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount;
}

/// A layer number 0..31, or -1.
int ParseLayer(std::string_view word) {
    int layer = -1;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), layer);
    // The whole word must be a number in range: "12" gives 12, while "12a" stops before its end
    // and "32" is too large, so both give -1.
    if (error != std::errc() || end != word.data() + word.size() || !ValidLayer(layer)) return -1;
    return layer;
}

}  // namespace

LayerMatrix::LayerMatrix() {
    rows_.fill(kAllLayers);
}

bool LayerMatrix::Collides(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (rows_[a] >> b) & 1u;
}

void LayerMatrix::SetCollides(int a, int b, bool collides) {
    // Checked before the shifts below, which are undefined for a negative count or one of 32 and
    // more.
    if (!ValidLayer(a) || !ValidLayer(b)) {
        log::Warning("LayerMatrix: layers {} and {} are not both in 0..31", a, b);
        return;
    }
    if (collides) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

uint32_t LayerMatrix::Mask(int layer) const {
    return ValidLayer(layer) ? rows_[layer] : 0;
}

void LayerMatrix::SetMask(int layer, uint32_t mask) {
    if (!ValidLayer(layer)) {
        log::Warning("LayerMatrix: layer {} is not in 0..31", layer);
        return;
    }
    // Cleared bits matter too, as they must leave the other layer's row: SetMask(3, 0b10) gives
    // row 1 bit 3 and takes that bit from every other row.
    for (int other = 0; other < kLayerCount; ++other) SetCollides(layer, other, (mask >> other) & 1u);
}

bool LayerMatrix::Read(std::string_view text) {
    std::string error;
    std::optional<Json> json = Json::Parse(text, &error);
    if (!json || !json->IsObject()) {
        log::Error("LayerMatrix: {}", json ? "the rows must be a JSON object" : error);
        return false;
    }
    LayerMatrix read = *this;
    for (const auto& [key, others] : json->Members()) {
        int layer = ParseLayer(key);
        if (layer < 0 || !others.IsArray()) {
            log::Error("LayerMatrix: \"{}\" must be a layer 0..31 with a list of layers", key);
            return false;
        }
        uint32_t mask = 0;
        for (const Json& other : others.Elements()) {
            if (!other.IsInt() || other.AsInt() < 0 || other.AsInt() >= kLayerCount) {
                log::Error("LayerMatrix: layer {} lists something that is not a layer 0..31", layer);
                return false;
            }
            mask |= 1u << other.AsInt();
        }
        // Each member rewrites both sides, so {"1": [2], "2": []} ends with 1 and 2 not meeting.
        read.SetMask(layer, mask);
    }
    *this = read;
    return true;
}

}  // namespace mortwake
