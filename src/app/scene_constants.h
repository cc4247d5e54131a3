#pragma once
// The names and numbers that code, templates and scenes must agree on. Layer masks are bit sets of layer numbers.

#include <string>

namespace mortwake {

/// Physics layers of the battle scenes.
struct PhysicsLayer {
    static constexpr int DEFAULT = 0;
    static constexpr int PLAYER = 8;
    static constexpr int ENEMY = 9;
    static constexpr int ENEMYATTACK = 10;  ///< An enemy's held weapon; the ragdoll's layer change leaves it alone.
    static constexpr int SKY_BOX = 13;
    static constexpr int EnemyBullet = 14;  ///< Enemy projectiles that shots can bring down.
    static constexpr int LOCK_KEY = 20;
    static constexpr int ThrownProp =
        22;  ///< Thrown props and explosive bullets go off on anything but this and PLAYER.
    static constexpr int ARMORBOX = 23;
    static constexpr int PLAYERCLIMB = 24;
    static constexpr int EVENT_TRIGGER = 25;
    static constexpr int PROP = 26;
    static constexpr int ProcessNode = 27;  ///< Stage-process nodes and task triggers.
    static constexpr int WALL = 28;
    static constexpr int FLOOR = 29;
    static constexpr int DEADBODY = 30;
    static constexpr int TRIGGERS = 31;

    /// The mask of the given layers.
    template <typename... Layers>
    static constexpr unsigned Mask(Layers... layers) {
        return ((1u << layers) | ... | 0u);
    }
};

/// Navigation area numbers, above all the areas of off-mesh links; 8 and 10 have no name.
struct NavMeshLayer {
    static constexpr int Walkable = 0;
    static constexpr int NotWalkable = 1;
    static constexpr int Jump = 2;
    static constexpr int EnemyClimb = 3;
    static constexpr int EnemyStepOut = 4;
    static constexpr int EnemyClimb1 = 5;
    static constexpr int EnemyClimb2 = 6;
    static constexpr int EnemyJump = 7;
    static constexpr int PlayerClimb = 9;
    static constexpr int EnemyWalk = 11;
};

/// Object tags.
struct ObjectTag {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* METAL = "Metal";  ///< Shots on it make the metal hit effect and sound.
    static constexpr const char* NPC = "NPC";
    static constexpr const char* CLIMBUP = "ClimbUp";
    static constexpr const char* CLIMBDOWN = "ClimbDown";
    static constexpr const char* CLIMBABLE = "ClimbAble";
    static constexpr const char* RouRou = "RouRou";  ///< Flesh on enemies, for the cannon's hit effect.
};

/// Resource folders; a template is loaded as folder + name.
struct PrefabPath {
    static constexpr const char* RESOURCE_PATH = "Resources/";
    static constexpr const char* PLAYER_PREFAB = "Prefabs/Player/";
    static constexpr const char* ENEMY_PREFAB = "Prefabs/Daroves/";  ///< One template per enemy type name.
    static constexpr const char* WEAPON_PREFAB = "Prefabs/Weapon/";
    static constexpr const char* NPC_PREFAB = "Prefabs/NPC/";
    static constexpr const char* EFFECT_PREFAB = "Prefabs/Effects/";
    static constexpr const char* CAMERA_ANI_PATH = "CameraAni/";
    static constexpr const char* PROCESS_PATH = "Prefabs/ProcessObject/";
    static constexpr const char* SCENE_EFFECT_PATH = "Prefabs/Effects/";
};

/// Animator parameter names of scene characters; the player and the enemies use the same names.
struct NpcAnimatorKey {
    static constexpr const char* StateID = "StateID";        ///< int: the current state key
    static constexpr const char* ActionID = "ActionID";      ///< int: the current action
    static constexpr const char* WeaponType = "WeaponType";  ///< int: the held weapon's type
    static constexpr const char* MoveAction = "MoveAction";
    static constexpr const char* OnHurt = "OnHurt";
    static constexpr const char* OnRebirth = "OnRebirth";
    static constexpr const char* OnDead = "OnDead";
};

/// The material properties of the enemies' dissolve effect. Materials name their properties, so these are the
/// names, gathered in one place for the ragdoll that drives them.
struct ShaderUniforms {
    static inline const std::string _Diffuse = "_Diffuse";
    static inline const std::string _DissolveColor = "_DissolveColor";
    static inline const std::string _DissolveEdgeColor = "_DissolveEdgeColor";
    static inline const std::string _DissolveMap = "_DissolveMap";
    static inline const std::string _DissolveThreshold = "_DissolveThreshold";
    static inline const std::string _ColorFactor = "_ColorFactor";
    static inline const std::string _DissolveEdge = "_DissolveEdge";
    static inline const std::string _OutLineColor = "_OutLineColor";
    static inline const std::string _Factor = "_Factor";
    static inline const std::string _EmissionSpeed = "_EmissionSpeed";
};

}  // namespace mortwake
