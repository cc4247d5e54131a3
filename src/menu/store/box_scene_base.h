#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Animator;
class Camera;
class Material;
class ParticleSystem;
class Texture;
enum class UIScenesType;

/// The small 3D stage behind a box opening: the box flies in and opens, the cards fly out of it, and each card
/// flips when its widget is tapped. Card flips are refused while the box and cards move.
class BoxSceneBase : public Component {
public:
    static constexpr float BOX_SIZE = 8.0f;  ///< The box models' uniform scale.
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kCardBackSeconds = 0.1f;
    static constexpr std::string_view kIdle = "bopxidle";
    static constexpr std::string_view kOpen = "openBOX";
    static constexpr std::string_view kFlip = "kapai";
    static constexpr std::string_view kFlyOut = "kapai2";

    Ref<Camera> boxCamera;
    std::vector<Ref<SceneObject>> cards;
    std::vector<Ref<Animator>> cardAnims;
    Ref<Animator> curBoxAnim;
    Ref<SceneObject> curBox;
    Ref<SceneObject> endPos, startPos;
    std::vector<std::shared_ptr<Texture>> cardBackImgs;  ///< By quality, White first.
    Ref<ParticleSystem> boxEffect;
    bool isAnim = false;
    std::vector<Vec3> initposs;

    /// Shows the stage for its own backdrop, else closes it.
    void Show(UIScenesType type);
    void Colse();
    virtual void Reset();
    /// Card `index` takes the card back of a quality (1 White .. 6 Red).
    void SetColor(int index, int quality);
    void DoBoxAnim();
    virtual void DoCardAnim() = 0;
    /// Flips a card, and runs `showCard` once its flip has played; false while the stage moves.
    bool ClickCard(int index, Action<> showCard);
    /// The screen pixel (x, y; z the depth) at which card `index` stands, where its widget must stand to cover it.
    Vec3 ReturnCardToUIPos(int index) const;

protected:
    void OnWake() override;
    virtual UIScenesType OwnType() const = 0;
    /// The boxes the scene scales to BOX_SIZE when it wakes.
    virtual std::vector<Ref<SceneObject>> BoxModels() const { return {curBox}; }
    /// The box has shrunk away: back at rest, hidden, full size at the landing place.
    void BoxShrunk();
    /// A card starts its flight out of the box.
    void CardFlies(int index);
    void EndCards();
    SceneObject* Card(int index) const;
    Animator* CardAnim(int index) const;
};

}  // namespace mortwake
