#pragma once

#include "framework/constants/GameEnums.h"
#include "platform/engine/Container.h"
#include "platform/engine/Lifetime.h"

#include <QPointer>
#include <QQmlComponent>

#include <map>
#include <vector>

/// Keeps the templates of the twelve pieces compiled, so that copies of a kind can be made at once.
class PoolManager : public IInitializable
{
public:
    using Instances = std::map<GameTypeEnum, std::vector<Ref<QObject>>>;

    static PoolManager& Instance() { return Container::Current().Shared<PoolManager>(); }

    /// Compiles the template of every piece.
    void Initialize() override;

    /// The template of a kind, compiled when it is first asked for. Null for a kind without one.
    QQmlComponent* GetInstanceByType(GameTypeEnum type);

    /// Copies are not pooled, so this stays empty.
    const Instances& GetStorageOfInstances() const { return _storageOfInstances; }
    /// Nothing is pooled, so there is nothing to give back.
    void DestroyInstance() {}

private:
    // The engine owns the templates, and may compile one anew.
    std::map<GameTypeEnum, QPointer<QQmlComponent>> _templates;
    Instances _storageOfInstances;
};
