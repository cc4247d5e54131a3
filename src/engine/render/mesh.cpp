/*
 * Keeps triangle data in plain lists and copies it to GL buffers when it is next bound. Edits go
 * into the lists, MarkChanged raises the dirty flag, and Bind uploads before it binds, so several
 * edits between two draws cost one upload. GL names belong to one device generation: Bind forgets
 * names from an older one and uploads again from the lists, which remain the source of truth. The
 * shape builders at the end fill the same lists from flat quads and triangles.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/device.h"

namespace mortwake {
namespace {

/// The interleaved layout the shaders read; attribute locations are the Shader's.
struct Vertex {
    // Fourteen floats, 56 bytes a vertex, so 65536 vertices take the 3.5 MB named below. Upload
    // hands GL the offset of each field; a new field needs an attribute and a write in the loop
    // there.
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
    Vec2 uv2;
};

/// The most vertices whose upload buffer is kept for the next upload (3.5 MB).
constexpr size_t kKeptUploadVertices = 1 << 16;

enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kUv2 = 4 };

}  // namespace

Mesh::~Mesh() {
    Release();
}

// Copies the lists but not the GL names, which keep their defaults of 0. Two meshes holding the
// same names would each delete them. The copy starts dirty and gets its own buffers at its first
// Bind.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      uvs2(other.uvs2),
      colors(other.colors),
      boneIndices(other.boneIndices),
      boneWeights(other.boneWeights),
      bindPoses(other.bindPoses),
      boneNames(other.boneNames),
      indices(other.indices),
      subMeshes(other.subMeshes),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    // The old GL objects are released first, and dirty_ makes the next Bind create new ones from
    // the new lists.
    Release();
    Mesh copy(other);
    name = std::move(copy.name);
    positions = std::move(copy.positions);
    normals = std::move(copy.normals);
    uvs = std::move(copy.uvs);
    uvs2 = std::move(copy.uvs2);
    colors = std::move(copy.colors);
    boneIndices = std::move(copy.boneIndices);
    boneWeights = std::move(copy.boneWeights);
    bindPoses = std::move(copy.bindPoses);
    boneNames = std::move(copy.boneNames);
    indices = std::move(copy.indices);
    subMeshes = std::move(copy.subMeshes);
    bounds_ = copy.bounds_;
    dynamic_ = copy.dynamic_;
    dirty_ = true;
    return *this;
}

SubMesh Mesh::GetSubMesh(size_t index) const {
    // Without sub-meshes the index is ignored and the whole index list is returned; otherwise an
    // index past the end throws.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return subMeshes.at(index);
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than from zero keeps the origin out of the box when the
    // mesh lies away from it.
    Vec3 least = positions.front(), most = positions.front();
    for (const Vec3& position : positions) {
        least = glm::min(least, position);
        most = glm::max(most, position);
    }
    bounds_ = Bounds::FromMinMax(least, most);
}

void Mesh::MarkChanged() {
    dirty_ = true;
    RecalculateBounds();
}

// Spares the pass over all positions. The given bounds are taken as they are, so they must enclose
// the new positions.
void Mesh::MarkChanged(const Bounds& bounds) {
    dirty_ = true;
    bounds_ = bounds;
}

void Mesh::Release() {
    // Names are deleted only while the context that made them is current in the device's count.
    // After a context loss the same numbers may belong to objects of the new context, so they are
    // just forgotten.
    if (vertexArray_ && generation_ == Device::Generation() && Device::Ready()) {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    vertexArray_ = vertexBuffer_ = indexBuffer_ = 0;
    uploadedVertices_ = uploadedIndices_ = 0;
}

bool Mesh::Bind() {
    // Callers must not draw after false: nothing was bound, and the previously bound vertex array
    // is still in place.
    if (positions.empty() || indices.empty()) return false;
    if (generation_ != Device::Generation()) {
        vertexArray_ = vertexBuffer_ = indexBuffer_ = 0;  // Names of a lost context.
        uploadedVertices_ = uploadedIndices_ = 0;
        generation_ = Device::Generation();
        dirty_ = true;
    }
    if (dirty_) Upload();
    glBindVertexArray(vertexArray_);
    return true;
}

void Mesh::Upload() {
    dirty_ = false;
    // Bent bodies upload every drawn frame: one buffer, kept between uploads, spares an allocation and its
    // clearing each time. Every field of every vertex is written below.
    static std::vector<Vertex> vertices;
    // From here to the swap below the buffer holds this mesh's vertices only. It is shared by all
    // meshes, so uploads must not overlap.
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.position = positions[i];
        // Optional lists may be missing or short; the vertices they don't reach get an upward
        // normal, zero coordinates and white.
        vertex.normal = i < normals.size() ? normals[i] : Vec3(0, 1, 0);
        vertex.uv = i < uvs.size() ? uvs[i] : Vec2(0);
        vertex.color = i < colors.size() ? colors[i] : Vec4(1);
        vertex.uv2 = i < uvs2.size() ? uvs2[i] : Vec2(0);
    }
    // The vertex array records the attribute layout and the index buffer, so this setup runs once
    // for each set of GL names.
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        auto attribute = [](GLuint location, GLint components, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(kPosition, 3, offsetof(Vertex, position));
        attribute(kNormal, 3, offsetof(Vertex, normal));
        attribute(kUv, 2, offsetof(Vertex, uv));
        attribute(kColor, 4, offsetof(Vertex, color));
        attribute(kUv2, 2, offsetof(Vertex, uv2));
        // Must come while this vertex array is bound, because the index buffer binding is part of
        // its state.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    }
    glBindVertexArray(vertexArray_);
    // The array buffer binding, unlike the index buffer's, is not stored in the vertex array and
    // has to be made again before the data calls.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    size_t vertexBytes = vertices.size() * sizeof(Vertex);
    // Rewriting in place when the size holds spares the driver a new allocation every frame.
    if (dynamic_ && uploadedVertices_ == vertices.size()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices.data(), usage);
    }
    // Taken before the swap below empties the list. The next upload compares against it to choose
    // between rewriting and allocating.
    uploadedVertices_ = vertices.size();
    // A street's still props, joined, are far larger than any body; their buffer is not kept.
    if (vertices.capacity() > kKeptUploadVertices) std::vector<Vertex>().swap(vertices);
    if (dynamic_ && uploadedIndices_ == indices.size()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                        indices.data());
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), usage);
    }
    uploadedIndices_ = indices.size();
}

namespace {

/// Appends a flat quad a, b, c, d given clockwise as seen from its front.
void AddQuad(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    // The order of the corners decides the normal: a (0, 0, 0), b (0, 1, 0), c (1, 1, 0) gives (0,
    // 0, -1). Reversing the corners would flip both facing and light.
    Vec3 normal = math::Normalize(glm::cross(b - a, c - a));
    const Vec3 corners[4] = {a, b, c, d};
    // Corner a is the lower left of the picture and b the upper left, since v = 0 is the top row.
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        mesh.positions.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uvs[i]);
        mesh.colors.push_back(color.ToVec4());
    }
    // Two triangles share the diagonal from a to c. The indices are offset by the vertices already
    // present: a box's second face starts at 4.
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
}

void AddTriangle(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    Vec3 normal = math::Normalize(glm::cross(b - a, c - a));
    for (const Vec3& corner : {a, b, c}) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(Vec2(0));
        mesh.colors.push_back(color.ToVec4());
    }
    for (uint32_t index : {0u, 1u, 2u}) mesh.indices.push_back(first + index);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const Vec3& size, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    Vec3 h = size * 0.5f;
    // Each face clockwise seen from outside.
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, color);  // -z
    AddQuad(*mesh, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, color);      // +z
    AddQuad(*mesh, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, color);  // -x
    AddQuad(*mesh, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, color);      // +x
    AddQuad(*mesh, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, color);      // +y
    AddQuad(*mesh, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, color);  // -y
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(const Vec2& size, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    Vec2 h = size * 0.5f;
    // Corners run from -z to +z along the left edge, which turns the normal to +y and puts the
    // picture's top at +z.
    AddQuad(*mesh, {-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}, color);
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    AddQuad(*mesh, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Color::White());
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float bottomRadius, float topRadius, float height, int sides, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    // Fewer than three sides would enclose no volume.
    sides = std::max(sides, 3);
    auto ring = [&](int i, float radius, float y) {
        // Side i starts at angle i / sides of a full turn, measured from +z towards +x. With 4
        // sides, i = 1 lies on +x.
        float angle = 2 * math::kPi * static_cast<float>(i) / static_cast<float>(sides);
        return Vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
    };
    for (int i = 0; i < sides; ++i) {
        Vec3 b0 = ring(i, bottomRadius, 0), b1 = ring(i + 1, bottomRadius, 0);
        Vec3 t0 = ring(i, topRadius, height), t1 = ring(i + 1, topRadius, height);
        // A cone's upper ring falls into one point, so each side is a single triangle and there is
        // no lid.
        if (topRadius > 0) {
            AddQuad(*mesh, b1, t1, t0, b0, color);
            AddTriangle(*mesh, Vec3(0, height, 0), t0, t1, color);
        } else {
            AddTriangle(*mesh, b1, Vec3(0, height, 0), b0, color);
        }
        // The base runs b1 then b0, opposite to the lid's t0 then t1, so that it faces down.
        AddTriangle(*mesh, Vec3(0), b1, b0, color);
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace mortwake
