#pragma once
// A small glTF model with one animation, written out by the tests that read models.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace mortwake {

inline std::string Base64Floats(const std::vector<float>& floats) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> bytes(floats.size() * 4);
    std::memcpy(bytes.data(), floats.data(), bytes.size());
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned value =
            bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[(value >> 18) & 63];
        out += kDigits[(value >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(value >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[value & 63] : '=';
    }
    return out;
}

// A node "Hips" and an animation "Run" that moves it from x 1 to x 2 and turns it 90 degrees about y, in 0.5 s.
inline std::string TestModelText() {
    const float s = std::sqrt(0.5f);
    std::vector<float> data = {0, 0.5f,                     // times
                               1, 0,    0, 2, 0, 0,         // translations
                               0, 0,    0, 1, 0, s, 0, s};  // rotations, x y z w
    std::string text = R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Hips"}],
        "buffers": [{"byteLength": 64, "uri": "data:application/octet-stream;base64,)" +
                       Base64Floats(data) + R"("}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24},
                        {"buffer": 0, "byteOffset": 32, "byteLength": 32}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [0.5]},
                      {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"},
                      {"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC4"}],
        "animations": [{"name": "Run", "samplers": [{"input": 0, "output": 1}, {"input": 0, "output": 2, "interpolation": "STEP"}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                                     {"sampler": 1, "target": {"node": 0, "path": "rotation"}}]}]})";
    return text;
}

}  // namespace mortwake
