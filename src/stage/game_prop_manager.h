#pragma once

#include <vector>

#include "app/singleton.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "stage/game_prop.h"

namespace mortwake {

class Player;
class SceneObject;

/// The pool of usable battle props, kept across scene loads with every prop object under it. The player's key
/// frame puts a prop into the scene through it; the battle page's closing puts them all away.
class GamePropManager : public Singleton<GamePropManager> {
public:
    static constexpr const char* kTemplateFolder = "Prefabs/GameUseProps/";
    /// Metres in front of the player where laid props and the ally appear.
    static constexpr float kLayDistance = 0.6f;
    static constexpr const char* kAllyGun = "Gun_AK47";

    std::vector<Ref<GameProp>> PropPool;    ///< Props that may be used again.
    std::vector<Ref<SceneObject>> allPool;  ///< Every prop object ever made.
    /// Lets the Q key put every prop away at once; a developer's aid, off in play.
    bool developerKeys = false;

    /// Takes an idle prop of that id or makes one, moves it to `position` and activates it towards `dir`.
    GameProp* UseProp(int id, const Vec3& position, const Vec3& dir);
    GameProp* GetIdleProp(int id) const;
    /// Puts every prop away and dismisses the ally.
    void Recycle();
    /// Puts prop `id` into the scene where its kind goes: thrown from the throw point, worn, laid in front, or the
    /// ally beside the player.
    void PutIntoScene(Player& player, int id);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void CallAlly(Player& player, const std::string& prefab);

    std::vector<Ref<SceneObject>> allies_;
};

}  // namespace mortwake
