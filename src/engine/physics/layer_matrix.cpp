#include "engine/physics/layer_matrix.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"

namespace mortwake {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

/// A layer number 0..31, or -1.
int ParseLayer(std::string_view word) {
    int layer = -1;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), layer);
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
    for (int other = 0; other < kLayerCount; ++other) SetCollides(layer, other, (mask >> other) & 1u);
}

bool LayerMatrix::Read(std::string_view text) {
    LayerMatrix read = *this;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;

        size_t colon = line.find(':');
        int layer = colon == std::string_view::npos ? -1 : ParseLayer(Trim(line.substr(0, colon)));
        if (layer < 0) {
            log::Error("LayerMatrix: line {} does not start with a layer 0..31 and a colon", lineNumber);
            return false;
        }
        uint32_t mask = 0;
        std::string_view rest = Trim(line.substr(colon + 1));
        if (rest != "none") {
            while (!rest.empty()) {
                size_t space = rest.find_first_of(" \t,");
                int other = ParseLayer(rest.substr(0, space));
                if (other < 0) {
                    log::Error("LayerMatrix: line {} names a layer outside 0..31", lineNumber);
                    return false;
                }
                mask |= 1u << other;
                rest = space == std::string_view::npos ? std::string_view() : Trim(rest.substr(space + 1));
                while (!rest.empty() && rest.front() == ',') rest = Trim(rest.substr(1));
            }
        }
        read.SetMask(layer, mask);
    }
    *this = read;
    return true;
}

}  // namespace mortwake
