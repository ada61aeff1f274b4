/*
 * Keeps a list of idle, hidden objects for each kind and lends them out. CreatePool sets the
 * holder that new and returned objects are parented to, so it comes before SetupInitialPool, which
 * fills the lists from the templates. GetPooledObject takes an object off its list or makes a new
 * one, and PoolObject hides it and puts it back. While lent out, an object is in none of the
 * lists, so the taker has to return it under the same kind.
 */
#include "gameplay/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {

ObjectPool* ObjectPool::Instance = nullptr;

ObjectPool* ObjectPool::CreatePool(GameObject* objectHolder) {
    ObjectHolder = objectHolder;
    // An instance already set, by Awake for example, is kept and returned, so the result need not
    // be this pool.
    if (!Instance) Instance = this;
    return Instance;
}

void ObjectPool::SetupInitialPool(const std::function<void()>& callBack) {
    // Only the lists are emptied; the objects they pointed to are not destroyed here.
    for (auto* list : {&playableTiles, &emptyTilesPrepare, &emptyTilesGame, &placedTilesInGame, &hintTiles, &stars,
                       &coins, &particlesEndingMultiplier, &languageCells}) {
        list->clear();
    }
    // Language cells have no starting stock; GetPooledObject makes them on demand.
    const std::pair<PoolType, int32_t> fill[] = {
        {PoolType::EmptyTilePrepare, defaultEmptyTilesInPrepare},
        {PoolType::EmptyTileGame, defaultEmptyTilesInGame},
        {PoolType::PlayableTile, defaultPlayableTiles},
        {PoolType::Star, defaultStars},
        {PoolType::Coin, defaultCoins},
        {PoolType::PlacedTile, defaultPlacedTileInGame},
        {PoolType::HintTile, defaultHintTilesInGame},
        {PoolType::ParticlesMultiplierEnd, defaultParticlesEndingMultiplier},
    };
    for (const auto& [type, count] : fill) {
        for (int32_t i = 0; i < count; ++i) {
            // A kind whose template is not set is skipped and its list stays empty.
            if (GameObject* object = MakeFromTemplate(type)) PoolObject(object, type);
        }
    }
    if (callBack) callBack();
}

// The object that has waited longest goes first. It comes out inactive, whereas a newly made one
// has its template's visibility, so a taker should set the active state itself. The result is null
// for None, or when the list is empty and the kind has no template.
GameObject* ObjectPool::GetPooledObject(PoolType type) {
    auto* list = ListFor(type);
    if (!list) return nullptr;
    if (!list->empty()) {
        GameObject* object = list->front();
        list->erase(list->begin());
        return object;
    }
    return MakeFromTemplate(type);
}

void ObjectPool::PoolObject(GameObject* object, PoolType type) {
    if (!object) return;
    // Done before the list is looked up, so even an object of kind None is hidden and put under
    // the holder.
    object->SetParent(ObjectHolder, true);
    object->SetActive(false);
    auto* list = ListFor(type);
    if (!list) return;
    // An object given back twice would later be handed out twice, to two takers at once.
    if (std::find(list->begin(), list->end(), object) != list->end()) {
        Log("object pool: " + object->name + " was given back twice; kept once");
        return;
    }
    list->push_back(object);
}

size_t ObjectPool::CountOf(PoolType type) const {
    const auto* list = ListFor(type);
    return list ? list->size() : 0;
}

std::vector<GameObject*>* ObjectPool::ListFor(PoolType type) {
    // Reuses the const lookup. Casting the const away is sound because this overload runs only on
    // a non-const pool.
    return const_cast<std::vector<GameObject*>*>(std::as_const(*this).ListFor(type));
}

const std::vector<GameObject*>* ObjectPool::ListFor(PoolType type) const {
    switch (type) {
        case PoolType::PlayableTile: return &playableTiles;
        case PoolType::EmptyTilePrepare: return &emptyTilesPrepare;
        case PoolType::EmptyTileGame: return &emptyTilesGame;
        case PoolType::PlacedTile: return &placedTilesInGame;
        case PoolType::HintTile: return &hintTiles;
        case PoolType::Star: return &stars;
        case PoolType::Coin: return &coins;
        case PoolType::ParticlesMultiplierEnd: return &particlesEndingMultiplier;
        case PoolType::LanguageCell: return &languageCells;
        case PoolType::None: break;
    }
    return nullptr;
}

// Both empty-square kinds share a template but have separate lists, so a square returned under the
// other kind would move from one stock to the other.
GameObject* ObjectPool::TemplateFor(PoolType type) const {
    switch (type) {
        case PoolType::PlayableTile: return PlayableTileTemplate;
        case PoolType::EmptyTilePrepare:
        case PoolType::EmptyTileGame: return EmptyTileTemplate;
        case PoolType::PlacedTile: return PlacedTileTemplate;
        case PoolType::HintTile: return HintTileTemplate;
        case PoolType::Star: return StarTemplate;
        case PoolType::Coin: return CoinTemplate;
        case PoolType::ParticlesMultiplierEnd: return ParticlesMultiplierEndTemplate;
        case PoolType::LanguageCell: return LanguageCellTemplate;
        case PoolType::None: break;
    }
    return nullptr;
}

// A new object from the kind's template under the holder; its visibility is the template's.
GameObject* ObjectPool::MakeFromTemplate(PoolType type) {
    GameObject* original = TemplateFor(type);
    if (!original) return nullptr;
    GameObject& copy = scene().Instantiate(*original, ObjectHolder);
    return &copy;
}

}  // namespace wordfill
