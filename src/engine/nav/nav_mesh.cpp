/*
 * Bakes triangles into a tiled walkable surface with Recast, keeps it changeable through Detour's
 * tile cache, and answers nearest-point and path queries on it. Bake samples the triangles into
 * storeys per tile, stores these in the cache and builds mesh tiles from them; Process runs during
 * such a build to set area flags and add links. Link and obstacle changes are recorded first and
 * reach the mesh in Update, except opening or closing a link, which acts at once. Links and
 * obstacles are kept apart from the baked tiles, so the next Bake takes them in. Queries find
 * nothing until a Bake has succeeded.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

namespace mortwake {
namespace {

/// Storeys of walkable surface one tile column may hold.
constexpr int kLayersPerTile = 8;
// A longer way is cut to its first 512 polygons; its last polygon is then not the goal's, so
// CalculatePath reports it as Partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;
// Nodes one search may open. When they run out, the search settles for the way to the polygon it
// found nearest the goal.
constexpr int kQueryNodes = 4096;
/// Bits of a 32-bit polygon reference that number tiles and polygons together; the rest tell reuses apart.
constexpr int kTileAndPolygonBits = 22;
/// Recast's marks for unwalkable and for walkable of no particular area; ours are stored as area + 1.
constexpr unsigned char kRecastNull = 0;
constexpr unsigned char kRecastWalkable = 63;

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Gives the smallest power of two not below `value`: 800 gives 1024, and 1 or less gives 1.
int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Log2(int power) {
    int bits = 0;
    while ((1 << bits) < power) ++bits;
    return bits;
}

// One bit per area, so a NavAreaMask can be matched directly against polygon flags. Area 9 gives
// 512; area 15 gives 32768, the highest bit 16-bit flags can hold.
unsigned short AreaFlag(int area) {
    return static_cast<unsigned short>(1u << area);
}

/// Keeps tile layers as they are: they are small, and the cache holds them for the level's life only.
struct PlainCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, compressedSize);
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Detour objects come from its own allocator, so they must go back through the matching dtFree
// call; a plain delete would not pair with it.
struct TileCacheDeleter {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};
struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

}  // namespace

// Checks the whole input before appending anything, so a rejected call leaves the geometry as it
// was. Calls add up: the new vertices go behind those already held, and their indices are shifted
// to match.
void NavGeometry::AddTriangles(std::span<const Vec3> source, std::span<const uint32_t> sourceIndices,
                               const Mat4& toMesh, int area) {
    if (sourceIndices.size() % 3 != 0) {
        log::Warning("NavGeometry: {} indices do not make whole triangles", sourceIndices.size());
        return;
    }
    for (uint32_t index : sourceIndices) {
        if (index >= source.size()) {
            log::Warning("NavGeometry: index {} is past the {} vertices", index, source.size());
            return;
        }
    }
    // With 4 vertices already held, a source index of 2 becomes 6.
    auto base = uint32_t(vertices.size());
    for (const Vec3& v : source) vertices.push_back(Vec3(toMesh * Vec4(v, 1)));
    for (uint32_t index : sourceIndices) indices.push_back(base + index);
    // resize fills only the triangles just added, so earlier ones keep their areas. An area of 20
    // is stored as 15, and -1 as the 0xff mark.
    areas.resize(indices.size() / 3,
                 area == kNavNotWalkable ? kNotWalkableMark : uint8_t(std::clamp(area, 0, kNavAreaCount - 1)));
}

// The box is centred on the origin of `toMesh`. The first two faces are the top: corners 4, 7, 6
// give a normal along +y, which RasterizeTile needs to count them as walkable. The underside's
// normal points down.
void NavGeometry::AddBox(const Vec3& size, const Mat4& toMesh, int area) {
    Vec3 h = size * 0.5f;
    const Vec3 corners[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                             {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Each face is clockwise seen from outside, the front of a face in this world.
    static constexpr uint32_t kFaces[36] = {4, 7, 6, 4, 6, 5, 0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1,
                                            3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};
    AddTriangles(corners, kFaces, toMesh, area);
}

struct NavMesh::Impl {
    // A slot's place in `links` plus one is its id. Removal only clears `alive`, so the places of
    // later links, and with them their ids, never shift.
    struct LinkSlot {
        NavLinkSettings settings;
        bool alive = false;
        bool active = true;
    };

    // Kept whether or not the cache holds it, since a new bake starts an empty cache that must be
    // refilled from here. `ref` belongs to the current cache; 0 means it is not in there.
    struct Obstacle {
        bool alive = false;
        bool box = false;
        Vec3 centre{0}, halfExtents{0};
        float radius = 0, height = 0, yawRadians = 0;
        dtObstacleRef ref = 0;
    };

    /// Gives each polygon of a rebuilt tile its area's flag, and adds the links that start in the tile.
    struct Process : dtTileCacheMeshProcess {
        Impl* impl = nullptr;
        std::vector<float> verts, radii;
        std::vector<unsigned char> directions, areas;
        std::vector<unsigned short> flags;
        std::vector<unsigned int> ids;

        // The cache calls this for a storey after its polygons are made and before Detour packs
        // them into a tile, so what is written to `params` and the two arrays ends up in that
        // tile.
        void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
            // The storeys' heights are the tops of the voxels over a surface, one cell above it; lowered by that
            // cell, the mesh lies on the surface and what stands on it has its feet on the ground.
            params->bmin[1] -= params->ch;
            params->bmax[1] -= params->ch;
            for (int i = 0; i < params->polyCount; ++i) {
                // Undoes the area + 1 used when sampling: 10 becomes area 9. The general walkable
                // mark, 63, is taken out first, as the clamp would turn it into area 15.
                int area = polyAreas[i] == kRecastWalkable ? 0 : std::clamp(polyAreas[i] - 1, 0, kNavAreaCount - 1);
                polyAreas[i] = static_cast<unsigned char>(area);
                polyFlags[i] = AreaFlag(area);
            }
            verts.clear(), radii.clear(), directions.clear(), areas.clear(), flags.clear(), ids.clear();
            // Detour stores a link in the tile its start lies in, so only the start is tested.
            // Height is left out here: each storey of the tile is offered the link, and Detour
            // drops it where the start is outside the storey's height range.
            for (size_t i = 0; i < impl->links.size(); ++i) {
                const LinkSlot& slot = impl->links[i];
                const Vec3& start = slot.settings.start;
                if (!slot.alive || start.x < params->bmin[0] || start.x > params->bmax[0] ||
                    start.z < params->bmin[2] || start.z > params->bmax[2]) {
                    continue;
                }
                const Vec3& end = slot.settings.end;
                verts.insert(verts.end(), {start.x, start.y, start.z, end.x, end.y, end.z});
                radii.push_back(slot.settings.radius);
                directions.push_back(slot.settings.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
                areas.push_back(static_cast<unsigned char>(slot.settings.area));
                // Flag 0 matches no filter, so a link closed earlier stays closed when its tile is
                // rebuilt.
                flags.push_back(slot.active ? AreaFlag(slot.settings.area) : 0);
                // One past the index, the same number AddLink returns. LinkOfPolygon can hand it
                // back as an id, and 0 stays free to mean no link.
                ids.push_back(static_cast<unsigned int>(i + 1));
            }
            // Detour reads these arrays after process has returned, so they must be members; local
            // vectors would be gone by then.
            params->offMeshConVerts = verts.data();
            params->offMeshConRad = radii.data();
            params->offMeshConDir = directions.data();
            params->offMeshConAreas = areas.data();
            params->offMeshConFlags = flags.data();
            params->offMeshConUserID = ids.data();
            params->offMeshConCount = static_cast<int>(ids.size());
        }
    };

    NavBakeSettings settings;
    bool baked = false;
    uint32_t version = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    // The cache keeps pointers to the compressor, allocator and process, and the query one to the
    // mesh. Members are destroyed in reverse order, so each must be declared before what points to
    // it.
    PlainCompressor compressor;
    dtTileCacheAlloc allocator;
    Process process;
    std::unique_ptr<dtTileCache, TileCacheDeleter> cache;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    float origin[3] = {0, 0, 0};
    float tileWorld = 1;
    int tilesX = 0, tilesZ = 0;

    std::vector<LinkSlot> links;
    std::vector<Obstacle> obstacles;
    /// Tiles to rebuild on the next Update, as x + z * tilesX.
    std::vector<int> dirtyTiles;
    // Set when the cache has been given an obstacle request; without it Update skips the cache
    // altogether.
    bool obstaclesChanged = false;
    // Working space that const path searches write to, kept to save allocating on each call.
    // Searches on one mesh share it and the query, so they must run one at a time.
    mutable std::vector<dtPolyRef> pathPolygons = std::vector<dtPolyRef>(kMaxPathPolygons);
    mutable std::vector<float> cornerPoints = std::vector<float>(kMaxCorners * 3);

    // `process` holds a bare pointer to this object, so an Impl must stay at one address for life;
    // NavMesh keeps it behind a unique_ptr.
    Impl() { process.impl = this; }

    // --- Baking ---------------------------------------------------------------------------------------------

    static bool Usable(const NavGeometry& geometry) {
        // The later steps index the vertices and areas unchecked and take the address of vertex 0,
        // so empty or mismatched arrays have to be stopped here.
        if (geometry.indices.empty() || geometry.indices.size() % 3 != 0 ||
            geometry.areas.size() != geometry.indices.size() / 3) {
            log::Error("NavMesh::Bake: the geometry holds no whole triangles");
            return false;
        }
        for (uint32_t index : geometry.indices) {
            if (index >= geometry.vertices.size()) {
                log::Error("NavMesh::Bake: an index is past the vertices");
                return false;
            }
        }
        for (const Vec3& v : geometry.vertices) {
            if (!Finite(v)) {
                log::Error("NavMesh::Bake: a vertex is not a number");
                return false;
            }
        }
        return true;
    }

    // Turns metres into cells, rounded to the agent's disadvantage: height and radius up, climb
    // down. With the default settings the agent is 18 cells high, 2 wide in radius, and climbs 4.
    rcConfig TileConfig() const {
        rcConfig config{};
        config.cs = settings.cellSize;
        config.ch = settings.cellHeight;
        config.walkableSlopeAngle = settings.maxSlope;
        config.walkableHeight = int(std::ceil(settings.agentHeight / config.ch));
        config.walkableClimb = int(std::floor(settings.agentClimb / config.ch));
        config.walkableRadius = int(std::ceil(settings.agentRadius / config.cs));
        config.maxEdgeLen = int(12 / config.cs);
        config.maxSimplificationError = 1.3f;
        config.minRegionArea = 8 * 8;
        config.mergeRegionArea = 20 * 20;
        config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
        config.tileSize = settings.tileCells;
        // Neighbouring cells beyond the tile's edge are sampled too, so that erosion by the
        // agent's radius sees walls just outside it. By default the border is 2 + 3 = 5 cells, and
        // the sampled width 48 + 10 = 58.
        config.borderSize = config.walkableRadius + 3;
        config.width = config.tileSize + 2 * config.borderSize;
        config.height = config.width;
        return config;
    }

    // Lays out the tile grid and starts an empty cache, mesh and query over it, dropping the
    // former ones. Reads `settings`, so Bake must store them first. After a failure, the old
    // surface is gone.
    bool Create(const float* bmin, const float* bmax) {
        float cs = settings.cellSize;
        int cellsX = int(std::ceil((bmax[0] - bmin[0]) / cs));
        int cellsZ = int(std::ceil((bmax[2] - bmin[2]) / cs));
        // Rounded up so the last tile covers the remainder: 20 m at 0.2 m a cell is 100 cells, and
        // (100 + 47) / 48 gives 3 tiles. A flat extent of 0 still gets one.
        tilesX = std::max(1, (cellsX + settings.tileCells - 1) / settings.tileCells);
        tilesZ = std::max(1, (cellsZ + settings.tileCells - 1) / settings.tileCells);
        tileWorld = settings.tileCells * cs;
        dtVcopy(origin, bmin);

        // The bits that number tiles are taken from those that number polygons. 10 by 10 tiles
        // with 8 storeys make 800, rounded up to 1024, which takes 10 bits and leaves 12, or 4096
        // polygons a tile.
        int maxTiles = NextPowerOfTwo(tilesX * tilesZ * kLayersPerTile);
        int tileBits = Log2(maxTiles);
        // At 14 bits, 8 are left, or 256 polygons a tile; larger grids are refused rather than
        // leave fewer.
        if (tileBits > 14) {
            log::Error("NavMesh::Bake: {} by {} tiles are too many; make the cells or tiles larger", tilesX, tilesZ);
            return false;
        }
        dtTileCacheParams cacheParams{};
        dtVcopy(cacheParams.orig, bmin);
        cacheParams.cs = cs;
        cacheParams.ch = settings.cellHeight;
        cacheParams.width = settings.tileCells;
        cacheParams.height = settings.tileCells;
        cacheParams.walkableHeight = settings.agentHeight;
        cacheParams.walkableRadius = settings.agentRadius;
        cacheParams.walkableClimb = settings.agentClimb;
        cacheParams.maxSimplificationError = 1.3f;
        cacheParams.maxTiles = tilesX * tilesZ * kLayersPerTile;
        cacheParams.maxObstacles = settings.maxObstacles;
        cache.reset(dtAllocTileCache());
        if (!cache || dtStatusFailed(cache->init(&cacheParams, &allocator, &compressor, &process))) {
            log::Error("NavMesh::Bake: the tile cache could not start");
            return false;
        }

        dtNavMeshParams meshParams{};
        dtVcopy(meshParams.orig, bmin);
        meshParams.tileWidth = tileWorld;
        meshParams.tileHeight = tileWorld;
        meshParams.maxTiles = maxTiles;
        meshParams.maxPolys = 1 << (kTileAndPolygonBits - tileBits);
        mesh.reset(dtAllocNavMesh());
        query.reset(dtAllocNavMeshQuery());
        if (!mesh || dtStatusFailed(mesh->init(&meshParams)) || !query ||
            dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
            log::Error("NavMesh::Bake: the mesh could not start");
            return false;
        }
        return true;
    }

    /// Samples the triangles over one tile into storeys and hands them to the cache.
    void RasterizeTile(const NavGeometry& geometry, int tx, int tz, const float* bmin, const float* bmax) {
        rcContext context(false);
        rcConfig config = TileConfig();
        // By default 5 cells of 0.2 m, so 1 m is added on each side of the 9.6 m tile. It must be
        // the same border that config.width counts, or cells and bounds disagree.
        float border = config.borderSize * config.cs;
        config.bmin[0] = bmin[0] + tx * tileWorld - border;
        config.bmin[1] = bmin[1];
        config.bmin[2] = bmin[2] + tz * tileWorld - border;
        config.bmax[0] = bmin[0] + (tx + 1) * tileWorld + border;
        config.bmax[1] = bmax[1];
        config.bmax[2] = bmin[2] + (tz + 1) * tileWorld + border;

        std::vector<int> triangles;
        std::vector<unsigned char> triangleAreas;
        float walkableNormalY = std::cos(settings.maxSlope * math::kDegToRad);
        for (size_t t = 0; t < geometry.indices.size() / 3; ++t) {
            const Vec3& a = geometry.vertices[geometry.indices[t * 3]];
            const Vec3& b = geometry.vertices[geometry.indices[t * 3 + 1]];
            const Vec3& c = geometry.vertices[geometry.indices[t * 3 + 2]];
            // Compares bounding boxes in x and z only, since a tile spans the full height. A
            // triangle near a seam is kept for several tiles, which their borders need.
            if (std::max({a.x, b.x, c.x}) < config.bmin[0] || std::min({a.x, b.x, c.x}) > config.bmax[0] ||
                std::max({a.z, b.z, c.z}) < config.bmin[2] || std::min({a.z, b.z, c.z}) > config.bmax[2]) {
                continue;
            }
            // The indices still refer to the full vertex array, which is why all vertices are
            // passed to the rasterizer below.
            for (int k = 0; k < 3; ++k) triangles.push_back(int(geometry.indices[t * 3 + k]));
            Vec3 normal = math::Normalize(glm::cross(b - a, c - a));
            // At a maxSlope of 45 the normal's y must exceed about 0.707. A triangle that fails is
            // still rasterized with the null area, so it blocks the way and limits headroom.
            const bool walkable = normal.y > walkableNormalY && geometry.areas[t] != NavGeometry::kNotWalkableMark;
            triangleAreas.push_back(walkable ? static_cast<unsigned char>(geometry.areas[t] + 1) : kRecastNull);
        }
        if (triangles.empty()) return;

        rcHeightfield* field = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
        // The chain stops at the first failure, including a failed allocation. All three objects
        // are freed at the end on either outcome, and Recast's free functions accept null.
        bool built =
            field && compact && layers &&
            rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch) &&
            rcRasterizeTriangles(&context, &geometry.vertices[0].x, int(geometry.vertices.size()), triangles.data(),
                                 triangleAreas.data(), int(triangleAreas.size()), *field, config.walkableClimb);
        if (built) {
            // Must come before the ledge filter. It makes low obstacles walkable when they are
            // within climbing height of walkable ground, and would otherwise bring back spans the
            // ledge filter had ruled out.
            rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
            rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
            rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);
            // Erosion takes the agent's radius off the walkable area, so a path can treat the
            // agent as a point. It has to precede the layers, which copy the areas as they then
            // are.
            built =
                rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
                rcBuildHeightfieldLayers(&context, *compact, config.borderSize, config.walkableHeight, *layers);
        }
        if (built) {
            // Storeys beyond the eighth are left out, in line with the tile count Create reserved.
            for (int i = 0; i < std::min(layers->nlayers, kLayersPerTile); ++i) AddLayer(layers->layers[i], tx, tz, i);
        } else {
            log::Warning("NavMesh::Bake: tile {}, {} could not be sampled", tx, tz);
        }
        rcFreeHeightfieldLayerSet(layers);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightField(field);
    }

    // Packs one storey for the cache. Detour's tile y is the world's z, hence `ty` from `tz`. The
    // byte casts hold because Bake limits tileCells to 200.
    void AddLayer(const rcHeightfieldLayer& layer, int tx, int tz, int index) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = index;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        // On success the cache owns `data` and frees it with the tile. On failure it is still
        // ours, and dtFree accepts the null left when the layer was never built.
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)) ||
            dtStatusFailed(cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            log::Warning("NavMesh::Bake: a storey of tile {}, {} was lost", tx, tz);
        }
    }

    // --- Changes at run time --------------------------------------------------------------------------------

    void MarkTileOf(const Vec3& local) {
        // Before a bake there is nothing to rebuild, as Bake builds all tiles with the links known
        // by then.
        if (!baked) return;
        int tx = int(std::floor((local.x - origin[0]) / tileWorld));
        int tz = int(std::floor((local.z - origin[2]) / tileWorld));
        if (tx < 0 || tz < 0 || tx >= tilesX || tz >= tilesZ) return;
        // With tilesX of 3, tile (2, 1) has key 5; Update recovers it as 5 % 3 = 2 and 5 / 3 = 1.
        // Each tile is listed once, however many links change in it.
        int key = tx + tz * tilesX;
        if (std::find(dirtyTiles.begin(), dirtyTiles.end(), key) == dirtyTiles.end()) dirtyTiles.push_back(key);
    }

    // Only queues a request; the tiles are carved when the cache is next updated, by Bake or
    // Update. Without a cache it does nothing, and the obstacle waits in `obstacles` for Bake.
    bool AddToCache(Obstacle& obstacle) {
        if (!cache) return false;
        dtStatus status;
        if (obstacle.box) {
            status =
                cache->addBoxObstacle(&obstacle.centre.x, &obstacle.halfExtents.x, obstacle.yawRadians, &obstacle.ref);
        } else {
            status = cache->addObstacle(&obstacle.centre.x, obstacle.radius, obstacle.height, &obstacle.ref);
        }
        if (dtStatusFailed(status)) {
            log::Warning("NavMesh: an obstacle could not be added; the cache holds at most {}", settings.maxObstacles);
            obstacle.ref = 0;
            return false;
        }
        obstaclesChanged = true;
        return true;
    }

    // Gives null for the empty id, an id never given out and a removed link alike. Callers rely on
    // it before indexing `links` with value - 1.
    const LinkSlot* FindLink(NavLinkId id) const {
        if (id.value == 0 || id.value > links.size() || !links[id.value - 1].alive) return nullptr;
        return &links[id.value - 1];
    }

    // Writes straight into the built tiles, so no rebuild is needed and the version stays the
    // same. A link still waiting for Update matches nothing here and gets its flags from Process
    // instead. The id must have passed FindLink.
    void SetLinkFlags(NavLinkId id, unsigned short flags) {
        if (!baked) return;
        const Vec3& start = links[id.value - 1].settings.start;
        int tx = int(std::floor((start.x - origin[0]) / tileWorld));
        int tz = int(std::floor((start.z - origin[2]) / tileWorld));
        const dtMeshTile* tiles[kLayersPerTile];
        int count = std::as_const(*mesh).getTilesAt(tx, tz, tiles, kLayersPerTile);
        for (int t = 0; t < count; ++t) {
            const dtMeshTile* tile = tiles[t];
            for (int i = 0; i < tile->header->offMeshConCount; ++i) {
                if (tile->offMeshCons[i].userId != id.value) continue;
                // `poly` is only the polygon's number within the tile; joined to the tile's base
                // reference it names the polygon in the whole mesh.
                mesh->setPolyFlags(mesh->getPolyRefBase(tile) | tile->offMeshCons[i].poly, flags);
            }
        }
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defined here because Impl is incomplete in the header, where unique_ptr could not destroy it.
NavMesh::~NavMesh() = default;

// Unusable geometry or settings are refused before anything is touched, so the former surface
// stays in use. If Create fails after that, `baked` stays false and queries find nothing until a
// later bake succeeds.
bool NavMesh::Bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    if (!Impl::Usable(geometry)) return false;
    // Written as negated comparisons so that a NaN, for which any comparison is false, is refused
    // as well.
    if (!(settings.cellSize > 0.01f) || !(settings.cellHeight > 0.01f) || !(settings.agentRadius >= 0) ||
        !(settings.agentHeight > 0) || settings.tileCells < 16 || settings.tileCells > 200) {
        log::Error("NavMesh::Bake: the settings are out of range");
        return false;
    }
    impl_->settings = settings;
    impl_->baked = false;
    float bmin[3], bmax[3];
    rcCalcBounds(&geometry.vertices[0].x, int(geometry.vertices.size()), bmin, bmax);
    // Adds headroom so that an agent standing on the highest vertex is still within the sampled
    // height.
    bmax[1] += settings.agentHeight;
    if (!impl_->Create(bmin, bmax)) return false;

    for (int tz = 0; tz < impl_->tilesZ; ++tz) {
        for (int tx = 0; tx < impl_->tilesX; ++tx) impl_->RasterizeTile(geometry, tx, tz, bmin, bmax);
    }
    // The cache is new and empty, so each obstacle is added afresh and its old `ref` overwritten.
    for (Impl::Obstacle& obstacle : impl_->obstacles) {
        if (obstacle.alive) impl_->AddToCache(obstacle);
    }
    // The obstacles wait as requests; applying them now carves the tiles they touch.
    bool upToDate = false;
    for (int guard = 0; !upToDate && guard < 1000; ++guard) impl_->cache->update(0, impl_->mesh.get(), &upToDate);
    // The updates above build only tiles that obstacles touch; this builds the whole grid,
    // including links.
    for (int tz = 0; tz < impl_->tilesZ; ++tz) {
        for (int tx = 0; tx < impl_->tilesX; ++tx) impl_->cache->buildNavMeshTilesAt(tx, tz, impl_->mesh.get());
    }
    impl_->baked = true;
    impl_->dirtyTiles.clear();
    impl_->obstaclesChanged = false;
    ++impl_->version;
    return true;
}

bool NavMesh::Baked() const {
    return impl_->baked;
}
const NavBakeSettings& NavMesh::Settings() const {
    return impl_->settings;
}
uint32_t NavMesh::Version() const {
    return impl_->version;
}
Vec3 NavMesh::Position() const {
    return impl_->position;
}
Quat NavMesh::Rotation() const {
    return impl_->rotation;
}

// Moves the surface without rebuilding it; the version does not change either. The rotation is
// scaled to unit length, so one near zero, which has no direction, is refused and the former pose
// kept.
void NavMesh::SetPose(const Vec3& position, const Quat& rotation) {
    float length = glm::length(rotation);
    if (!Finite(position) || !std::isfinite(length) || length < 1e-6f) {
        log::Warning("NavMesh::SetPose: the pose is not a number");
        return;
    }
    impl_->position = position;
    impl_->rotation = rotation / length;
}

// The inverse of ToWorld: the position is taken off first, then the rotation undone.
Vec3 NavMesh::ToLocal(const Vec3& world) const {
    return glm::inverse(impl_->rotation) * (world - impl_->position);
}
Vec3 NavMesh::ToWorld(const Vec3& local) const {
    return impl_->rotation * local + impl_->position;
}

// A polygon passes when its flags share a bit with the mask. Bits above area 15 are dropped, and a
// mask of 0 lets nothing through.
void NavMesh::MakeFilter(NavAreaMask areas, dtQueryFilter& filter) const {
    filter.setIncludeFlags(static_cast<unsigned short>(areas & kAllNavAreas));
    filter.setExcludeFlags(0);
}

// At least 1 m sideways, however thin the agent. The default settings give 1, 1.8 and 1.
Vec3 NavMesh::SearchExtents() const {
    const NavBakeSettings& s = impl_->settings;
    return {std::max(1.0f, 2 * s.agentRadius), s.agentHeight, std::max(1.0f, 2 * s.agentRadius)};
}

// Null unless the last bake succeeded; the objects may exist before that but hold no finished
// surface.
dtNavMesh* NavMesh::Detour() const {
    return impl_->baked ? impl_->mesh.get() : nullptr;
}
dtNavMeshQuery* NavMesh::Query() const {
    return impl_->baked ? impl_->query.get() : nullptr;
}

// Detour gives null for a polygon of ordinary ground, which becomes the empty id.
NavLinkId NavMesh::LinkOfPolygon(uint64_t polygon) const {
    if (!impl_->baked) return {};
    const dtOffMeshConnection* connection = impl_->mesh->getOffMeshConnectionByRef(dtPolyRef(polygon));
    return connection ? NavLinkId{connection->userId} : NavLinkId{};
}

// Works in the mesh's space and converts the result back; a pose only turns and shifts, so
// distances hold in both. `hit` is left alone when false is returned.
bool NavMesh::FindNearest(const Vec3& point, float maxDistance, NavAreaMask areas, NavHit& hit) const {
    if (!impl_->baked) return false;
    if (!Finite(point) || !std::isfinite(maxDistance) || maxDistance < 0) {
        log::Warning("NavMesh::FindNearest: the point or distance is not usable");
        return false;
    }
    dtQueryFilter filter;
    MakeFilter(areas, filter);
    Vec3 local = ToLocal(point);
    Vec3 extents(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest;
    impl_->query->findNearestPoly(&local.x, &extents.x, &filter, &polygon, &nearest.x);
    // The search box reaches further at its corners than `maxDistance`. With a limit of 1, a point
    // 0.8 away in both x and z is in the box but 1.13 m off, and is refused.
    if (!polygon || glm::length(nearest - local) > maxDistance) return false;
    unsigned char area = 0;
    impl_->mesh->getPolyArea(polygon, &area);
    hit.position = ToWorld(nearest);
    hit.distance = glm::length(nearest - local);
    hit.area = area;
    return true;
}

// Snaps both ends to the surface, finds a chain of polygons between them, then pulls it taut into
// corners. An end with no allowed surface within SearchExtents leaves the path Invalid and empty.
bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, NavPath& path) const {
    path.status = NavPathStatus::Invalid;
    path.corners.clear();
    if (!impl_->baked) return false;
    if (!Finite(from) || !Finite(to)) {
        log::Warning("NavMesh::CalculatePath: an end is not a number");
        return false;
    }
    dtQueryFilter filter;
    MakeFilter(areas, filter);
    Vec3 start = ToLocal(from), end = ToLocal(to), extents = SearchExtents();
    dtPolyRef startPolygon = 0, endPolygon = 0;
    Vec3 startOnMesh, endOnMesh;
    impl_->query->findNearestPoly(&start.x, &extents.x, &filter, &startPolygon, &startOnMesh.x);
    impl_->query->findNearestPoly(&end.x, &extents.x, &filter, &endPolygon, &endOnMesh.x);
    if (!startPolygon || !endPolygon) return false;

    int count = 0;
    dtStatus status = impl_->query->findPath(startPolygon, endPolygon, &startOnMesh.x, &endOnMesh.x, &filter,
                                             impl_->pathPolygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    bool partial = impl_->pathPolygons[count - 1] != endPolygon;
    // The goal's own point lies off the chain, so the end is moved to the last polygon's point
    // closest to it before the corners are drawn.
    if (partial) impl_->query->closestPointOnPoly(impl_->pathPolygons[count - 1], &end.x, &endOnMesh.x, nullptr);

    int corners = 0;
    impl_->query->findStraightPath(&startOnMesh.x, &endOnMesh.x, impl_->pathPolygons.data(), count,
                                   impl_->cornerPoints.data(), nullptr, nullptr, &corners, kMaxCorners);
    for (int i = 0; i < corners; ++i) {
        const float* p = &impl_->cornerPoints[i * 3];
        path.corners.push_back(ToWorld({p[0], p[1], p[2]}));
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

// Stores the ends as given and compares them with the tile grid directly, so they are in the
// mesh's own space, unlike the points given to FindNearest. The link can be crossed once Update or
// Bake has built its tile.
NavLinkId NavMesh::AddLink(const NavLinkSettings& settings) {
    if (!Finite(settings.start) || !Finite(settings.end) || !(settings.radius > 0) || settings.area < 0 ||
        settings.area >= kNavAreaCount) {
        log::Warning("NavMesh::AddLink: the ends, radius or area (0..15) are not usable");
        return {};
    }
    Impl::LinkSlot slot;
    slot.settings = settings;
    slot.alive = true;
    impl_->links.push_back(slot);
    impl_->MarkTileOf(settings.start);
    return {static_cast<uint32_t>(impl_->links.size())};
}

// The link stays in the built tile, and open to paths, until Update rebuilds it. An unknown or
// already removed link is ignored.
void NavMesh::RemoveLink(NavLinkId link) {
    if (!impl_->FindLink(link)) return;
    Impl::LinkSlot& slot = impl_->links[link.value - 1];
    slot.alive = false;
    impl_->MarkTileOf(slot.settings.start);
}

bool NavMesh::LinkActive(NavLinkId link) const {
    const Impl::LinkSlot* slot = impl_->FindLink(link);
    return slot && slot->active;
}

// Both steps are needed: the slot remembers the state for later rebuilds, while SetLinkFlags
// changes the tiles that stand now.
void NavMesh::SetLinkActive(NavLinkId link, bool active) {
    if (!impl_->FindLink(link)) {
        log::Warning("NavMesh::SetLinkActive: no such link");
        return;
    }
    Impl::LinkSlot& slot = impl_->links[link.value - 1];
    slot.active = active;
    impl_->SetLinkFlags(link, active ? AreaFlag(slot.settings.area) : 0);
}

// Points into the `links` vector, so it is good only until the next AddLink, which may move the
// slots.
const NavLinkSettings* NavMesh::Link(NavLinkId link) const {
    const Impl::LinkSlot* slot = impl_->FindLink(link);
    return slot ? &slot->settings : nullptr;
}

// `bottomCentre` is in the mesh's own space and lies at the cylinder's foot, whereas
// AddBoxObstacle takes the middle of its box.
NavObstacleId NavMesh::AddCylinderObstacle(const Vec3& bottomCentre, float radius, float height) {
    if (!Finite(bottomCentre) || !(radius > 0) || !(height > 0) || !std::isfinite(radius + height)) {
        log::Warning("NavMesh::AddCylinderObstacle: the obstacle is not usable");
        return {};
    }
    Impl::Obstacle obstacle;
    obstacle.alive = true;
    obstacle.centre = bottomCentre;
    obstacle.radius = radius;
    obstacle.height = height;
    // Has to run before push_back copies the obstacle, so that the stored copy holds the `ref`
    // needed to remove it. The id is returned even if the cache refused it; the next Bake tries
    // again.
    impl_->AddToCache(obstacle);
    impl_->obstacles.push_back(obstacle);
    return {static_cast<uint32_t>(impl_->obstacles.size())};
}

NavObstacleId NavMesh::AddBoxObstacle(const Vec3& centre, const Vec3& halfExtents, float yawDegrees) {
    if (!Finite(centre) || !Finite(halfExtents) || !std::isfinite(yawDegrees) || halfExtents.x <= 0 ||
        halfExtents.y <= 0 || halfExtents.z <= 0) {
        log::Warning("NavMesh::AddBoxObstacle: the obstacle is not usable");
        return {};
    }
    Impl::Obstacle obstacle;
    obstacle.alive = true;
    obstacle.box = true;
    obstacle.centre = centre;
    obstacle.halfExtents = halfExtents;
    obstacle.yawRadians = yawDegrees * math::kDegToRad;
    impl_->AddToCache(obstacle);
    impl_->obstacles.push_back(obstacle);
    return {static_cast<uint32_t>(impl_->obstacles.size())};
}

// Queues the removal, and the ground opens again on the next Update. The slot stays, marked dead,
// so other ids hold and a second removal does nothing.
void NavMesh::RemoveObstacle(NavObstacleId id) {
    if (id.value == 0 || id.value > impl_->obstacles.size()) return;
    Impl::Obstacle& obstacle = impl_->obstacles[id.value - 1];
    if (!obstacle.alive) return;
    obstacle.alive = false;
    if (impl_->cache && obstacle.ref) impl_->cache->removeObstacle(obstacle.ref);
    impl_->obstaclesChanged = true;
    obstacle.ref = 0;
}

// Adds at most one to the version however many tiles were rebuilt, and none when nothing had
// changed. Cheap to call when idle.
void NavMesh::Update() {
    if (!impl_->baked) return;
    bool changed = impl_->obstaclesChanged;
    impl_->obstaclesChanged = false;
    bool upToDate = !changed;
    // The cache rebuilds at most one tile a call, so it is called until it reports nothing left.
    // The guard ends the loop after 1000 calls.
    for (int guard = 0; !upToDate && guard < 1000; ++guard) {
        if (dtStatusFailed(impl_->cache->update(0, impl_->mesh.get(), &upToDate))) break;
    }
    for (int key : impl_->dirtyTiles) {
        // Runs after the obstacle requests, so tiles rebuilt for their links are carved by the
        // current obstacles too.
        impl_->cache->buildNavMeshTilesAt(key % impl_->tilesX, key / impl_->tilesX, impl_->mesh.get());
        changed = true;
    }
    impl_->dirtyTiles.clear();
    if (changed) ++impl_->version;
}

}  // namespace mortwake
