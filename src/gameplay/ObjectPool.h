#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "gameplay/PoolType.h"

namespace wordfill {

// Ready-made hidden board objects of every kind, so that a level is built and cleared without
// making or destroying objects. Lists grow to the largest need seen and then stay.
class ObjectPool : public Cloneable<ObjectPool, Behaviour> {
public:
    // Templates, set with the scene; the empty-square template serves two kinds.
    GameObject* PlayableTileTemplate = nullptr;
    GameObject* EmptyTileTemplate = nullptr;
    GameObject* PlacedTileTemplate = nullptr;
    GameObject* HintTileTemplate = nullptr;
    GameObject* StarTemplate = nullptr;
    GameObject* CoinTemplate = nullptr;
    GameObject* ParticlesMultiplierEndTemplate = nullptr;
    GameObject* LanguageCellTemplate = nullptr;

    std::vector<GameObject*> playableTiles, emptyTilesPrepare, emptyTilesGame, placedTilesInGame, hintTiles, stars,
        coins, particlesEndingMultiplier, languageCells;
    GameObject* ObjectHolder = nullptr;

    static ObjectPool* Instance;

    void Awake() override { Instance = this; }
    ObjectPool* CreatePool(GameObject* objectHolder);
    void SetupInitialPool(const std::function<void()>& callBack);
    GameObject* GetPooledObject(PoolType type);
    void PoolObject(GameObject* object, PoolType type);

    // How many objects of a kind wait in the pool.
    size_t CountOf(PoolType type) const;

private:
    std::vector<GameObject*>* ListFor(PoolType type);
    const std::vector<GameObject*>* ListFor(PoolType type) const;
    GameObject* TemplateFor(PoolType type) const;
    GameObject* MakeFromTemplate(PoolType type);

    int32_t defaultPlayableTiles = 12;
    int32_t defaultEmptyTilesInPrepare = 12;
    int32_t defaultEmptyTilesInGame = 18;
    int32_t defaultPlacedTileInGame = 11;
    int32_t defaultHintTilesInGame = 14;
    int32_t defaultStars = 5;
    int32_t defaultCoins = 5;
    int32_t defaultParticlesEndingMultiplier = 5;
};

}  // namespace wordfill
